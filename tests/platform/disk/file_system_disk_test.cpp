#include "platform/disk/file_system_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "files/file_locations.h"
#include "platform/disk/temporary_file.h"
#include "ports/error.h"
#include "support/failing_file_calls.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

using Call = FailingFileCalls::Call;

class FileSystemDiskTest : public ::testing::Test {
 protected:
  // The failure of one call, as the program's code and location.
  std::pair<ErrorCode, int> failure(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramError& error) {
      return {error.code(), error.location()};
    }
    ADD_FAILURE() << "no failure";
    return {};
  }

  // Every byte of the file, as the disk hands them out.
  static std::string readAll(Disk& from, const std::string& name) {
    const std::unique_ptr<DiskFile> file = from.openFile(name);
    std::string bytes;
    char piece[4096];
    while (const std::size_t got = file->readPiece(piece, sizeof piece)) bytes.append(piece, got);
    return bytes;
  }
  mode_t modeOf(const std::string& name) {
    struct stat info {};
    EXPECT_EQ(::stat((dir.path() / name).c_str(), &info), 0) << name;
    return info.st_mode & 07777;
  }
  void setMode(const std::string& name, mode_t mode) {
    ASSERT_EQ(::chmod((dir.path() / name).c_str(), mode), 0) << name;
  }
  void link(const std::string& name, const std::string& to) {
    std::filesystem::create_symlink(to, dir.path() / name);
  }
  // The names in a directory that are temporaries of saves of `target`.
  std::set<std::string> temporariesOf(const std::string& target, const std::string& in = "") {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path() / in)) {
      const std::string name = entry.path().filename().string();
      if (isTemporaryOf(name, target)) found.insert(name);
    }
    return found;
  }

  TempDirectory dir;
  FailingFileCalls calls;
  FileSystemDisk disk{dir.path(), file_location::kDiskSteps, calls};
};

TEST_F(FileSystemDiskTest, ReplacesAFileWholeAndLeavesNothingElseBehind) {
  dir.write("HERO.HRO", "old");
  disk.replaceFile("HERO.HRO", "new bytes\r\n\x1a");
  EXPECT_EQ(readAll(disk, "HERO.HRO"), "new bytes\r\n\x1a");
  EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  disk.replaceFile("OTHER.HRO", "");
  EXPECT_EQ(dir.names(), (std::set<std::string>{"HERO.HRO", "OTHER.HRO"}));
}

TEST_F(FileSystemDiskTest, ANameMayHoldADirectory) {
  std::filesystem::create_directory(dir.path() / "sub");
  disk.replaceFile("sub/HERO.HRO", "x");
  EXPECT_EQ(dir.read("sub/HERO.HRO"), "x");
  EXPECT_EQ(readAll(disk, (dir.path() / "sub/HERO.HRO").string()), "x");  // absolute
  EXPECT_EQ(failure([&] { disk.replaceFile("nowhere/HERO.HRO", "x"); }),
            std::make_pair(ErrorCode::BadFileName, 640));
  EXPECT_EQ(failure([&] { readAll(disk, "nowhere/HERO.HRO"); }),
            std::make_pair(ErrorCode::FileNotFound, 620));
  // A NUL would cut the name short: it is refused, not taken as "A".
  const std::string withNul("A\0B.HRO", 7);
  EXPECT_EQ(failure([&] { disk.replaceFile(withNul, "x"); }).first, ErrorCode::BadFileName);
  dir.write("A", "x");
  EXPECT_EQ(failure([&] { readAll(disk, withNul); }).first, ErrorCode::FileNotFound);
  EXPECT_EQ(dir.names(), (std::set<std::string>{"A", "sub"}));
}

TEST_F(FileSystemDiskTest, WhatIsNoPlainFileIsNoCharacterFile) {
  std::filesystem::create_directory(dir.path() / "DIR.HRO");
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.HRO").c_str(), 0600), 0);
  EXPECT_EQ(failure([&] { readAll(disk, "MISSING.HRO"); }),
            std::make_pair(ErrorCode::FileNotFound, 620));
  EXPECT_EQ(failure([&] { readAll(disk, "DIR.HRO"); }).first, ErrorCode::FileNotFound);
  EXPECT_EQ(failure([&] { readAll(disk, "PIPE.HRO"); }).first, ErrorCode::FileNotFound);
  // Saving over a directory fails as a bad name and leaves it there.
  EXPECT_EQ(failure([&] { disk.replaceFile("DIR.HRO", "x"); }),
            std::make_pair(ErrorCode::BadFileName, 644));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "DIR.HRO"));
  EXPECT_EQ(dir.names(), (std::set<std::string>{"DIR.HRO", "PIPE.HRO"}));
}

