// The sheet export's cost: each format of --sheet written for the golden
// THIEF with goods (tests/files/golden/TRADER.HRO), as a whole command
// (chargen checks the command line and executes the export program in its
// place): wall time, CPU time and peak memory; and the export program run
// directly, which leaves out what the game's own start-up costs.
// Usage: export_sheet [runs [build folder]]   (build/bench/export_sheet; the
// programs are build/chargen and build/chargen-export unless given; an
// older build without the export program gives the text line alone)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"

namespace {

using namespace chargen::bench;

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
      whole[f].add(runProgram(command, ""));
      alone[f].add(runProgram({exporter, "--format", formats[f], "--paper", "a4", "--", hero}, ""));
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
