// Putting the terminal back from inside a signal handler, for a crash and
// for a signal that insists: a few bytes written and the saved modes set,
// both safe in a handler, and output stopped with Ctrl-S let flow.
#pragma once

#include <termios.h>

#include <cstddef>

namespace chargen::signals {

// What a signal handler may do to put the terminal back.
struct EmergencyRestore {
  int fd = -1;
  termios modes{};
  bool haveModes = false;
  char bytes[256] = {};
  std::size_t length = 0;
};

// The restore used by crash and insisting signals; nullptr for none.
// It never waits on the terminal: output stopped with Ctrl-S is let flow,
// the bytes are written without blocking (what does not fit is dropped)
// and the modes are set at once, not after the output has drained.
// The object must outlive its registration.
void setEmergencyRestore(const EmergencyRestore* restore);
// Safe in a signal handler: the registered restore, once.
void restoreTerminalNow();
// Safe in a signal handler: writes what the file takes at once, and drops
// the rest.
void writeWithoutWaiting(int fd, const char* bytes, std::size_t length);
// Safe in a signal handler: lets output stopped with Ctrl-S flow again on
// the registered terminal, standard output and standard error, where the
// way out writes.
void letOutputFlowForTheWayOut();

}  // namespace chargen::signals
