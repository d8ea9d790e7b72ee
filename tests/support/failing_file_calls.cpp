/*
 * Passes file calls on to the real FileCalls until the one chosen by failAt comes up, which sets
 * errno and returns -1 in its place. Asking fails also counts the call, so each override asks
 * exactly once.
 */
#include "support/failing_file_calls.h"

#include <cerrno>

namespace chargen::testing {

bool FailingFileCalls::fails(Call call) {
  // Other kinds of call do not move the count, as || stops at the mismatch. Counting starts at 0:
  // with nth 2 the third such call fails, and later ones go through again.
  if (call != call_ || seen_++ != nth_) return false;
  errno = error_;
  return true;
}

int FailingFileCalls::open(const std::string& path, int flags, mode_t mode) {
  return fails(Call::Open) ? -1 : FileCalls::open(path, flags, mode);
}

ssize_t FailingFileCalls::read(int fd, char* buffer, std::size_t size) {
  return fails(Call::Read) ? -1 : FileCalls::read(fd, buffer, size);
}

ssize_t FailingFileCalls::write(int fd, const char* bytes, std::size_t size) {
  return fails(Call::Write) ? -1 : FileCalls::write(fd, bytes, std::min(size, maxWrite));
}

int FailingFileCalls::fsync(int fd) { return fails(Call::Fsync) ? -1 : FileCalls::fsync(fd); }

// A close that fails has still released the descriptor, as on the platform.
int FailingFileCalls::close(int fd) {
  const bool failing = fails(Call::Close);
  const int result = FileCalls::close(fd);
  if (!failing) return result;
  // Set after the real close, which may change errno itself.
  errno = error_;
  return -1;
}

int FailingFileCalls::rename(const std::string& from, const std::string& to) {
  return fails(Call::Rename) ? -1 : FileCalls::rename(from, to);
}

int FailingFileCalls::fchmod(int fd, mode_t mode) {
  return fails(Call::Chmod) ? -1 : FileCalls::fchmod(fd, mode);
}

int FailingFileCalls::lock(int fd) { return fails(Call::Lock) ? -1 : FileCalls::lock(fd); }

int FailingFileCalls::duplicate(int fd) {
  return fails(Call::Duplicate) ? -1 : FileCalls::duplicate(fd);
}

}  // namespace chargen::testing
