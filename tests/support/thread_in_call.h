// Lets a test signal a thread while it sleeps in a given system call, so
// that the signal is known to interrupt that call rather than come before
// it.
#pragma once

#include <sys/types.h>

#include <initializer_list>

namespace chargen::testing {

// Waits until thread `tid` of this process is inside one of the system
// calls `numbers` (SYS_read, SYS_ppoll, ...), looking every millisecond;
// false when it is not there within a bound that only catches a hang.
bool waitUntilInSystemCall(pid_t tid, std::initializer_list<long> numbers);
// The calls a thread may sleep in while it waits for a time or a signal.
std::initializer_list<long> sleepingCalls();

}  // namespace chargen::testing
