/*
 * Turns a deadline or an open-ended wait into a single ppoll on the wake pipe and the caller's
 * descriptor, then sorts the result into a WaitEnd. When several things happen together, a signal
 * outranks a ready descriptor, which outranks the deadline.
 */
#include "platform/system/waits.h"

#include <cerrno>
#include <ctime>

#include "platform/system/signals.h"
#include "platform/system/wake_pipe.h"

namespace chargen::signals {

namespace {

// One ppoll on the wake pipe and `fd`; no time-out when `timeout` is null.
WaitEnd waitWithTimeout(const timespec* timeout, int fd, short events) {
  if (stopRequested()) return WaitEnd::Signal;
  pollfd fds[2];
  nfds_t count = 0;
  const int wakeFd = wakeReadEnd();
  if (wakeFd >= 0) fds[count++] = pollfd{wakeFd, POLLIN, 0};
  // The caller's slot is 1 behind the wake pipe, or 0 without one.
  const nfds_t fdAt = count;
  if (fd >= 0) fds[count++] = pollfd{fd, events, 0};

  const int ready = ::ppoll(fds, count, timeout, nullptr);
  const bool interrupted = ready < 0 && errno == EINTR;
  if (ready < 0 && !interrupted) return WaitEnd::Failed;
  if (interrupted || (wakeFd >= 0 && (fds[0].revents & POLLIN) != 0)) {
    // Drained here, or the leftover bytes would end the next wait at once.
    takeWakes();
    return WaitEnd::Signal;
  }
  if (stopRequested()) return WaitEnd::Signal;
  if (fd >= 0 && fds[fdAt].revents != 0) return WaitEnd::Ready;
  return WaitEnd::Deadline;
}

}  // namespace

WaitEnd waitUntil(std::chrono::steady_clock::time_point deadline, int fd, short events) {
  const auto left = deadline - std::chrono::steady_clock::now();
  // A past deadline counts as 0, since ppoll refuses a negative time; 1,500,000,000 ns becomes 1 s
  // and 500,000,000 ns.
  const long long ns =
      left.count() > 0 ? std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() : 0;
  const timespec timeout{static_cast<time_t>(ns / 1'000'000'000),
                         static_cast<long>(ns % 1'000'000'000)};
  return waitWithTimeout(&timeout, fd, events);
}

WaitEnd waitForever(int fd, short events) { return waitWithTimeout(nullptr, fd, events); }

}  // namespace chargen::signals
