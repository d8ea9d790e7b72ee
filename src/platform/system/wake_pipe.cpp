/*
 * Keeps both ends of one pipe in lock-free atomics, so that wake() can write from a signal handler
 * while waits poll and drain the other end.
 */
#include "platform/system/wake_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace chargen::signals {

namespace {

std::atomic<int> gWakeRead{-1};
std::atomic<int> gWakeWrite{-1};

static_assert(std::atomic<int>::is_always_lock_free,
              "the wake pipe is used inside signal handlers");

}  // namespace

void makeWakePipe() {
  if (gWakeRead.load() >= 0) return;
  int ends[2];
  // Non-blocking, so a full pipe cannot stall a handler and takeWakes() ends once the pipe is
  // empty.
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
  gWakeRead.store(ends[0]);
  gWakeWrite.store(ends[1]);
}

void wake() {
  const int fd = gWakeWrite.load();
  if (fd >= 0) (void)!::write(fd, "", 1);
}

int wakeReadEnd() { return gWakeRead.load(); }

void takeWakes() {
  const int fd = gWakeRead.load();
  char sink[64];
  while (fd >= 0 && ::read(fd, sink, sizeof sink) > 0) {
  }
}

}  // namespace chargen::signals
