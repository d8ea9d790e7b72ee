/*
 * Takes process figures from /proc and wait4, and opens a terminal pair for drawing. Callers
 * repeat waitTraced until it returns true: the exit stop fills in the peak, the final wait the
 * usage for cpuMsOf. PseudoTerminal stands apart, with drain reading what its slave streams sent.
 */
#include "measure.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace chargen::bench {

long statusFigure(pid_t pid, const char* format, long missing) {
  std::FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
  if (status == nullptr) return missing;
  char line[256];
  long figure = missing;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    // A line with another label converts nothing, so figure stays `missing`.
    if (std::sscanf(line, format, &figure) == 1) break;
  }
  std::fclose(status);
  return figure;
}

double cpuMsOf(const rusage& usage) {
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

bool waitTraced(pid_t child, bool block, int& status, rusage& usage, long& peakKiB) {
  const pid_t got = wait4(child, &status, block ? 0 : WNOHANG, &usage);
  if (got == child && WIFSTOPPED(status)) {
    int pass = 0;
    // At this stop the child still has its memory, so VmHWM can be read.
    if ((status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peakKiB = peakKiBOf(child);
    } else {
      pass = WSTOPSIG(status);  // a signal for the program: hand it on
    }
    ptrace(PTRACE_CONT, child, nullptr, pass);
    return false;
  }
  // WNOHANG gives 0 while the child runs; an error also ends the caller's loop.
  return got == child || got < 0;
}

PseudoTerminal::PseudoTerminal() {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
  // Without O_NONBLOCK, drain would hang once the output is used up.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  in = fdopen(dup(slave), "r");
  // Each stream owns a duplicate, so fclose leaves slave open.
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

}  // namespace chargen::bench
