// The sheet export's cost: each format of --sheet written for the golden
// THIEF with goods (tests/files/golden/TRADER.HRO), as a whole command
// (chargen checks the command line and executes the export program in its
// place): wall time, CPU time and peak memory; and the export program run
// directly, which leaves out what the game's own start-up costs.
// Usage: export_sheet [runs [build folder]]   (build/bench/export_sheet; the
// programs are build/chargen and build/chargen-export unless given; an
// older build without the export program gives the text line alone)
#include <fcntl.h>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"

namespace {

using namespace chargen::bench;
using Clock = std::chrono::steady_clock;

struct RunFigures {
  double wallMs = 0;
  double cpuMs = 0;  // user + system, with the children it waited for
  long peakKiB = 0;  // VmHWM at the exit
  std::size_t outputBytes = 0;
  bool ok = false;
};

// Runs the program with its standard input from `input` (or /dev/null) and
// its output drained; traced for its exit alone, where VmHWM is read (the
// kernel's ru_maxrss would count the forked copy of this bench as well).
RunFigures run(const std::vector<std::string>& argv, const std::string& input) {
  int go[2];
  int out[2];
  if (pipe(go) != 0 || pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(go[1]);
    close(out[0]);
    char ready = 0;
    if (read(go[0], &ready, 1) != 1) _exit(125);
    const int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    const int null = open("/dev/null", O_WRONLY);
    if (in < 0 || null < 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(go[0]);
  close(out[1]);
  const bool traced = ptrace(PTRACE_SEIZE, child, nullptr, PTRACE_O_TRACEEXIT) == 0;
  const Clock::time_point start = Clock::now();
  if (write(go[1], "g", 1) != 1) return {};
  close(go[1]);

  RunFigures figures;
  int status = 0;
  rusage usage{};
  bool closed = false;
  for (;;) {
    pollfd output{out[0], POLLIN, 0};
    if (!closed && poll(&output, 1, 1) > 0) {
      char buffer[65536];
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) {
        closed = true;
      } else {
        figures.outputBytes += static_cast<std::size_t>(n);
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

struct Series {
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

void print(const char* name, const Series& s) {
  std::printf("%-34s wall %7.2f ms   CPU %7.2f ms   peak memory %5.0f KiB   %6zu bytes%s\n", name,
              median(s.wall), median(s.cpu), median(s.peak), s.bytes,
              s.failures != 0 ? "   (FAILED RUNS)" : "");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path build =
      argc > 2 ? std::filesystem::path(argv[2]) : self.parent_path().parent_path();
  const std::string game = (build / "chargen").string();
  const std::string exporter = (build / "chargen-export").string();
  const std::string hero = std::string(CHARGEN_SOURCE_DIR) + "/tests/files/golden/TRADER.HRO";

  const char* formats[] = {"text", "markdown", "json", "pdf"};
  std::vector<Series> whole(4);
  std::vector<Series> alone(4);
  for (int r = 0; r < runs; ++r) {
    for (int f = 0; f < 4; ++f) {
      // The text as --sheet alone writes it, so that an older chargen runs it too.
      std::vector<std::string> command{game, "--sheet", hero};
      if (f > 0) command.insert(command.end(), {"--format", formats[f]});
      whole[f].add(run(command, ""));
      alone[f].add(run({exporter, "--format", formats[f], "--paper", "a4", "--", hero}, ""));
    }
  }
  std::printf("%d runs each, medians; %s\n", runs, hero.c_str());
  std::printf("(peak memory: VmHWM when the process ends, that is of the export program)\n\n");
  for (int f = 0; f < 4; ++f) {
    print(("chargen --sheet --format " + std::string(formats[f])).c_str(), whole[f]);
  }
  std::printf("\n");
  for (int f = 0; f < 4; ++f) {
    print(("chargen-export --format " + std::string(formats[f])).c_str(), alone[f]);
  }
  return 0;
}
