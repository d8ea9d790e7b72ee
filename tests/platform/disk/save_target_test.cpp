#include "platform/disk/save_target.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>

#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "ports/error.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

struct Case {
  mode_t mode;
  uid_t owner;
  gid_t group;
  uid_t user;
  bool writeProtected;
};

// User 1000 in groups 100 and 200; files of user 1000 or 2000, group 100
// or 300; the super-user.
const Case kCases[] = {
    {0644, 1000, 300, 1000, false},  // the owner's bit
    {0444, 1000, 300, 1000, true},
    {0466, 1000, 100, 1000, true},   // the owner's bit alone, whatever the others'
    {0664, 2000, 100, 1000, false},  // a group of the user's
    {0644, 2000, 100, 1000, true},
    {0646, 2000, 300, 1000, false},  // neither owner nor in the group
    {0664, 2000, 300, 1000, true},
    {0444, 0, 0, 0, true},        // the super-user's own file
    {0644, 2000, 300, 0, false},  // someone else's: any write bit
    {0402, 2000, 300, 0, false},
    {0444, 2000, 300, 0, true},
};

TEST(SaveTarget, TheWriteBitOfTheUsersClassDecides) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " of " + std::to_string(c.owner) + ":" +
                 std::to_string(c.group) + " for " + std::to_string(c.user));
    struct stat file {};
    file.st_mode = S_IFREG | c.mode;
    file.st_uid = c.owner;
    file.st_gid = c.group;
    const Saver saver{c.user, c.user == 0 ? std::vector<gid_t>{0} : std::vector<gid_t>{100, 200}};
    EXPECT_EQ(isWriteProtected(file, saver), c.writeProtected);
  }
}

// What stands at a save's name, made in a fresh directory; false when this
// machine cannot make it (the row is then skipped, and says so).
using Make = std::function<bool(const std::filesystem::path& dir)>;

bool makeSocket(const std::filesystem::path& at) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = at.string();
  if (path.size() >= sizeof address.sun_path) return false;
  std::copy(path.begin(), path.end(), address.sun_path);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket's node stays
  return bound;
}

void symlink(const std::filesystem::path& dir, const std::string& name, const std::string& to) {
  std::filesystem::create_symlink(to, dir / name);
}

// Everything under the directory, links not followed: each name with its
// type, inode, mode and what it holds.
std::map<std::string, std::string> tree(const std::filesystem::path& dir) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    std::string what = std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + " " +
                       std::to_string(info.st_rdev);
    if (S_ISREG(info.st_mode)) {
      std::ifstream in(entry.path(), std::ios::binary);
      what += " " + std::string(std::istreambuf_iterator<char>(in), {});
    } else if (S_ISLNK(info.st_mode)) {
      what += " -> " + std::filesystem::read_symlink(entry.path()).string();
    }
    found[entry.path().lexically_relative(dir).string()] = what;
  }
  return found;
}

bool anyTemporary(const std::map<std::string, std::string>& names) {
  return std::any_of(names.begin(), names.end(), [](const auto& entry) {
    return entry.first.find(".tmp") != std::string::npos;
  });
}

std::optional<std::pair<ErrorCode, int>> saveFailure(FileSystemDisk& disk,
                                                     const std::string& name) {
  try {
    disk.replaceFile(name, "new");
  } catch (const ProgramError& error) {
    return std::make_pair(error.code(), error.location());
  }
  return std::nullopt;
}

struct TargetCase {
  const char* what;
  Make make;
  const char* savedAs;  // where the new bytes land; empty: refused
  std::pair<ErrorCode, int> refusal;
};

const std::pair<ErrorCode, int> kBadName{ErrorCode::BadFileName, 640};
const std::pair<ErrorCode, int> kNoFile{ErrorCode::BadFileName, 644};

