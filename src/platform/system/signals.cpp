#include "platform/system/signals.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iterator>

namespace chargen::signals {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;
// The suspend signal that asked (SIGTSTP, SIGTTIN or SIGTTOU), 0 when none.
volatile std::sig_atomic_t gSuspendSignal = 0;
int gSuspendTaken = 0;  // the request being served, outside any handler
std::atomic<const EmergencyRestore*> gRestore{nullptr};
// The wake pipe: a handler writes a byte, a wait polls the reading end, so
// a signal that comes just before the wait starts still ends it.
std::atomic<int> gWakeRead{-1};
std::atomic<int> gWakeWrite{-1};
struct sigaction gPreviousResizeAction {};

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};
constexpr int kSuspendSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
// The signals whose default action leaves the process running (ignore,
// continue) or that no handler can take. Every other signal the system
// has ends the process by default.
constexpr int kNotEnding[] = {SIGCHLD, SIGCONT, SIGURG, SIGWINCH, SIGKILL, SIGSTOP};

template <std::size_t N>
bool listed(const int (&list)[N], int signal) {
  return std::find(std::begin(list), std::end(list), signal) != std::end(list);
}
struct sigaction gPreviousCrashAction[std::size(kCrashSignals)];

static_assert(std::atomic<const EmergencyRestore*>::is_always_lock_free,
              "the restore pointer is read inside signal handlers");
static_assert(std::atomic<int>::is_always_lock_free,
              "the wake pipe is used inside signal handlers");

void wake() {
  const int fd = gWakeWrite.load();
  if (fd >= 0) (void)!::write(fd, "", 1);  // a full pipe wakes all the same
}

void makeWakePipe() {
  if (gWakeRead.load() >= 0) return;
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;  // waits then sleep to their deadline
  gWakeRead.store(ends[0]);
  gWakeWrite.store(ends[1]);
}

// Output stopped with Ctrl-S holds every write to the terminal, and a
// mode change that waits for the output to drain. A stop by the STOP
// character ends when IXON is turned off (then it is turned on again); a
// stop by tcflow ends with TCOON.
void letOutputFlow(int fd) {
  ::tcflow(fd, TCOON);
  termios modes{};
  if (::tcgetattr(fd, &modes) != 0 || (modes.c_iflag & IXON) == 0) return;
  termios withoutFlowControl = modes;
  withoutFlowControl.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (::tcsetattr(fd, TCSANOW, &withoutFlowControl) == 0) ::tcsetattr(fd, TCSANOW, &modes);
}

void restoreTerminalNow() {
  const EmergencyRestore* restore = gRestore.exchange(nullptr);
  if (restore == nullptr) return;
  const int fd = restore->fd;
  letOutputFlow(fd);
  // The bytes go without waiting, whatever the terminal does. The flags
  // belong to the open file the shell shares, so they are put back.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0) {
    for (std::size_t done = 0; done < restore->length;) {
      const ssize_t n = ::write(fd, restore->bytes + done, restore->length - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::fcntl(fd, F_SETFL, flags);
  }
  if (restore->haveModes) ::tcsetattr(fd, TCSANOW, &restore->modes);
}

void setAction(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // A handler that sets terminal modes from a background job must not be
  // stopped for it.
  sigaddset(&action.sa_mask, SIGTTOU);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read wakes up with EINTR
  sigaction(signal, &action, nullptr);
}

extern "C" void onStopSignal(int signal) {
  const int saved = errno;
  if (gStopSignal != 0) {
    // Asked twice: the program did not get round to stopping. End it now.
    restoreTerminalNow();
    setAction(signal, SIG_DFL);
    ::raise(signal);  // taken as soon as this handler returns
  } else {
    gStopSignal = signal;
    // The way out writes to the terminal and to standard error.
    if (const EmergencyRestore* restore = gRestore.load()) letOutputFlow(restore->fd);
    letOutputFlow(STDOUT_FILENO);
    letOutputFlow(STDERR_FILENO);
    wake();
  }
  errno = saved;
}

extern "C" void onSuspendSignal(int signal) {
  const int saved = errno;
  gSuspendSignal = signal;
  wake();
  errno = saved;
}

extern "C" void onResizeSignal(int signal, siginfo_t* info, void* context) {
  const int saved = errno;
  wake();
  const struct sigaction& previous = gPreviousResizeAction;
  if ((previous.sa_flags & SA_SIGINFO) != 0) {
    if (previous.sa_sigaction != nullptr) previous.sa_sigaction(signal, info, context);
  } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
  }
  errno = saved;
}

bool isOurResizeHandler(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == onResizeSignal;
}

extern "C" void onCrashSignal(int signal) {
  restoreTerminalNow();
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) sigaction(signal, &gPreviousCrashAction[i], nullptr);
  }
  // Pending until this handler returns; then the earlier action takes it.
  ::raise(signal);
}

}  // namespace

std::vector<int> stopSignals() {
  std::vector<int> signals;
  // The real-time range is known only at run time: the C library keeps a
  // few signals of it for itself.
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (signal > SIGSYS && signal < SIGRTMIN) continue;
    if (listed(kNotEnding, signal) || listed(kSuspendSignals, signal) ||
        listed(kCrashSignals, signal)) {
      continue;
    }
    signals.push_back(signal);
  }
  return signals;
}

