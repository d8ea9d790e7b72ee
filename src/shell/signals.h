// Signals that ask the program to stop (SIGINT, SIGTERM, SIGHUP) only set a
// flag here; the input loop and the pause see it and end the program
// through the normal path, so the terminal is always restored. The flag is
// the one piece of process-wide state: a signal handler can reach nothing else.
#pragma once

namespace chargen::signals {

void installStopHandlers();
bool stopRequested();
int stopSignal();  // the signal that asked, 0 when none

}  // namespace chargen::signals
