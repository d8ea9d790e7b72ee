// The program's signal handlers. Signals that ask the program to stop
// only set a flag here; the input loop and the pause see it and end the
// program through the normal path, so the terminal is always restored. A
// suspend request (SIGTSTP) is a second flag, served by the terminal
// backend. Every handler here also wakes a sleeping wait (wake_pipe.h).
// The flags, the wake pipe and the emergency restore are the one piece of
// process-wide state: a signal handler can reach nothing else.
#pragma once

#include <signal.h>

namespace chargen::signals {

// Installs the stop handler for each of stopSignals(). The first one also lets
// output that was stopped (Ctrl-S) flow again on the program's terminal,
// standard output and standard error: the way out writes there.
// A second stop signal while the first is still unserved restores the
// terminal at once and ends the program, so that a person can always
// interrupt a stuck program (Ctrl-C twice, SIGTERM twice). Hang-ups are
// the exception: a closed window sends several (the shell passes its own
// on, the kernel sends one), and they are one hang-up. Whatever comes, the
// way out is bounded: when the program has not ended 10 s after the first
// stop signal, its own alarm restores the terminal and ends it. A signal
// that was ignored when the program started stays ignored. The crash
// handlers come with them (installCrashHandlers).
void installStopHandlers();
// The program's terminal has hung up without a SIGHUP reaching the
// program (the kernel tells only the session's leader): asks to stop as
// SIGHUP would have, unless SIGHUP is ignored (nohup) or a stop was
// already asked for.
void noteHangUp();
// Bounds a way out that no stop signal began (the menu's exit, the end of
// the input) as a signalled one is bounded: should the program not have
// ended within the same limit from now, as when standard error never
// drains, its alarm restores the terminal and ends it with `status`. A
// stop signal that comes meanwhile bounds it from then on. Called again,
// it only changes the status.
void boundTheWayOut(int status);
bool stopRequested();
int stopSignal();  // the signal that asked, 0 when none
void clearStop();  // forgets an earlier request (a fresh start in tests)
// Ends the process as `signal` would have (the exit status a shell sees),
// once the program has tidied up after it. No core file: it would show
// the tidy end, not the moment the signal came.
[[noreturn]] void endAs(int signal);

// SIGTSTP, SIGTTIN and SIGTTOU set a flag that the terminal backend takes
// and serves: it gives the terminal back, stops, and draws again.
void installSuspendHandler();
void removeSuspendHandler();  // back to the default actions
bool takeSuspendRequest();
// Stops the process with the default action of the signal taken last
// (SIGTSTP when none was); returns when it continues, with the flag
// handlers back in place. A request that came since it was taken is
// this same stop.
void suspendNow();

// SIGWINCH wakes a wait, so that the terminal follows a new size during a
// pause; the action there before still runs. Removing puts
// that action back.
void installResizeHandler();
void removeResizeHandler();

// SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP of a fault
// (raised by the kernel, or by abort in the program): restore the
// terminal (emergency_restore.h), then hand the signal on to the action
// that was there before (the default: a core). The same signals sent by
// another process (kill, sigqueue) are no fault: they ask the program to
// stop, as the stop signals do.
void installCrashHandlers();

}  // namespace chargen::signals