TEST_F(FileSystemDiskTest, ListsFilesButNotDirectories) {
  dir.write("B.HRO", "");
  dir.write("a.txt", "");
  std::filesystem::create_directory(dir.path() / "C.HRO");
  std::vector<std::string> names = disk.listNames("");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B.HRO", "a.txt"}));
  EXPECT_EQ(failure([&] { disk.listNames("nowhere"); }).second, 610);
}

struct SaveFault {
  Call call;
  int nth;
  int platformError;
  ErrorCode code;
  int location;
};

// Every step of a save, failing as the platform can make it fail.
const SaveFault kSaveFaults[] = {
    {Call::Open, 0, EROFS, ErrorCode::WriteProtected, 640},
    {Call::Open, 0, EACCES, ErrorCode::WriteProtected, 640},
    {Call::Open, 0, ENAMETOOLONG, ErrorCode::BadFileName, 640},
    {Call::Open, 0, EMFILE, ErrorCode::TooManyFiles, 640},
    {Call::Open, 0, ENFILE, ErrorCode::TooManyFiles, 640},
    {Call::Open, 0, ENOSPC, ErrorCode::DiskFull, 640},
    {Call::Open, 0, ENXIO, ErrorCode::DiskNotReady, 640},
    {Call::Duplicate, 0, EMFILE, ErrorCode::TooManyFiles, 640},  // the lock's descriptor
    {Call::Chmod, 0, EIO, ErrorCode::DeviceIo, 640},             // the old file's mode
    {Call::Write, 0, ENOSPC, ErrorCode::DiskFull, 641},
    {Call::Write, 3, ENOSPC, ErrorCode::DiskFull, 641},  // part of the file is out
    {Call::Write, 2, EDQUOT, ErrorCode::DiskFull, 641},
    {Call::Write, 1, EIO, ErrorCode::DeviceIo, 641},
    {Call::Fsync, 0, EIO, ErrorCode::DeviceIo, 642},
    {Call::Fsync, 0, ENOSPC, ErrorCode::DiskFull, 642},
    {Call::Close, 0, EIO, ErrorCode::DeviceIo, 643},
    {Call::Rename, 0, EXDEV, ErrorCode::FileAccessError, 644},  // no closer code
};

TEST_F(FileSystemDiskTest, AFailedSaveLeavesTheOldFileExactlyAsItWas) {
  const std::string old = "old character\r\n\x1a";
  const std::string replacement(1000, 'n');
  calls.maxWrite = 100;
  for (const SaveFault& f : kSaveFaults) {
    SCOPED_TRACE(std::string("errno ") + std::to_string(f.platformError) + " at call " +
                 std::to_string(static_cast<int>(f.call)) + "/" + std::to_string(f.nth));
    dir.write("HERO.HRO", old);
    calls.failAt(f.call, f.nth, f.platformError);
    EXPECT_EQ(failure([&] { disk.replaceFile("HERO.HRO", replacement); }),
              std::make_pair(f.code, f.location));
    EXPECT_EQ(dir.read("HERO.HRO"), old);
    EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  }
  calls.failAt(Call::None, 0, 0);
  disk.replaceFile("HERO.HRO", replacement);  // and the next save works
  EXPECT_EQ(dir.read("HERO.HRO"), replacement);
}

TEST_F(FileSystemDiskTest, ADirectoryThatCannotBeFlushedFailsNoSave) {
  calls.failAt(Call::Fsync, 1, EINVAL);
  disk.replaceFile("HERO.HRO", "new");
  EXPECT_EQ(dir.read("HERO.HRO"), "new");
}

