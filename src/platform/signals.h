// Signals that ask the program to stop (SIGINT, SIGTERM, SIGHUP) only set a
// flag here; the input loop and the pause see it and end the program
// through the normal path, so the terminal is always restored. A suspend
// request (SIGTSTP) is a second flag, served by the terminal backend. The
// flags and the emergency restore are the one piece of process-wide state:
// a signal handler can reach nothing else.
#pragma once

#include <termios.h>

#include <cstddef>

namespace chargen::signals {

// A second stop signal while the first is still unserved restores the
// terminal at once and ends the program, so a stuck program can always be
// interrupted. A signal that was ignored when the program started stays
// ignored.
void installStopHandlers();
bool stopRequested();
int stopSignal();  // the signal that asked, 0 when none
void clearStop();  // forgets an earlier request (a fresh start in tests)

// SIGTSTP sets a flag that the terminal backend takes and serves.
void installSuspendHandler();
void removeSuspendHandler();  // back to the default action
bool takeSuspendRequest();
// Stops the process with the default action of SIGTSTP; returns when it
// continues, with the flag handler back in place.
void suspendNow();

// What a signal handler may do to put the terminal back: write a few bytes
// and set the saved modes, both async-signal-safe.
struct EmergencyRestore {
  int fd = -1;
  termios modes{};
  bool haveModes = false;
  char bytes[256] = {};
  std::size_t length = 0;
};

// The restore used by crash and repeated stop signals; nullptr for none.
// The object must outlive its registration.
void setEmergencyRestore(const EmergencyRestore* restore);
// SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL: restore the terminal, then hand
// the signal on to the action that was there before (the default: a core).
void installCrashHandlers();

}  // namespace chargen::signals
