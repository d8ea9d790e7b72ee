/*
 * Runs programs as child processes, on pipes or on a pseudo-terminal, and gathers their time,
 * memory and output. Both launchers fork a child that blocks on a one-byte pipe while the parent
 * attaches ptrace, then write the byte that lets it exec, so tracing is in place before the
 * program starts. On pipes, one loop alternates between draining output and waitTraced, which
 * reads the peak from /proc at the exit stop, before the process is gone. The terminal launcher
 * returns the live child, leaving the waiting and closing to its caller.
 */
#include "measure.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace chargen::bench {

namespace {

std::string procPath(pid_t pid, const char* file) {
  return "/proc/" + std::to_string(pid) + "/" + file;
}

}  // namespace

// Tries the format on one line after another and stops at the first match. A line that doesn't
// match leaves the figure untouched, so the fallback survives to the end.
long procFigure(pid_t pid, const char* file, const char* format, long missing) {
  std::FILE* status = std::fopen(procPath(pid, file).c_str(), "r");
  if (status == nullptr) return missing;
  char line[256];
  long figure = missing;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, format, &figure) == 1) break;
  }
  std::fclose(status);
  return figure;
}

char processState(pid_t pid) {
  std::FILE* stat = std::fopen(procPath(pid, "stat").c_str(), "r");
  if (stat == nullptr) return '?';
  char line[1024];
  const bool got = std::fgets(line, sizeof line, stat) != nullptr;
  std::fclose(stat);
  // The state follows the command's name in brackets, which may hold anything.
  const char* end = got ? std::strrchr(line, ')') : nullptr;
  // Searching for the last bracket copes with names that contain one: "7 (a) b) S 1" gives 'S'.
  return end != nullptr && end[1] == ' ' && end[2] != '\0' ? end[2] : '?';
}

double cpuMsSoFar(pid_t pid) {
  std::FILE* schedstat = std::fopen(procPath(pid, "schedstat").c_str(), "r");
  if (schedstat == nullptr) return -1;
  unsigned long long ns = 0;
  const bool got = std::fscanf(schedstat, "%llu", &ns) == 1;
  std::fclose(schedstat);
  return got ? static_cast<double>(ns) / 1e6 : -1;
}

