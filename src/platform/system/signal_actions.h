// What each signal does. Every action the program sets goes through
// setAction, its handlers' and the default and ignoring ones alike, so
// that every handler runs with the same flags and mask; and the lists of
// the signals by what their default action does.
#pragma once

#include <signal.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace chargen::signals {

// A handler, given what the system tells of the signal (who sent it).
using Handler = void (*)(int signal, siginfo_t* info, void* context);

// The action now in place for the signal.
struct sigaction currentAction(int signal);
// Puts the action in place for the signal; returns the one it replaces.
// Safe in a signal handler.
struct sigaction setAction(int signal, const struct sigaction& action);
// Running the handler. No SA_RESTART: a blocked call wakes up with EINTR.
// SIGTTOU waits while it runs: a handler that sets the terminal's modes
// from a background job must not be stopped for it.
struct sigaction handlerAction(Handler handler);
// SIG_DFL or SIG_IGN.
struct sigaction plainAction(void (*disposition)(int));
bool isHandler(const struct sigaction& action, Handler handler);
bool isIgnored(const struct sigaction& action);

// SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP: what the kernel sends
// for an instruction that faults, at once, whatever is held.
inline constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};
// The signals of a crash: a fault's, and SIGABRT of abort.
inline constexpr std::array<int, std::size(kFaultSignals) + 1> kCrashSignals = [] {
  std::array<int, std::size(kFaultSignals) + 1> crashes{};
  std::ranges::copy(kFaultSignals, crashes.begin());
  crashes.back() = SIGABRT;
  return crashes;
}();
// The requests to suspend, served by the terminal backend.
inline constexpr int kSuspendSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};
bool isCrashSignal(int signal);

// Every signal the system has whose default action ends the process,
// other than the crash signals (and SIGKILL, which cannot be caught):
// SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGSTKFLT, ... and every
// real-time signal, SIGRTMIN to SIGRTMAX as the C library leaves them to
// programs.
std::vector<int> stopSignals();

// In a child process that shares nothing of the program's signal work:
// every stop and crash signal back to its default action (one the program
// was started ignoring stays ignored), the suspend signals and SIGPIPE
// ignored (a suspend is the program's to serve; a closed connection is an
// error the child handles).
void defaultActionsInChild();

}  // namespace chargen::signals
