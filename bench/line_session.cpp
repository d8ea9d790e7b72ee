// A long session in line mode: the real program on pipes, 100,000 replies
// in the trading post (a department and back to the menu, over and over),
// its output drained. Prints the CPU time, the wall time (with the 1 s
// title pause), the peak memory and the output's size and hash, for each
// program named, run in turn: an older build beside the new one shows the
// cost of writing the transcript and that the bytes are the same.
// Usage: line_session [runs [PROGRAM...]]   (default: build/chargen)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure.h"

namespace {

using namespace chargen::bench;

constexpr int kTradingReplies = 100000;

// Menu choice 3, then ARMS and NONE in turn, then LEAVE and EXIT.
void writeReplies(const std::filesystem::path& file) {
  std::ofstream replies(file);
  replies << "3\n";
  for (int i = 0; i < kTradingReplies / 2; ++i) replies << "2\nN\n";
  replies << "12\n6\n";
}

struct Series {
  std::vector<double> cpu, wall, peak;
  RunFigures last;
  int failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<std::string> programs(argv + std::min(argc, 2), argv + argc);
  if (programs.empty()) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    programs.push_back((self.parent_path().parent_path() / "chargen").string());
  }
  char folderName[] = "/tmp/chargen-line-session.XXXXXX";
  if (mkdtemp(folderName) == nullptr) return 1;
  const std::filesystem::path folder(folderName);
  writeReplies(folder / "replies");

  std::vector<Series> series(programs.size());
  for (int r = 0; r < runs; ++r) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const RunFigures figures =
          runProgram({programs[p], "--no-recovery", "--seed", "1", "--directory", folder.string()},
                     (folder / "replies").string());
      Series& s = series[p];
      if (!figures.ok) ++s.failures;
      s.cpu.push_back(figures.cpuMs);
      s.wall.push_back(figures.wallMs);
      s.peak.push_back(static_cast<double>(figures.peakKiB));
      s.last = figures;
    }
  }
  std::filesystem::remove_all(folder);

  std::printf("%d trading-post replies in line mode, %d runs each, medians\n", kTradingReplies,
              runs);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Series& s = series[p];
    std::printf("%s\n  CPU %8.1f ms (%.2f us a reply)   wall %8.1f ms   peak %5.0f KiB\n",
                programs[p].c_str(), median(s.cpu), median(s.cpu) * 1e3 / kTradingReplies,
                median(s.wall), median(s.peak));
    std::printf("  output %zu bytes, FNV-1a %016llx%s\n", s.last.outputBytes,
                static_cast<unsigned long long>(s.last.outputHash),
                s.failures != 0 ? "   (FAILED RUNS)" : "");
  }
  return 0;
}
