#include "platform/disk/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>

namespace chargen {

int FileCalls::open(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}

ssize_t FileCalls::read(int fd, char* buffer, std::size_t size) { return ::read(fd, buffer, size); }

ssize_t FileCalls::write(int fd, const char* bytes, std::size_t size) {
  return ::write(fd, bytes, size);
}

int FileCalls::fsync(int fd) { return ::fsync(fd); }

int FileCalls::close(int fd) { return ::close(fd); }

int FileCalls::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}

int FileCalls::renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system that cannot rename so: a hard link, which never
  // replaces either, then the old name goes.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

int FileCalls::unlink(const std::string& path) { return ::unlink(path.c_str()); }

int FileCalls::lstat(const std::string& path, struct stat& info) {
  return ::lstat(path.c_str(), &info);
}

int FileCalls::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }

namespace {

// What readlinkat gives; a text that fills the buffer may be cut short, so
// it is refused.
int linkText(int directoryFd, const char* path, std::string& target) {
  char buffer[4096];
  const ssize_t size = ::readlinkat(directoryFd, path, buffer, sizeof buffer);
  if (size < 0) return -1;
  if (static_cast<std::size_t>(size) == sizeof buffer) {  // cut short
    errno = ENAMETOOLONG;
    return -1;
  }
  // readlinkat adds no terminating NUL, so the length has to come from its result, here at most
  // 4095 bytes.
  target.assign(buffer, static_cast<std::size_t>(size));
  return 0;
}

}  // namespace

int FileCalls::readLink(const std::string& path, std::string& target) {
  return linkText(AT_FDCWD, path.c_str(), target);
}

// The empty path makes readlinkat read the link that fd itself holds open, so no name is looked up
// again.
int FileCalls::readOpenLink(int fd, std::string& target) { return linkText(fd, "", target); }

int FileCalls::pathOf(int fd, std::string& path) {
  return readLink("/proc/self/fd/" + std::to_string(fd), path);
}

// Read with the plain calls: a file stream would bring the C++ library's
// locales and their facets into the program, some 250 KiB of pages touched
// at start-up.
bool FileCalls::protectsSharedLinks() {
  const int fd = ::open("/proc/sys/fs/protected_symlinks", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return true;
  char text[32];
  const ssize_t size = ::read(fd, text, sizeof text);
  ::close(fd);
  if (size <= 0) return true;
  const char* at = text;
  const char* end = text + size;
  while (at != end && std::isspace(static_cast<unsigned char>(*at)) != 0) ++at;
  int value = 0;
  // Parsing stops at the first non-digit: "1\n" gives 1 and true, "0\n" gives 0 and false. Text
  // that starts with no number counts as on.
  if (std::from_chars(at, end, value).ec != std::errc{}) return true;
  return value != 0;
}

int FileCalls::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int FileCalls::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int FileCalls::lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }

// The 0 is the lowest descriptor number allowed. Close-on-exec is set in the same call, because a
// duplicate does not inherit it.
int FileCalls::duplicate(int fd) { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }

FileCalls& systemFileCalls() {
  static FileCalls calls;
  return calls;
}

}  // namespace chargen
