#include "platform/signals.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace chargen::signals {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;
volatile std::sig_atomic_t gSuspendRequested = 0;
std::atomic<const EmergencyRestore*> gRestore{nullptr};

constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
struct sigaction gPreviousCrashAction[sizeof kCrashSignals / sizeof kCrashSignals[0]];

static_assert(std::atomic<const EmergencyRestore*>::is_always_lock_free,
              "the restore pointer is read inside signal handlers");

void restoreTerminalNow() {
  const EmergencyRestore* restore = gRestore.exchange(nullptr);
  if (restore == nullptr) return;
  for (std::size_t done = 0; done < restore->length;) {
    const ssize_t n = ::write(restore->fd, restore->bytes + done, restore->length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (restore->haveModes) ::tcsetattr(restore->fd, TCSADRAIN, &restore->modes);
}

void setAction(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read wakes up with EINTR
  sigaction(signal, &action, nullptr);
}

extern "C" void onStopSignal(int signal) {
  if (gStopSignal != 0) {
    // Asked twice: the program did not get round to stopping. End it now.
    const int saved = errno;
    restoreTerminalNow();
    setAction(signal, SIG_DFL);
    ::raise(signal);
    errno = saved;
    return;
  }
  gStopSignal = signal;
}

extern "C" void onSuspendSignal(int) { gSuspendRequested = 1; }

extern "C" void onCrashSignal(int signal) {
  restoreTerminalNow();
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) sigaction(signal, &gPreviousCrashAction[i], nullptr);
  }
  // Pending until this handler returns; then the earlier action takes it.
  ::raise(signal);
}

}  // namespace

void installStopHandlers() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the caller chose to ignore (nohup) stays ignored.
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    if (current.sa_handler != SIG_IGN) setAction(signal, onStopSignal);
  }
}

bool stopRequested() { return gStopSignal != 0; }
int stopSignal() { return gStopSignal; }
void clearStop() { gStopSignal = 0; }

void installSuspendHandler() { setAction(SIGTSTP, onSuspendSignal); }
void removeSuspendHandler() { setAction(SIGTSTP, SIG_DFL); }

bool takeSuspendRequest() {
  if (gSuspendRequested == 0) return false;
  gSuspendRequested = 0;
  return true;
}

void suspendNow() {
  setAction(SIGTSTP, SIG_DFL);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  installSuspendHandler();
}

void setEmergencyRestore(const EmergencyRestore* restore) { gRestore.store(restore); }

void installCrashHandlers() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    struct sigaction action {};
    action.sa_handler = onCrashSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    struct sigaction previous {};
    sigaction(kCrashSignals[i], &action, &previous);
    // Installed twice (a second terminal in one process): keep the first
    // earlier action, not our own handler.
    if (previous.sa_handler != onCrashSignal) gPreviousCrashAction[i] = previous;
  }
}

}  // namespace chargen::signals
