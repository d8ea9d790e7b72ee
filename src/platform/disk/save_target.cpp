#include "platform/disk/save_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/disk/temporary_file.h"

namespace chargen {

namespace {

constexpr int kMaxLinks = 40;  // as the system's own name lookup

// A descriptor that only looks at a name. Its close loses nothing, so it
// is closed directly, never failing the save.
class Looking {
 public:
  explicit Looking(int fd) : fd_(fd) {}
  ~Looking() {
    if (fd_ >= 0) ::close(fd_);
  }
  Looking(const Looking&) = delete;
  Looking& operator=(const Looking&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

SaveTarget refused(int error, bool notAFile = false) {
  SaveTarget target;
  target.error = error;
  target.notAFile = notAFile;
  return target;
}

// What an open through every link reached: the target; nothing, when the
// path no longer names it (removed or renamed meanwhile) and the name is
// looked up again; or, where the system cannot tell the path it reached,
// a link at the name, which is then followed one link at a time.
struct Reached {
  std::optional<SaveTarget> target;
  bool linkToFollow = false;
};

// The node the system reached through every link: a plain file is the
// target, anything else is refused.
Reached reachedTarget(FileCalls& calls, int fd, const std::string& name) {
  SaveTarget target;
  if (calls.fstat(fd, target.old) != 0) return {refused(errno)};
  if (!S_ISREG(target.old.st_mode)) {
    return {refused(S_ISDIR(target.old.st_mode) ? EISDIR : EINVAL, true)};
  }
  // Without /proc the system cannot tell the path it reached: the name
  // serves when it is the file itself.
  std::string reached;
  const bool known = calls.pathOf(fd, reached) == 0;
  if (!known) reached = name;
  struct stat named {};
  if (calls.lstat(reached, named) != 0) return {};
  if (named.st_dev != target.old.st_dev || named.st_ino != target.old.st_ino) {
    return {std::nullopt, !known && S_ISLNK(named.st_mode)};
  }
  target.path = reached;
  target.exists = true;
  return {target};
}

}  // namespace

// The system follows the links itself (O_PATH opens without touching a
// pipe or a device), with its own checks, and tells the path it reached
// (/proc/self/fd).
// It does not follow a link to nothing yet, nor tell where a link led
// without /proc: there the chain is taken one link at a time, each link
// held open while its owner is checked as the system checks it and its
// text is read, so that the link looked at is the link followed. Opening through the link with
// O_CREAT would let the system follow it too, but would make an empty file before the save has
// anything to put in it, and could open a device that takes its place.
SaveTarget findSaveTarget(FileCalls& calls, const std::filesystem::path& name, const Saver& saver) {
  std::filesystem::path path = name;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    bool linkToFollow = false;
    {
      const Looking end(calls.open(path.string(), O_PATH | O_CLOEXEC, 0));
      if (end.fd() >= 0) {
        Reached reached = reachedTarget(calls, end.fd(), path.string());
        if (reached.target) return *reached.target;
        if (!reached.linkToFollow) continue;
        linkToFollow = true;
      } else if (errno != ENOENT) {
        return refused(errno);
      }
    }
    // Nothing at the end: the name is new, or it is a link to nothing yet;
    // or a link whose end the system cannot tell.
    // The folder's own links are the system's to follow, at each call.
    const std::filesystem::path folderPath = directoryOf(path);
    const Looking folder(calls.open(folderPath.string(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0));
    if (folder.fd() < 0) return refused(errno);
    struct stat folderInfo {};
    if (calls.fstat(folder.fd(), folderInfo) != 0) return refused(errno);
    const std::filesystem::path at = folderPath / path.filename();
    const Looking link(calls.open(at.string(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0));
    if (link.fd() < 0) {
      if (errno != ENOENT) return refused(errno);
      if (linkToFollow) continue;  // gone meanwhile: looked up again
      SaveTarget target;
      target.path = at;
      return target;
    }
    struct stat linkInfo {};
    if (calls.fstat(link.fd(), linkInfo) != 0) return refused(errno);
    if (!S_ISLNK(linkInfo.st_mode)) continue;  // made meanwhile: looked up again
    if (calls.protectsSharedLinks() && isLinkForbidden(folderInfo, linkInfo, saver)) {
      return refused(EACCES);
    }
    std::string text;
    if (calls.readOpenLink(link.fd(), text) != 0) return refused(errno);
    const std::filesystem::path next(text);
    path = next.is_absolute() ? next : folderPath / next;
  }
  return refused(ELOOP);
}

bool isLinkForbidden(const struct stat& folder, const struct stat& link, const Saver& saver) {
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && link.st_uid != saver.user && link.st_uid != folder.st_uid;
}

Saver Saver::running() {
  Saver saver{::geteuid(), {::getegid()}};
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> more(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, more.data());
    if (got > 0) saver.groups.insert(saver.groups.end(), more.begin(), more.begin() + got);
  }
  return saver;
}

bool isWriteProtected(const struct stat& file, const Saver& saver) {
  mode_t bits = S_IWOTH;
  if (file.st_uid == saver.user) {
    bits = S_IWUSR;
  } else if (saver.user == 0) {
    bits = S_IWUSR | S_IWGRP | S_IWOTH;
  } else if (std::find(saver.groups.begin(), saver.groups.end(), file.st_gid) !=
             saver.groups.end()) {
    bits = S_IWGRP;
  }
  return (file.st_mode & bits) == 0;
}

}  // namespace chargen