void installStopHandlers() {
  makeWakePipe();
  for (int signal : stopSignals()) {
    // A signal the caller chose to ignore (nohup) stays ignored.
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) setAction(signal, onStopSignal);
  }
}

void noteHangUp() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != onStopSignal) return;
  if (gStopSignal == 0) {
    gStopSignal = SIGHUP;
    wake();
  }
}

bool stopRequested() { return gStopSignal != 0; }
int stopSignal() { return gStopSignal; }
void clearStop() { gStopSignal = 0; }

void endAs(int signal) {
  rlimit core{};
  if (::getrlimit(RLIMIT_CORE, &core) == 0) {
    core.rlim_cur = 0;
    ::setrlimit(RLIMIT_CORE, &core);
  }
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);  // a signal whose default does not end a process
}

void installSuspendHandler() {
  makeWakePipe();
  for (int signal : kSuspendSignals) setAction(signal, onSuspendSignal);
}
void removeSuspendHandler() {
  for (int signal : kSuspendSignals) setAction(signal, SIG_DFL);
}

bool takeSuspendRequest() {
  const int signal = gSuspendSignal;
  if (signal == 0) return false;
  gSuspendSignal = 0;
  gSuspendTaken = signal;
  return true;
}

void suspendNow() {
  const int signal = gSuspendTaken != 0 ? gSuspendTaken : SIGTSTP;
  gSuspendTaken = 0;
  removeSuspendHandler();
  // What came while the terminal was being given back (a background
  // job's mode change asks again) is this same suspend.
  gSuspendSignal = 0;
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);  // stops here until SIGCONT
  installSuspendHandler();
}

SuspendHeld::SuspendHeld() {
  sigset_t suspend;
  sigemptyset(&suspend);
  sigaddset(&suspend, SIGTSTP);
  sigprocmask(SIG_BLOCK, &suspend, &previous_);
}

SuspendHeld::~SuspendHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

void defaultActionsInChild() {
  for (int signal : stopSignals()) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) std::signal(signal, SIG_DFL);
  }
  for (int signal : kCrashSignals) std::signal(signal, SIG_DFL);
  std::signal(SIGWINCH, SIG_DFL);
  // The program serves a suspend; a closed connection is an error the
  // child handles.
  for (int signal : kSuspendSignals) std::signal(signal, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

void installResizeHandler() {
  makeWakePipe();
  struct sigaction current {};
  sigaction(SIGWINCH, nullptr, &current);
  if (isOurResizeHandler(current)) return;  // installed twice: keep the first earlier action
  gPreviousResizeAction = current;
  struct sigaction action {};
  action.sa_sigaction = onResizeSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGWINCH, &action, nullptr);
}

void removeResizeHandler() {
  struct sigaction current {};
  sigaction(SIGWINCH, nullptr, &current);
  if (isOurResizeHandler(current)) sigaction(SIGWINCH, &gPreviousResizeAction, nullptr);
}

namespace {

// One ppoll on the wake pipe and `fd`; no time-out when `timeout` is null.
WaitEnd waitWithTimeout(const timespec* timeout, int fd, short events) {
  if (stopRequested()) return WaitEnd::Signal;
  pollfd fds[2];
  nfds_t count = 0;
  const int wakeFd = gWakeRead.load();
  if (wakeFd >= 0) fds[count++] = pollfd{wakeFd, POLLIN, 0};
  const nfds_t fdAt = count;
  if (fd >= 0) fds[count++] = pollfd{fd, events, 0};

  const int ready = ::ppoll(fds, count, timeout, nullptr);
  const bool interrupted = ready < 0 && errno == EINTR;
  if (ready < 0 && !interrupted) return WaitEnd::Deadline;  // rather than have the caller spin
  if (interrupted || (wakeFd >= 0 && (fds[0].revents & POLLIN) != 0)) {
    // The bytes of the signals that woke this wait: one wait per wake.
    char sink[64];
    while (wakeFd >= 0 && ::read(wakeFd, sink, sizeof sink) > 0) {
    }
    return WaitEnd::Signal;
  }
  if (stopRequested()) return WaitEnd::Signal;
  if (fd >= 0 && fds[fdAt].revents != 0) return WaitEnd::Ready;
  return WaitEnd::Deadline;
}

}  // namespace

WaitEnd waitUntil(std::chrono::steady_clock::time_point deadline, int fd, short events) {
  const auto left = deadline - std::chrono::steady_clock::now();
  const long long ns =
      left.count() > 0 ? std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() : 0;
  const timespec timeout{static_cast<time_t>(ns / 1'000'000'000),
                         static_cast<long>(ns % 1'000'000'000)};
  return waitWithTimeout(&timeout, fd, events);
}

WaitEnd waitForever(int fd, short events) { return waitWithTimeout(nullptr, fd, events); }

void setEmergencyRestore(const EmergencyRestore* restore) { gRestore.store(restore); }

void installCrashHandlers() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    struct sigaction action {};
    action.sa_handler = onCrashSignal;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTTOU);
    action.sa_flags = 0;
    struct sigaction previous {};
    sigaction(kCrashSignals[i], &action, &previous);
    // Installed twice (a second terminal in one process): keep the first
    // earlier action, not our own handler.
    if (previous.sa_handler != onCrashSignal) gPreviousCrashAction[i] = previous;
  }
}

}  // namespace chargen::signals
