// The system's file calls, except that the n-th call of one kind fails
// with the platform error given, as a full or protected disk would. Writes
// can be limited to a few bytes each, so that a failure falls mid-file.
#pragma once

#include <string>

#include "platform/disk/file_calls.h"

namespace chargen::testing {

class FailingFileCalls : public FileCalls {
 public:
  enum class Call { None, Open, Read, Write, Fsync, Close, Rename, Chmod, Lock, Duplicate };

  void failAt(Call call, int nth, int platformError) {
    call_ = call, nth_ = nth, error_ = platformError, seen_ = 0;
  }
  std::size_t maxWrite = static_cast<std::size_t>(-1);

  int open(const std::string& path, int flags, mode_t mode) override;
  ssize_t read(int fd, char* buffer, std::size_t size) override;
  ssize_t write(int fd, const char* bytes, std::size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to) override;
  int fchmod(int fd, mode_t mode) override;
  int lock(int fd) override;
  int duplicate(int fd) override;

 private:
  bool fails(Call call);

  Call call_ = Call::None;
  int nth_ = 0;
  int error_ = 0;
  int seen_ = 0;
};

}  // namespace chargen::testing
