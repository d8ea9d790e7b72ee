// What the benches share when they measure a process: figures from
// /proc/PID, CPU time, medians, a traced child's exit, a whole run of a
// program on pipes, the program started on an 80x25 pseudo-terminal, and
// such a terminal for drawing in this process.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace chargen::bench {

// The terminal type the program is run with and drawn for.
inline constexpr const char* kTerminalType = "xterm-256color";

// The figure on the line of /proc/PID/`file` that `format` (an sscanf
// format with one %ld) reads, or `missing` when there is none.
long procFigure(pid_t pid, const char* file, const char* format, long missing);
inline long statusFigure(pid_t pid, const char* format, long missing) {
  return procFigure(pid, "status", format, missing);
}

// The peak resident set (VmHWM) of a process that is still there.
inline long peakKiBOf(pid_t pid) { return statusFigure(pid, "VmHWM: %ld kB", 0); }

// Its resident set now (VmRSS).
inline long residentKiBOf(pid_t pid) { return statusFigure(pid, "VmRSS: %ld kB", 0); }

// The bytes its read calls have returned so far (rchar), -1 when unknown.
inline long bytesReadBy(pid_t pid) { return procFigure(pid, "io", "rchar: %ld", -1); }

// The letter of its state in /proc/PID/stat (S: asleep in a call), '?'
// when it is gone.
char processState(pid_t pid);

// The CPU time its main thread has run so far, from the scheduler's
// count in nanoseconds; -1 when unknown.
double cpuMsSoFar(pid_t pid);

// User + system time.
double cpuMsOf(const rusage& usage);

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? T{} : values[values.size() / 2];
}

// One wait on a child traced for its exit alone (PTRACE_O_TRACEEXIT),
// blocking or not: at the exit stop its peak memory goes into `peakKiB`,
// any other stop's signal is handed on. True once the child has ended.
bool waitTraced(pid_t child, bool block, int& status, rusage& usage, long& peakKiB);

// The figures of one run of a program.
struct RunFigures {
  double wallMs = 0;
  double cpuMs = 0;  // user + system, with the children it waited for
  long peakKiB = 0;  // VmHWM at the exit
  std::size_t outputBytes = 0;
  std::uint64_t outputHash = 0;  // FNV-1a of the output: equal runs write equal bytes
  bool ok = false;               // ended with status 0
};

// Runs the program `argv` (a path first) with its standard input from the
// file `input` (or /dev/null), its output drained through a pipe and its
// errors to /dev/null; traced for its exit alone, where VmHWM is read (the
// kernel's ru_maxrss would count the forked copy of this bench as well).
RunFigures runProgram(const std::vector<std::string>& argv, const std::string& input);

// Runs `argv` (a path first) in this process, as the benches run a
// program: in `directory`, with TERM=kTerminalType and LANG=C.UTF-8, and
// no LINES, COLUMNS or NO_COLOR from the bench's own environment. For a
// freshly forked child; it ends with status 126 or 127 if that fails.
[[noreturn]] void execProgram(const std::vector<std::string>& argv, const std::string& directory);

// A program forked onto a fresh 80x25 pseudo-terminal of its own (its
// controlling terminal), read and written through `master`.
struct TerminalChild {
  pid_t pid = -1;
  int master = -1;
  bool traced = false;  // for its exit alone: see waitTraced
  // The peak of the forked copy of the bench before its exec, which the
  // kernel's ru_maxrss for the child counts as well.
  long forkedPeakKiB = 0;
  std::chrono::steady_clock::time_point released;  // when it was let go into execProgram
};

// Forks `argv` as execProgram runs it on a fresh pseudo-terminal. The
// child is held before its exec until it is traced for its exit (when
// `traceExit`), so that nothing of it escapes the trace.
TerminalChild startOnTerminal(const std::vector<std::string>& argv, const std::string& directory,
                              bool traceExit);

// A fresh 80x25 pseudo-terminal, its master side non-blocking, its slave
// side open as streams for a curses screen.
class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool ok() const { return in != nullptr && out != nullptr; }
  // All the bytes sent to the terminal so far.
  std::string drain() const;

  int master = -1;
  int slave = -1;
  std::FILE* in = nullptr;
  std::FILE* out = nullptr;
};

// The runs of one program, printed as their medians.
struct RunSeries {
  std::vector<double> wall, cpu, peak;
  std::size_t bytes = 0;
  int failures = 0;
  void add(const RunFigures& f) {
    if (!f.ok) ++failures;
    wall.push_back(f.wallMs);
    cpu.push_back(f.cpuMs);
    peak.push_back(static_cast<double>(f.peakKiB));
    bytes = f.outputBytes;
  }
};

void printRunSeries(const char* name, const RunSeries& s);

}  // namespace chargen::bench
