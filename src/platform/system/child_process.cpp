#include "platform/system/child_process.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>

#include "platform/system/signal_actions.h"
#include "platform/system/signals.h"
#include "platform/system/waits.h"

namespace chargen {

namespace {

// One message on the pipe, written whole (a text follows its header in
// the same write, which stays below PIPE_BUF).
struct Message {
  std::int32_t kind;
  std::int32_t value;  // for a text, its length
};
constexpr std::int32_t kNote = 1;
constexpr std::int32_t kResult = 2;
constexpr std::int32_t kText = 3;
static_assert(sizeof(Message) + ChildNotes::kMaxText <= PIPE_BUF);

void send(int fd, std::int32_t kind, std::int32_t value, std::string_view text = {}) {
  char buffer[sizeof(Message) + ChildNotes::kMaxText];
  const Message message{kind, value};
  std::memcpy(buffer, &message, sizeof message);
  if (!text.empty()) std::memcpy(buffer + sizeof message, text.data(), text.size());
  while (::write(fd, buffer, sizeof message + text.size()) < 0 && errno == EINTR) {
  }
}

// A message's header has been read; its text, if any, is in the pipe.
void receive(int fd, const Message& message, ChildOutcome& outcome) {
  if (message.kind == kNote) outcome.note = message.value;
  if (message.kind != kText) return;
  const auto length =
      std::min(static_cast<std::size_t>(std::max(message.value, 0)), ChildNotes::kMaxText);
  std::string text(length, '\0');
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = read(fd, text.data() + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  text.resize(done);
  outcome.text = std::move(text);
}

[[noreturn]] void runChild(int fd, pid_t parent, const std::function<int(ChildNotes&)>& work) {
  // The child must not take part in what the program's handlers do: a
  // stop signal ends it (the program sees its own copy), a crash ends it
  // without restoring a terminal that the program still uses.
  signals::defaultActionsInChild();
  // A child whose program has gone ends too.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  try {
    ChildNotes notes(fd);
    send(fd, kResult, work(notes));
  } catch (...) {
    // Lost: the caller sees no result.
  }
  // Nothing of the program's may run in the child: no exit handlers, no
  // flushing of the program's buffered output.
  _exit(0);
}

signals::WaitEnd waitForChild(int fd, std::chrono::steady_clock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return signals::WaitEnd::Deadline;
  pollfd wanted{fd, POLLIN, 0};
  const int ready = poll(&wanted, 1, static_cast<int>(left.count()));
  if (ready > 0) return signals::WaitEnd::Ready;
  if (ready < 0 && errno != EINTR) return signals::WaitEnd::Failed;
  return ready == 0 ? signals::WaitEnd::Deadline : signals::WaitEnd::Signal;
}

void endChild(pid_t child) {
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void ChildNotes::note(int value) { send(fd_, kNote, value); }

void ChildNotes::tell(std::string_view text) {
  text = text.substr(0, kMaxText);
  send(fd_, kText, static_cast<std::int32_t>(text.size()), text);
}

ChildOutcome runInChild(std::chrono::steady_clock::time_point deadline, OnStopSignal onStop,
                        const std::function<int(ChildNotes&)>& work) {
  ChildOutcome outcome;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return outcome;
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return outcome;
  }
  if (child == 0) {
    close(fds[0]);
    runChild(fds[1], parent, work);
  }
  close(fds[1]);

  // The child writes whole messages, so a pipe that is ready to read holds
  // at least one (or the end).
  Message message{};
  for (;;) {
    if (onStop == OnStopSignal::EndChild && signals::stopRequested()) {
      outcome.end = ChildEnd::Stopped;
      break;
    }
    // One sleep until the child speaks, the deadline or a signal; a stop
    // that the clean-up is let finish through stays requested, so that
    // wait listens to the child alone.
    const signals::WaitEnd woke = signals::stopRequested() ? waitForChild(fds[0], deadline)
                                                           : signals::waitUntil(deadline, fds[0]);
    if (woke == signals::WaitEnd::Deadline || woke == signals::WaitEnd::Failed) {
      outcome.end = ChildEnd::TimedOut;  // a wait that failed would fail again at once
      break;
    }
    if (woke == signals::WaitEnd::Signal) continue;  // a stop is seen above
    const ssize_t n = read(fds[0], &message, sizeof message);
    if (n < 0 && errno == EINTR) continue;
    if (n != sizeof message) {
      // The child has ended without a result.
      outcome.end = ChildEnd::Lost;
      break;
    }
    receive(fds[0], message, outcome);
    if (message.kind == kResult) {
      // The child has nothing more to say; it is ending on its own.
      outcome.end = ChildEnd::Finished;
      outcome.result = message.value;
      break;
    }
  }
  endChild(child);
  // A note sent just before the end still counts (a job that has just been
  // created must be known, to be cancelled). The child is gone: the pipe
  // holds what it wrote, then its end.
  while (read(fds[0], &message, sizeof message) == sizeof message) {
    receive(fds[0], message, outcome);
  }
  close(fds[0]);
  return outcome;
}

}  // namespace chargen
