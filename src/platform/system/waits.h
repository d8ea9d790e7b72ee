// The program's one way to sleep: until a time, until a file descriptor
// is ready, or until a signal handler wakes it through the wake pipe. At
// rest the program is not woken at all.
#pragma once

#include <poll.h>

#include <chrono>

namespace chargen::signals {

// How a wait ended.
enum class WaitEnd {
  Deadline,  // its time has come
  Signal,    // a stop signal (stopRequested() tells), or a suspend or size
             // change the caller may want to serve before waiting again
  Ready,     // the file descriptor is ready
  Failed,    // the wait itself failed (not for a signal): waiting again would
             // fail again at once, so the caller gives up what it waited for
};
// Sleeps in one call until `deadline`, until a signal with one of the
// program's handlers comes (or came since the last wait ended), or, for
// `fd` >= 0, until `fd` has one of `events`. Returns at once when a stop
// was already requested.
WaitEnd waitUntil(std::chrono::steady_clock::time_point deadline, int fd = -1,
                  short events = POLLIN);
// The same with no deadline: sleeps until a signal comes or `fd` is ready.
WaitEnd waitForever(int fd, short events = POLLIN);

}  // namespace chargen::signals
