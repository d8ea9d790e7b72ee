// The wake pipe: a signal handler writes a byte, a wait polls the reading
// end, so that a signal that comes just before a wait starts still ends
// it, and a wait never has to look at the signal flags in slices.
#pragma once

namespace chargen::signals {

// Made once, by the first handler installed; a program without one has
// waits that sleep to their deadline.
void makeWakePipe();
// Safe in a signal handler: a byte into the pipe (a full pipe wakes all
// the same).
void wake();
// The reading end for a wait's poll, -1 when there is none.
int wakeReadEnd();
// Takes the bytes of the signals that woke a wait: one wait per wake.
void takeWakes();

}  // namespace chargen::signals
