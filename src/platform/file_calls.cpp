/*
 * Each call hands its arguments to the system function behind it and returns the result untouched,
 * so callers read errno themselves and handle EINTR and short writes.
 */
#include "platform/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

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

int FileCalls::unlink(const std::string& path) { return ::unlink(path.c_str()); }

FileCalls& systemFileCalls() {
  // Built on the first call; every caller shares this one object.
  static FileCalls calls;
  return calls;
}

}  // namespace chargen