TEST_F(FileSystemDiskTest, AFailedReadGivesItsCode) {
  dir.write("HERO.HRO", "x");
  calls.failAt(Call::Open, 0, EMFILE);
  EXPECT_EQ(failure([&] { readAll(disk, "HERO.HRO"); }),
            std::make_pair(ErrorCode::TooManyFiles, 620));
  calls.failAt(Call::Open, 0, EACCES);  // refused: reported as missing
  EXPECT_EQ(failure([&] { readAll(disk, "HERO.HRO"); }).first, ErrorCode::FileNotFound);
  calls.failAt(Call::Read, 0, EIO);
  EXPECT_EQ(failure([&] { readAll(disk, "HERO.HRO"); }), std::make_pair(ErrorCode::DeviceIo, 621));
}

TEST_F(FileSystemDiskTest, AFailureKeepsTheSystemsReasonBesideItsCode) {
  const auto reason = [&](const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramError& error) {
      return error.systemError();
    }
    return -1;
  };
  EXPECT_EQ(reason([&] { readAll(disk, "MISSING.HRO"); }), ENOENT);
  dir.write("HERO.HRO", "x");
  calls.failAt(Call::Open, 0, EACCES);  // reported as missing, but the reason stays
  EXPECT_EQ(reason([&] { readAll(disk, "HERO.HRO"); }), EACCES);
  EXPECT_EQ(ProgramError(ErrorCode::Overflow, 501).systemError(), 0);
}

TEST_F(FileSystemDiskTest, ANothingWrittenWriteFailsTheSaveInsteadOfAskingForEver) {
  dir.write("HERO.HRO", "old");
  calls.maxWrite = 0;  // every write takes nothing and reports no failure
  EXPECT_EQ(failure([&] { disk.replaceFile("HERO.HRO", "new"); }),
            std::make_pair(ErrorCode::DiskFull, 641));
  EXPECT_EQ(dir.read("HERO.HRO"), "old");
  EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
}

TEST_F(FileSystemDiskTest, TheDiskHandsOutTheWholeFile) {
  // The end of the data is the reader's business: the bytes after it come too.
  std::string bytes(std::size_t{3} * 4096, 'x');
  bytes[5000] = '\x1a';
  dir.write("HERO.HRO", bytes);
  EXPECT_EQ(readAll(disk, "HERO.HRO"), bytes);
}

TEST_F(FileSystemDiskTest, TheNewFileKeepsTheOldOnesPermissionBits) {
  for (const mode_t mode : {0600, 0640, 0604, 0755, 0200, 02660}) {
    SCOPED_TRACE(std::to_string(mode));
    dir.write("HERO.HRO", "old");
    setMode("HERO.HRO", mode);
    disk.replaceFile("HERO.HRO", "new");
    EXPECT_EQ(modeOf("HERO.HRO"), mode);
    EXPECT_EQ(dir.read("HERO.HRO"), "new");
    EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  }
  // A new file: what the umask leaves of read and write for all.
  const mode_t before = ::umask(077);
  disk.replaceFile("PRIVATE.HRO", "x");
  ::umask(022);
  disk.replaceFile("SHARED.HRO", "x");
  ::umask(before);
  EXPECT_EQ(modeOf("PRIVATE.HRO"), 0600u);
  EXPECT_EQ(modeOf("SHARED.HRO"), 0644u);
}

// The tests may run as the super-user, whom the system lets write a
// read-only file: the bits must decide.
TEST_F(FileSystemDiskTest, AFileWithoutTheOwnersWriteBitIsNotReplaced) {
  for (const mode_t mode : {0444, 0400, 0000, 0477, 0544}) {
    SCOPED_TRACE(std::to_string(mode));
    dir.write("HERO.HRO", "old");
    setMode("HERO.HRO", mode);
    EXPECT_EQ(failure([&] { disk.replaceFile("HERO.HRO", "new"); }),
              std::make_pair(ErrorCode::WriteProtected, 640));
    EXPECT_EQ(dir.read("HERO.HRO"), "old");
    EXPECT_EQ(modeOf("HERO.HRO"), mode);
    EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
    setMode("HERO.HRO", 0600);
  }
}

