#include "support/thread_in_call.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace chargen::testing {

bool waitUntilInSystemCall(pid_t tid, std::initializer_list<long> numbers) {
  // The file starts with the number of the call the thread is in, or with
  // "running" or -1 when it is in none.
  const std::string path = "/proc/self/task/" + std::to_string(tid) + "/syscall";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < giveUp) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (n > 0 && end != text &&
        std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

std::initializer_list<long> sleepingCalls() {
  // clang-format off
  static constexpr std::initializer_list<long> kCalls = {
      SYS_ppoll,     SYS_pselect6,   SYS_clock_nanosleep, SYS_rt_sigtimedwait,
      SYS_epoll_pwait,
#ifdef SYS_poll
      SYS_poll,      SYS_select,     SYS_nanosleep,       SYS_epoll_wait,
#endif
  };
  // clang-format on
  return kCalls;
}

}  // namespace chargen::testing
