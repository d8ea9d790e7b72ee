// The system calls behind the real disk, one virtual each, so that a test
// can make any one of them fail the way the platform does (a full disk at
// the n-th write, a read-only file system). They keep the platform's own
// convention: -1 and errno on failure.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace chargen {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t read(int fd, char* buffer, std::size_t size);
  virtual ssize_t write(int fd, const char* bytes, std::size_t size);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  // Renames `from` to `to` only when nothing stands at `to` (EEXIST
  // otherwise), in one step that no other program can come between.
  virtual int renameNoReplace(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  // The path itself, a symbolic link not followed.
  virtual int lstat(const std::string& path, struct stat& info);
  virtual int fstat(int fd, struct stat& info);
  // What a symbolic link holds; EINVAL when the path is no link.
  virtual int readLink(const std::string& path, std::string& target);
  // What the symbolic link open as fd (O_PATH | O_NOFOLLOW) holds.
  virtual int readOpenLink(int fd, std::string& target);
  // The path by which the system reached the open file (it knows it only
  // where /proc is mounted).
  virtual int pathOf(int fd, std::string& path);
  // Whether the system follows a link in a sticky folder that everyone may
  // write only for the link's owner and the folder's. Where the setting
  // cannot be read it is taken to be on, as it is by default.
  virtual bool protectsSharedLinks();
  virtual int fchmod(int fd, mode_t mode);
  virtual int fchown(int fd, uid_t owner, gid_t group);
  // An exclusive lock on the open file, not waited for: EWOULDBLOCK while
  // another open of it holds one. The system drops it with the last
  // descriptor of that open, however the program ends.
  virtual int lock(int fd);
  // A second descriptor of the same open (the lock goes with it).
  virtual int duplicate(int fd);
};

// The calls of the running system.
FileCalls& systemFileCalls();

}  // namespace chargen