TEST_F(FileSystemDiskTest, ASymbolicLinkIsSavedThroughAndStaysALink) {
  std::filesystem::create_directory(dir.path() / "real");
  dir.write("real/HERO.HRO", "old");
  setMode("real/HERO.HRO", 0640);
  link("HERO.HRO", "real/HERO.HRO");   // relative to its directory
  link("real/AGAIN.HRO", "HERO.HRO");  // a link on to the link
  link("ABSOLUTE.HRO", (dir.path() / "real/HERO.HRO").string());
  for (const std::string name : {"HERO.HRO", "real/AGAIN.HRO", "ABSOLUTE.HRO"}) {
    SCOPED_TRACE(name);
    const std::string bytes = "saved as " + name;
    disk.replaceFile(name, bytes);
    EXPECT_EQ(dir.read("real/HERO.HRO"), bytes);
    EXPECT_EQ(modeOf("real/HERO.HRO"), 0640u);
    EXPECT_EQ(readAll(disk, name), bytes);
  }
  for (const std::string name : {"HERO.HRO", "real/AGAIN.HRO", "ABSOLUTE.HRO"}) {
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / name)) << name;
  }
  EXPECT_EQ(dir.names(), (std::set<std::string>{"ABSOLUTE.HRO", "HERO.HRO", "real"}));
  EXPECT_EQ(temporariesOf("HERO.HRO", "real"), std::set<std::string>{});

  // A link to nothing yet makes its file; one to a read-only file is
  // refused; links in a ring are a bad name and make nothing.
  link("NEW.HRO", "real/NEW.HRO");
  disk.replaceFile("NEW.HRO", "new");
  EXPECT_EQ(dir.read("real/NEW.HRO"), "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "NEW.HRO"));
  setMode("real/HERO.HRO", 0440);
  EXPECT_EQ(failure([&] { disk.replaceFile("HERO.HRO", "x"); }),
            std::make_pair(ErrorCode::WriteProtected, 640));
  EXPECT_EQ(dir.read("real/HERO.HRO"), "saved as ABSOLUTE.HRO");
  link("RING1.HRO", "RING2.HRO");
  link("RING2.HRO", "RING1.HRO");
  EXPECT_EQ(failure([&] { disk.replaceFile("RING1.HRO", "x"); }),
            std::make_pair(ErrorCode::BadFileName, 640));
  EXPECT_EQ(dir.names(), (std::set<std::string>{"ABSOLUTE.HRO", "HERO.HRO", "NEW.HRO", "RING1.HRO",
                                                "RING2.HRO", "real"}));
}

// Kills the program at its second write, as a power loss or SIGKILL would.
class KillingCalls : public FileCalls {
 public:
  ssize_t write(int fd, const char* bytes, std::size_t size) override {
    if (writes++ == 1) ::raise(SIGKILL);
    return FileCalls::write(fd, bytes, std::min<std::size_t>(size, 10));
  }
  int writes = 0;
};

TEST_F(FileSystemDiskTest, TheTemporaryOfASaveKilledBetweenItsWritesGoesWithTheNextSave) {
  dir.write("HERO.HRO", "old");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    KillingCalls killing;
    FileSystemDisk dying{dir.path(), file_location::kDiskSteps, killing};
    dying.replaceFile("HERO.HRO", std::string(100, 'n'));
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const std::set<std::string> left = temporariesOf("HERO.HRO");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(dir.read(*left.begin()), std::string(10, 'n'));  // the first write's bytes
  EXPECT_EQ(dir.read("HERO.HRO"), "old");

  disk.replaceFile("HERO.HRO", "new");
  EXPECT_EQ(dir.read("HERO.HRO"), "new");
  EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
}

