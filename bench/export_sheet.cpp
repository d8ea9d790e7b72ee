// The sheet export's cost, beside the game that wrote its sheet itself
// and the print system's own text-to-PDF filter, in one run: each format
// of --sheet for the golden THIEF with goods (tests/files/golden/TRADER.HRO)
// and the game of 5efc20f writing its text sheet, run in turn; then the
// PDF beside the filter making a page of the same text sheet. Wall time,
// CPU time and peak memory, medians, and the ratios to hold.
// Usage: export_sheet [runs [old build folder]]   (build/bench/export_sheet)
// Without an old build folder the bench builds the game of 5efc20f itself,
// in a git worktree in a temporary folder that it removes at the end.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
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
  std::printf("%-40s wall %6.2f ms   CPU %6.2f ms   peak %5.0f KiB   %6zu bytes%s\n", name,
              median(s.wall), median(s.cpu), median(s.peak), s.bytes,
              s.failures != 0 ? "   (FAILED RUNS)" : "");
}

// A command's status, its output thrown away unless `log` names a file.
int shell(const std::string& command, const std::string& log = "/dev/null") {
  return std::system((command + " >'" + log + "' 2>&1").c_str());
}

const char kOldCommit[] = "5efc20f";

// The game of 5efc20f, built in a git worktree of this source tree in
// `folder`; empty when it could not be built (the log says why).
std::string buildOldGame(const std::string& folder) {
  const std::string source = folder + "/source";
  const std::string build = folder + "/build";
  const std::string log = folder + "/build.log";
  std::fprintf(stderr, "building the game of %s in %s ...\n", kOldCommit, folder.c_str());
  if (shell("git -C '" CHARGEN_SOURCE_DIR "' worktree add --detach '" + source + "' " + kOldCommit,
            log) != 0 ||
      shell(
          "cmake -S '" + source + "' -B '" + build + "' -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo",
          log + ".cmake") != 0 ||
      shell("cmake --build '" + build + "' --target chargen -j 4", log + ".make") != 0) {
    std::fprintf(stderr, "the old game could not be built: see %s*\n", log.c_str());
    return "";
  }
  return build + "/chargen";
}

void removeOldTree(const std::string& folder) {
  shell("git -C '" CHARGEN_SOURCE_DIR "' worktree remove --force '" + folder + "/source'");
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}

std::string fileText(const std::string& path) {
  std::string text;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
      text.append(buffer, n);
    std::fclose(file);
  }
  return text;
}

double ratio(const Series& a, const Series& b) { return median(a.cpu) / median(b.cpu); }

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path build = self.parent_path().parent_path();
  const std::string game = (build / "chargen").string();
  const std::string exporter = (build / "chargen-export").string();
  const std::string hero = std::string(CHARGEN_SOURCE_DIR) + "/tests/files/golden/TRADER.HRO";
  const std::string filter = "/usr/lib/cups/filter/texttopdf";

  char folderTemplate[] = "/tmp/chargen-export-bench-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) return 1;
  const std::string folder = folderTemplate;
  const std::string oldGame = argc > 2 ? std::string(argv[2]) + "/chargen" : buildOldGame(folder);
  if (oldGame.empty()) {
    removeOldTree(folder);
    return 1;
  }
  // The text sheet the filter gets, as the game writes it.
  const std::string textSheet = folder + "/TRADER.txt";
  shell("'" + game + "' --sheet '" + hero + "'", textSheet);
  const bool haveFilter = access(filter.c_str(), X_OK) == 0;

  const char* formats[] = {"text", "markdown", "json", "pdf"};
  Series old;
  std::vector<Series> whole(4);
  Series alone;
  Series byFilter;
  for (int r = 0; r < runs; ++r) {
    old.add(run({oldGame, "--sheet", hero}, ""));
    for (int f = 0; f < 4; ++f) {
      whole[f].add(run({game, "--sheet", hero, "--format", formats[f]}, ""));
    }
    alone.add(run({exporter, "--format", "pdf", "--paper", "a4", "--", hero}, ""));
    // The filter's arguments: job, user, title, copies, options, file.
    if (haveFilter) byFilter.add(run({filter, "1", "bench", "TRADER", "1", "", textSheet}, ""));
  }
  std::printf("%d runs each in turn, medians; %s\n\n", runs, hero.c_str());
  print((std::string("chargen --sheet at ") + kOldCommit + " (text)").c_str(), old);
  for (int f = 0; f < 4; ++f) {
    print(("chargen --sheet --format " + std::string(formats[f])).c_str(), whole[f]);
  }
  print("chargen-export --format pdf alone", alone);
  if (haveFilter) {
    print("texttopdf of the text sheet", byFilter);
  } else {
    std::printf("(no %s: install cups-filters for the PDF's comparison)\n", filter.c_str());
  }
  std::printf("\nbeside %s: text CPU %.2fx, peak %.2fx; markdown CPU %.2fx; json CPU %.2fx\n",
              kOldCommit, ratio(whole[0], old), median(whole[0].peak) / median(old.peak),
              ratio(whole[1], old), ratio(whole[2], old));
  if (haveFilter) {
    std::printf("beside texttopdf: the PDF's CPU %.2fx (the export program alone %.2fx)\n",
                ratio(whole[3], byFilter), ratio(alone, byFilter));
  }
  if (fileText(textSheet).empty()) std::printf("(the text sheet for the filter was empty)\n");
  if (argc <= 2) removeOldTree(folder);
  else std::filesystem::remove_all(folder, error);
  return 0;
}