const TargetCase kTargets[] = {
    {"nothing yet", [](auto&) { return true; }, "T.HRO", {}},
    {"a plain file",
     [](auto& d) {
       std::ofstream(d / "T.HRO") << "old";
       return true;
     },
     "T.HRO",
     {}},
    {"a link to nothing yet",
     [](auto& d) {
       std::filesystem::create_directory(d / "real");
       symlink(d, "T.HRO", "real/NEW.HRO");
       return true;
     },
     "real/NEW.HRO",
     {}},
    {"links on to nothing yet",
     [](auto& d) {
       symlink(d, "T.HRO", "U.HRO");
       symlink(d, "U.HRO", (d / "NEW.HRO").string());
       return true;
     },
     "NEW.HRO",
     {}},
    {"a link to a missing folder",
     [](auto& d) {
       symlink(d, "T.HRO", "gone/NEW.HRO");
       return true;
     },
     "", kBadName},
    {"links in a ring",
     [](auto& d) {
       symlink(d, "T.HRO", "U.HRO");
       symlink(d, "U.HRO", "T.HRO");
       return true;
     },
     "", kBadName},
    {"a folder", [](auto& d) { return std::filesystem::create_directory(d / "T.HRO"); }, "",
     kNoFile},
    {"a link to a folder",
     [](auto& d) {
       std::filesystem::create_directory(d / "real");
       symlink(d, "T.HRO", "real");
       return true;
     },
     "", kNoFile},
    {"a pipe", [](auto& d) { return ::mkfifo((d / "T.HRO").c_str(), 0600) == 0; }, "", kNoFile},
    {"links on to a pipe",
     [](auto& d) {
       symlink(d, "T.HRO", "U.HRO");
       symlink(d, "U.HRO", "pipe");
       return ::mkfifo((d / "pipe").c_str(), 0600) == 0;
     },
     "", kNoFile},
    {"a link to a character device",
     [](auto& d) {
       symlink(d, "T.HRO", "null");
       return ::mknod((d / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     "", kNoFile},
    {"a link to a socket",
     [](auto& d) {
       symlink(d, "T.HRO", "socket");
       return makeSocket(d / "socket");
     },
     "", kNoFile},
};

TEST(SaveTargets, OnlyAPlainFileOrNothingYetIsSavedAndWhatIsRefusedStaysAsItWas) {
  for (const TargetCase& c : kTargets) {
    SCOPED_TRACE(c.what);
    TempDirectory dir;
    if (!c.make(dir.path())) {
      std::cout << "skipped: " << c.what << " cannot be made here (" << std::strerror(errno)
                << ")\n";
      continue;
    }
    const std::map<std::string, std::string> before = tree(dir.path());
    FileSystemDisk disk(dir.path(), file_location::kDiskSteps);
    const auto failure = saveFailure(disk, "T.HRO");
    const std::map<std::string, std::string> after = tree(dir.path());
    EXPECT_FALSE(anyTemporary(after));
    if (std::string(c.savedAs).empty()) {
      EXPECT_EQ(failure, c.refusal);
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(dir.read(c.savedAs), "new");
    // The links stay links; nothing else appears.
    for (const auto& [name, what] : before) {
      if (what.find(" -> ") != std::string::npos) {
        EXPECT_EQ(after.at(name), what) << name;
      }
    }
    EXPECT_EQ(after.size(), before.size() + (before.contains(c.savedAs) ? 0 : 1));
  }
}

// A system without /proc, which cannot tell the path an open reached.
class NoProcCalls : public FileCalls {
 public:
  int pathOf(int, std::string&) override {
    errno = ENOENT;
    return -1;
  }
};

// The name itself is then the file saved, and a link is followed one
// link at a time: its end is replaced and the links stay, as with /proc.
TEST(SaveTargets, WithoutProcAPlainFileIsSavedAndALinkToOneIsFollowed) {
  TempDirectory dir;
  NoProcCalls calls;
  FileSystemDisk disk(dir.path(), file_location::kDiskSteps, calls);
  dir.write("HERO.HRO", "old");
  disk.replaceFile("HERO.HRO", "new");
  disk.replaceFile("NEW.HRO", "new");
  symlink(dir.path(), "LATER.HRO", "LATER.TXT");
  disk.replaceFile("LATER.HRO", "new");
  EXPECT_EQ(dir.read("HERO.HRO"), "new");
  EXPECT_EQ(dir.read("NEW.HRO"), "new");
  EXPECT_EQ(dir.read("LATER.TXT"), "new");
  symlink(dir.path(), "LINK.HRO", "HERO.HRO");
  symlink(dir.path(), "CHAIN.HRO", "LINK.HRO");
  disk.replaceFile("LINK.HRO", "through a link");
  EXPECT_EQ(dir.read("HERO.HRO"), "through a link");
  disk.replaceFile("CHAIN.HRO", "through two");
  EXPECT_EQ(dir.read("HERO.HRO"), "through two");
  for (const char* link : {"LINK.HRO", "CHAIN.HRO"}) {
    struct stat info {};
    ASSERT_EQ(::lstat((dir.path() / link).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
  }
  // A link to a folder is still no file to replace.
  ::mkdir((dir.path() / "FOLDER").c_str(), 0755);
  symlink(dir.path(), "TOFOLDER.HRO", "FOLDER");
  const std::map<std::string, std::string> before = tree(dir.path());
  EXPECT_EQ(saveFailure(disk, "TOFOLDER.HRO"), kNoFile);
  EXPECT_EQ(tree(dir.path()), before);
}

// The system's protection of links in shared folders, as a test sets it.
class ProtectionCalls : public FileCalls {
 public:
  explicit ProtectionCalls(bool on) : on_(on) {}
  bool protectsSharedLinks() override { return on_; }

 private:
  bool on_;
};

struct SharedCase {
  mode_t folderMode;
  uid_t folderOwner;
  uid_t linkOwner;
  bool protection;
  bool followed;
};

constexpr uid_t kOther = 4242;  // neither the saver (the super-user) nor anyone there

const SharedCase kShared[] = {
    {01777, 0, kOther, true, false},      // another user's link in a shared folder
    {01777, 0, 0, true, true},            // the saver's own link
    {01777, kOther, kOther, true, true},  // the folder's owner's link
    {00777, 0, kOther, true, true},       // not sticky
    {01775, 0, kOther, true, true},       // not writable by everyone
    {01777, 0, kOther, false, true},      // the protection off
};

// The link to a file that is there is followed by the system, so that row
// runs where the system's setting is the row's; the link to nothing yet is
// taken by the save itself, which keeps the system's rule where the system
// does not look first.
TEST(SaveTargets, ALinkInASharedFolderIsFollowedOnlyAsTheSystemAllows) {
  if (::geteuid() != 0) GTEST_SKIP() << "links of other users need the super-user";
  const bool systemProtects = FileCalls().protectsSharedLinks();
  for (const SharedCase& c : kShared) {
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::to_string(c.folderMode) + " of " + std::to_string(c.folderOwner) +
                   ", link of " + std::to_string(c.linkOwner) +
                   (c.protection ? ", protected" : ", unprotected") +
                   (dangling ? ", to nothing yet" : ", to a file"));
      // Where the system protects links it refuses before the save looks.
      if (c.protection != systemProtects && (!dangling || systemProtects)) {
        std::cout << "skipped: a row for fs.protected_symlinks=" << c.protection << "\n";
        continue;
      }
      TempDirectory dir;
      const std::filesystem::path shared = dir.path() / "shared";
      std::filesystem::create_directory(shared);
      ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
      ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
      const std::filesystem::path target = dir.path() / "private" / "T.HRO";
      std::filesystem::create_directory(target.parent_path());
      if (!dangling) {
        dir.write("private/T.HRO", "old");
        ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
      }
      symlink(shared, "T.HRO", target.string());
      ASSERT_EQ(::lchown((shared / "T.HRO").c_str(), c.linkOwner, c.linkOwner), 0);

      const std::map<std::string, std::string> before = tree(dir.path());
      ProtectionCalls calls(c.protection);
      FileSystemDisk disk(dir.path(), file_location::kDiskSteps, calls);
      const auto failure = saveFailure(disk, "shared/T.HRO");
      EXPECT_FALSE(anyTemporary(tree(dir.path())));
      if (c.followed) {
        EXPECT_EQ(failure, std::nullopt);
        EXPECT_EQ(dir.read("private/T.HRO"), "new");
      } else {
        EXPECT_EQ(failure, std::make_pair(ErrorCode::WriteProtected, 640));
        EXPECT_EQ(tree(dir.path()), before);
      }
    }
  }
}

}  // namespace
}  // namespace chargen::testing
