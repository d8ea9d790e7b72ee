#include "platform/system/signals.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>

#include "platform/system/emergency_restore.h"
#include "platform/system/signal_actions.h"
#include "platform/system/wake_pipe.h"

namespace chargen::signals {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;
// The suspend signal that asked (SIGTSTP, SIGTTIN or SIGTTOU), 0 when none.
volatile std::sig_atomic_t gSuspendSignal = 0;
int gSuspendTaken = 0;  // the request being served, outside any handler
struct sigaction gPreviousResizeAction {};
struct sigaction gPreviousCrashAction[std::size(kCrashSignals)];

extern "C" void onStopSignal(int signal, siginfo_t*, void*) {
  const int saved = errno;
  if (gStopSignal != 0) {
    // Asked twice: the program did not get round to stopping. End it now.
    restoreTerminalNow();
    setAction(signal, plainAction(SIG_DFL));
    ::raise(signal);  // taken as soon as this handler returns
  } else {
    gStopSignal = signal;
    letOutputFlowForTheWayOut();  // the way out writes to the terminal and standard error
    wake();
  }
  errno = saved;
}

extern "C" void onSuspendSignal(int signal, siginfo_t*, void*) {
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

extern "C" void onCrashSignal(int signal, siginfo_t*, void*) {
  restoreTerminalNow();
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal) setAction(signal, gPreviousCrashAction[i]);
  }
  // Pending until this handler returns; then the earlier action takes it.
  ::raise(signal);
}

}  // namespace

void installStopHandlers() {
  makeWakePipe();
  for (int signal : stopSignals()) {
    // A signal the caller chose to ignore (nohup) stays ignored.
    if (!isIgnored(currentAction(signal))) setAction(signal, handlerAction(onStopSignal));
  }
}

void noteHangUp() {
  if (!isHandler(currentAction(SIGHUP), onStopSignal)) return;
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
  setAction(signal, plainAction(SIG_DFL));
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  std::_Exit(128 + signal);  // a signal whose default does not end a process
}

void installSuspendHandler() {
  makeWakePipe();
  for (int signal : kSuspendSignals) setAction(signal, handlerAction(onSuspendSignal));
}
void removeSuspendHandler() {
  for (int signal : kSuspendSignals) setAction(signal, plainAction(SIG_DFL));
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

void installResizeHandler() {
  makeWakePipe();
  const struct sigaction current = currentAction(SIGWINCH);
  if (isHandler(current, onResizeSignal)) return;  // installed twice: keep the first earlier action
  gPreviousResizeAction = current;
  setAction(SIGWINCH, handlerAction(onResizeSignal));
}

void removeResizeHandler() {
  if (isHandler(currentAction(SIGWINCH), onResizeSignal)) {
    setAction(SIGWINCH, gPreviousResizeAction);
  }
}

void installCrashHandlers() {
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    const struct sigaction previous = setAction(kCrashSignals[i], handlerAction(onCrashSignal));
    // Installed twice (a second terminal in one process): keep the first
    // earlier action, not our own handler.
    if (!isHandler(previous, onCrashSignal)) gPreviousCrashAction[i] = previous;
  }
}

}  // namespace chargen::signals
