#include "platform/system/signals.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>

#include "platform/system/emergency_restore.h"
#include "platform/system/held_signals.h"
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
// SIGALRM was ignored when the program started: it stays so, though the
// handler is in place for the way out's own alarm.
volatile std::sig_atomic_t gAlarmIgnored = 0;
// How long the way out may take once a stop was asked for: the recovery,
// the restore and the lines on standard error take far less.
constexpr unsigned kWayOutSeconds = 10;
// A way out without a stop signal is bounded too: 1 plus the status it
// ends with, 0 while it is not.
volatile std::sig_atomic_t gWayOutStatus = 0;

// Asks the program to stop, and bounds the way out: should it not have
// ended when the alarm comes, the alarm ends it.
void requestStop(int signal) {
  gStopSignal = signal;
  ::alarm(kWayOutSeconds);
  letOutputFlowForTheWayOut();  // the way out writes to the terminal and standard error
  wake();
}

// Sent with kill or sigqueue by another process, rather than raised by
// the kernel for a fault of this one (or by abort in it).
bool sentByAnotherProcess(const siginfo_t* info) {
  return info != nullptr &&
         (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL) &&
         info->si_pid != ::getpid();
}

// The line that says the way out took too long, for the signal that
// asked; built and written in a handler, and never waited on.
void sayTheWayOutTookTooLong(int signal) {
  constexpr char kLine[] = "chargen: the way out took too long; the program ends now (signal ";
  char line[sizeof kLine + 16];
  std::size_t length = sizeof kLine - 1;
  for (std::size_t i = 0; i < length; ++i) line[i] = kLine[i];
  char digits[12];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + signal % 10);
    signal /= 10;
  } while (signal > 0 && count < sizeof digits);
  while (count > 0) line[length++] = digits[--count];
  line[length++] = ')';
  line[length++] = '.';
  line[length++] = '\n';
  writeWithoutWaiting(STDERR_FILENO, line, length);
}

extern "C" void onStopSignal(int signal, siginfo_t* info, void*) {
  const int saved = errno;
  if (signal == SIGALRM && info != nullptr && info->si_code == SI_KERNEL && gStopSignal != 0) {
    // The way out's own alarm: it has not ended in time. End it now, as
    // the signal that asked would have.
    restoreTerminalNow();
    sayTheWayOutTookTooLong(gStopSignal);
    endAs(gStopSignal);
  }
  if (signal == SIGALRM && info != nullptr && info->si_code == SI_KERNEL && gWayOutStatus != 0) {
    // The same for a way out that no signal began.
    restoreTerminalNow();
    constexpr char kLine[] = "chargen: the way out took too long; the program ends now.\n";
    writeWithoutWaiting(STDERR_FILENO, kLine, sizeof kLine - 1);
    std::_Exit(gWayOutStatus - 1);
  }
  if (signal == SIGALRM && gAlarmIgnored) {
    errno = saved;  // the caller had it ignored; the handler is there for the alarm above
    return;
  }
  if (gStopSignal == 0) {
    requestStop(signal);
  } else if (signal != SIGHUP && gStopSignal != SIGHUP) {
    // Asked twice: a person insists, as the program did not get round to
    // stopping. End it now. A hang-up is never insisting: the shell
    // passes its own on and the kernel sends one, both for one closed
    // window, with nobody left to insist.
    restoreTerminalNow();
    setAction(signal, plainAction(SIG_DFL));
    ::raise(signal);  // taken as soon as this handler returns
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

extern "C" void onCrashSignal(int signal, siginfo_t* info, void* context) {
  if (sentByAnotherProcess(info)) {
    // No fault here: a process asks the program to stop, as with SIGTERM.
    onStopSignal(signal, info, context);
    return;
  }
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
  installCrashHandlers();  // a crash signal sent by another process asks to stop too
  // One call a signal: the handler goes in, and a signal the caller chose
  // to ignore (nohup) is ignored again. Held meanwhile, none comes between
  // the two; one that came is dropped with the ignoring.
  const Held held(endingSignals());
  for (int signal : stopSignals()) {
    const struct sigaction previous = setAction(signal, handlerAction(onStopSignal));
    if (!isIgnored(previous)) continue;
    if (signal == SIGALRM) {
      gAlarmIgnored = 1;  // the handler stays, for the way out's own alarm
    } else {
      setAction(signal, previous);
    }
  }
}

void noteHangUp() {
  if (!isHandler(currentAction(SIGHUP), onStopSignal)) return;
  if (gStopSignal == 0) requestStop(SIGHUP);
}

void boundTheWayOut(int status) {
  if (gStopSignal != 0) return;  // bounded since the signal came
  const bool first = gWayOutStatus == 0;
  gWayOutStatus = status + 1;
  if (first) ::alarm(kWayOutSeconds);
}

bool stopRequested() { return gStopSignal != 0; }
int stopSignal() { return gStopSignal; }
void clearStop() {
  ::alarm(0);
  gStopSignal = 0;
  gWayOutStatus = 0;
}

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