// Another program's save under way holds its temporary locked: a save of
// the same name removes only what no save holds, and only its own name's.
TEST_F(FileSystemDiskTest, ASaveRemovesLeftTemporariesButNotOneInUse) {
  const std::string live = temporaryName("HERO.HRO", 999999, 0);
  const std::string stale = temporaryName("HERO.HRO", 999999, 1);
  dir.write(live, "live");
  dir.write(stale, "stale");
  const std::set<std::string> others = {
      ".HERO.HRO.tmp1-x",                // not of the form
      "HERO.HRO.tmp1-0",                 // not hidden
      temporaryName("OTHER.HRO", 1, 0),  // another name's
      temporaryName("HERO.HRO.tmp5", 1, 0),
      temporaryName("HERO.HRO", 7, 7),  // a directory
      temporaryName("HERO.HRO", 8, 8),  // a link to a file of the user's
      "PRECIOUS"};
  for (const std::string& name : others) dir.write(name, "keep");
  std::filesystem::remove(dir.path() / temporaryName("HERO.HRO", 7, 7));
  std::filesystem::create_directory(dir.path() / temporaryName("HERO.HRO", 7, 7));
  std::filesystem::remove(dir.path() / temporaryName("HERO.HRO", 8, 8));
  link(temporaryName("HERO.HRO", 8, 8), "PRECIOUS");
  const int held = ::open((dir.path() / live).c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  disk.replaceFile("HERO.HRO", "new");
  std::set<std::string> expected = others;
  expected.insert({"HERO.HRO", live});
  EXPECT_EQ(dir.names(), expected);
  EXPECT_EQ(dir.read(live), "live");
  EXPECT_EQ(dir.read("PRECIOUS"), "keep");

  ::close(held);  // that save has ended without putting its file in place
  disk.replaceFile("HERO.HRO", "newer");
  expected.erase(live);
  EXPECT_EQ(dir.names(), expected);
  EXPECT_EQ(dir.read("HERO.HRO"), "newer");
}

// Placing many under new names lists the folder for left temporaries once:
// the first claim removes those of every name, save one still in use.
TEST_F(FileSystemDiskTest, AClaimRemovesTheFoldersLeftTemporariesButNotOneInUse) {
  const std::string live = temporaryName("A.HRO", 999999, 0);
  const std::set<std::string> stale = {temporaryName("A.HRO", 999999, 1),
                                       temporaryName("B.HRO", 999999, 2)};
  const std::set<std::string> others = {".A.HRO.tmp1-x", "A.HRO.tmp1-0", "PRECIOUS"};
  for (const std::string& name : stale) dir.write(name, "stale");
  for (const std::string& name : others) dir.write(name, "keep");
  dir.write(live, "live");
  const int held = ::open((dir.path() / live).c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(disk.placeUnderFreeName(std::vector<std::string>{"C.HRO"}, "c", nullptr), "C.HRO");
  EXPECT_EQ(disk.placeUnderFreeName(std::vector<std::string>{"D.HRO"}, "d", nullptr), "D.HRO");
  std::set<std::string> expected = others;
  expected.insert({live, "C.HRO", "D.HRO"});
  EXPECT_EQ(dir.names(), expected);
  ::close(held);
}

// A remover of another program that takes the new temporary between its
// creation and its lock, as if it had been left behind.
class RemoverFirstCalls : public FailingFileCalls {
 public:
  int open(const std::string& path, int flags, mode_t mode) override {
    if (flags & O_CREAT) created = path;
    return FailingFileCalls::open(path, flags, mode);
  }
  int lock(int fd) override {
    if (removals-- > 0) FileCalls::unlink(created);
    return FailingFileCalls::lock(fd);
  }
  std::string created;
  int removals = 0;
};

TEST_F(FileSystemDiskTest, ASaveWhoseTemporaryIsTakenStartsAgainUnderANewName) {
  RemoverFirstCalls racing;
  FileSystemDisk racingDisk{dir.path(), file_location::kDiskSteps, racing};
  dir.write("HERO.HRO", "old");
  racing.removals = 2;
  racingDisk.replaceFile("HERO.HRO", "new");
  EXPECT_EQ(dir.read("HERO.HRO"), "new");
  EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  // The lock held by a remover looking at it; a file system without locks.
  for (const int error : {EWOULDBLOCK, ENOLCK}) {
    racing.failAt(Call::Lock, 0, error);
    racingDisk.replaceFile("HERO.HRO", std::to_string(error));
    EXPECT_EQ(dir.read("HERO.HRO"), std::to_string(error));
    EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  }
}

const std::vector<std::string> kNames = {"BRUNO.HRO", "BRUNO2.HRO", "BRUNO3.HRO"};
// Accepts an earlier file holding "mine".
const Disk::MayReplace kMine = [](DiskFile& file) {
  char bytes[8];
  return file.readPiece(bytes, sizeof bytes) == 4 && std::string_view(bytes, 4) == "mine";
};

// Whatever stands at the first name but nothing, or a plain file the user
// may write and the check accepts, passes it over: the bytes go under the
// next name, and what stood there is left as it was.
TEST_F(FileSystemDiskTest, PlacingPassesOverWhatMayNotBeReplaced) {
  const struct {
    const char* what;
    std::function<void(const TempDirectory&, const std::filesystem::path&)> make;
  } cases[] = {
      {"a folder", [](const auto&, const auto& at) { std::filesystem::create_directory(at); }},
      {"a pipe", [](const auto&, const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"a link to a pipe",
       [](const auto&, const auto& at) {
         ASSERT_EQ(::mkfifo((at.string() + ".fifo").c_str(), 0600), 0);
         std::filesystem::create_symlink(at.string() + ".fifo", at);
       }},
      {"a link to nothing",
       [](const auto&, const auto& at) { std::filesystem::create_symlink("gone", at); }},
      {"a link to a device",
       [](const auto&, const auto& at) { std::filesystem::create_symlink("/dev/null", at); }},
      {"a file of another", [](const auto& in, const auto&) { in.write("BRUNO.HRO", "theirs"); }},
      {"a read-only file of its own",
       [](const auto& in, const auto& at) {
         in.write("BRUNO.HRO", "mine");
         ASSERT_EQ(::chmod(at.c_str(), 0444), 0);
       }},
  };
  for (const auto& c : cases) {
    const TempDirectory place;
    FileSystemDisk placing{place.path(), file_location::kDiskSteps};
    c.make(place, place.path() / "BRUNO.HRO");
    const std::set<std::string> before = place.names();
    EXPECT_EQ(placing.placeUnderFreeName(kNames, "new", kMine), "BRUNO2.HRO") << c.what;
    EXPECT_EQ(place.read("BRUNO2.HRO"), "new") << c.what;
    std::set<std::string> after = place.names();
    after.erase("BRUNO2.HRO");
    EXPECT_EQ(after, before) << c.what << ": something else changed";
  }
}

TEST_F(FileSystemDiskTest, PlacingReplacesOnlyWhatTheCheckAccepts) {
  dir.write("BRUNO.HRO", "mine");
  EXPECT_EQ(disk.placeUnderFreeName(kNames, "newer", kMine), "BRUNO.HRO");
  EXPECT_EQ(dir.read("BRUNO.HRO"), "newer");
  dir.write("BRUNO.HRO", "mine");
  EXPECT_EQ(disk.placeUnderFreeName(kNames, "new", nullptr), "BRUNO2.HRO")
      << "no check: no replacing";
  EXPECT_EQ(dir.read("BRUNO.HRO"), "mine");
  dir.write("BRUNO3.HRO", "theirs");
  EXPECT_EQ(failure([&] { disk.placeUnderFreeName(kNames, "x", nullptr); }),
            std::make_pair(ErrorCode::TooManyFiles, file_location::kCreateFile));
  EXPECT_EQ(dir.names(), (std::set<std::string>{"BRUNO.HRO", "BRUNO2.HRO", "BRUNO3.HRO"}));
}

// Another program puts a file at the name between the look and the claim:
// its file stays, and the bytes go under the next name.
class ClaimingFirstCalls : public FailingFileCalls {
 public:
  int renameNoReplace(const std::string& from, const std::string& to) override {
    if (claims-- > 0) {
      const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
      (void)!::write(fd, "theirs", 6);
      ::close(fd);
    }
    return FailingFileCalls::renameNoReplace(from, to);
  }
  int claims = 0;
};

TEST_F(FileSystemDiskTest, ANameTakenMeanwhileStaysTheOtherProgramsOwn) {
  ClaimingFirstCalls racing;
  FileSystemDisk racingDisk{dir.path(), file_location::kDiskSteps, racing};
  racing.claims = 1;
  EXPECT_EQ(racingDisk.placeUnderFreeName(kNames, "new", kMine), "BRUNO2.HRO");
  EXPECT_EQ(dir.read("BRUNO.HRO"), "theirs");
  EXPECT_EQ(dir.read("BRUNO2.HRO"), "new");
  EXPECT_EQ(dir.names(), (std::set<std::string>{"BRUNO.HRO", "BRUNO2.HRO"})) << "no temporary left";
}

}  // namespace
}  // namespace chargen::testing