// For example, 1 s 200000 us of user time and 0 s 900000 us of system time give 1000 + 1100 = 2100
// ms.
double cpuMsOf(const rusage& usage) {
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

bool waitTraced(pid_t child, bool block, int& status, rusage& usage, long& peakKiB) {
  const pid_t got = wait4(child, &status, block ? 0 : WNOHANG, &usage);
  if (got == child && WIFSTOPPED(status)) {
    int pass = 0;
    // The ptrace event sits above the stop signal in the status, so an ordinary SIGTRAP doesn't
    // match and is delivered to the program instead.
    if ((status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peakKiB = peakKiBOf(child);
    } else {
      pass = WSTOPSIG(status);  // a signal for the program: hand it on
    }
    // The child stays stopped until this call; a signal of 0 resumes it without delivering one.
    ptrace(PTRACE_CONT, child, nullptr, pass);
    return false;
  }
  // A non-blocking wait with nothing to report returns 0 and so counts as still running, while a
  // failed wait counts as ended, so that a caller's loop can't spin forever.
  return got == child || got < 0;
}

namespace {

// The pointers borrow the strings of argv, which must outlive the call. If exec fails, _exit
// leaves without flushing stdio buffers copied from the parent.
[[noreturn]] void execArgv(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

}  // namespace

RunFigures runProgram(const std::vector<std::string>& argv, const std::string& input) {
  int go[2];
  int out[2];
  if (pipe(go) != 0 || pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(go[1]);
    close(out[0]);
    char ready = 0;
    // Blocks until the parent's byte arrives; end of file, when the parent closes its end without
    // writing, gives status 125.
    if (read(go[0], &ready, 1) != 1) _exit(125);
    const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    const int null = open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execArgv(argv);
  }
  close(go[0]);
  // While the parent held this write end, the read below could never see end of file.
  close(out[1]);
  const bool traced = ptrace(PTRACE_SEIZE, child, nullptr, PTRACE_O_TRACEEXIT) == 0;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  if (write(go[1], "g", 1) != 1) return {};
  close(go[1]);

  RunFigures figures;
  figures.outputHash = 14695981039346656037ULL;
  int status = 0;
  rusage usage{};
  bool closed = false;
  for (;;) {
    pollfd output{out[0], POLLIN, 0};
    // The 1 ms limit lets the loop get back to waitTraced even when the program is silent, since a
    // child in its exit stop must be resumed from there.
    if (!closed && poll(&output, 1, 1) > 0) {
      char buffer[65536];
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) {
        closed = true;
      } else {
        figures.outputBytes += static_cast<std::size_t>(n);
        for (ssize_t i = 0; i < n; ++i) {
          figures.outputHash =
              (figures.outputHash ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ULL;
        }
      }
    }
    if (waitTraced(child, closed || !traced, status, usage, figures.peakKiB)) break;
  }
  figures.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  figures.cpuMs = cpuMsOf(usage);
  if (!traced) figures.peakKiB = usage.ru_maxrss;  // an upper bound
  figures.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  close(out[0]);
  return figures;
}

void execProgram(const std::vector<std::string>& argv, const std::string& directory) {
  setenv("TERM", kTerminalType, 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("LINES");
  unsetenv("COLUMNS");
  unsetenv("NO_COLOR");
  // The directory changes before the exec, so a relative program path is resolved from the new
  // one.
  if (chdir(directory.c_str()) != 0) _exit(126);
  execArgv(argv);
}

TerminalChild startOnTerminal(const std::vector<std::string>& argv, const std::string& directory,
                              bool traceExit) {
  TerminalChild child;
  int go[2];
  if (pipe(go) != 0) return child;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  child.pid = forkpty(&child.master, nullptr, nullptr, &size);
  if (child.pid == 0) {
    close(go[1]);
    char ready = 0;
    if (read(go[0], &ready, 1) != 1) _exit(125);
    close(go[0]);
    execProgram(argv, directory);
  }
  close(go[0]);
  if (child.pid > 0) {
    child.traced = traceExit && ptrace(PTRACE_SEIZE, child.pid, nullptr, PTRACE_O_TRACEEXIT) == 0;
    // The child is still waiting for its byte here, so this is the peak before the exec replaces
    // its memory.
    child.forkedPeakKiB = peakKiBOf(child.pid);
    child.released = std::chrono::steady_clock::now();
    if (write(go[1], "g", 1) != 1) {
      kill(child.pid, SIGKILL);
      waitpid(child.pid, nullptr, 0);
      close(child.master);
      child = TerminalChild{};
    }
  }
  close(go[1]);
  return child;
}

PseudoTerminal::PseudoTerminal() {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
  // Without this, drain would block once the pending output had been read, instead of returning.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  in = fdopen(dup(slave), "r");
  // Each stream owns its own duplicate, so closing the streams and then the slave closes no
  // descriptor twice.
  out = fdopen(dup(slave), "w");
}

PseudoTerminal::~PseudoTerminal() {
  if (in != nullptr) std::fclose(in);
  if (out != nullptr) std::fclose(out);
  if (slave >= 0) close(slave);
  if (master >= 0) close(master);
}

std::string PseudoTerminal::drain() const {
  std::string sent;
  char buffer[8192];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
    sent.append(buffer, static_cast<std::size_t>(n));
  return sent;
}

void printRunSeries(const char* name, const RunSeries& s) {
  std::printf("%-34s wall %7.2f ms   CPU %7.2f ms   peak memory %5.0f KiB   %6zu bytes%s\n", name,
              median(s.wall), median(s.cpu), median(s.peak), s.bytes,
              s.failures != 0 ? "   (FAILED RUNS)" : "");
}

}  // namespace chargen::bench
