// The export program as linked by this build beside the one of another
// build folder (the drawing libraries linked in or shared, say, with
// -DCHARGEN_STATIC_DRAWING=OFF there), run in turn: its start-up alone (no
// arguments: the loader's work, then the refusal) and the PDF of the golden
// THIEF with goods (tests/files/golden/TRADER.HRO). Wall time, CPU time and
// peak memory, medians.
// Usage: export_linking RUNS OTHER-BUILD-FOLDER   (build/bench/export_linking)
// Instructions and page faults: perf stat -r 50 -e instructions:u,page-faults
// FOLDER/chargen-export --format pdf --paper a4 -- tests/files/golden/TRADER.HRO
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"

namespace {

using namespace chargen::bench;

struct Program {
  std::string label;
  std::string path;
  RunSeries startup;
  RunSeries pdf;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: export_linking RUNS OTHER-BUILD-FOLDER\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path build = self.parent_path().parent_path();
  const std::string hero = std::string(CHARGEN_SOURCE_DIR) + "/tests/files/golden/TRADER.HRO";
  std::vector<Program> programs = {
      {build.string(), (build / "chargen-export").string(), {}, {}},
      {argv[2], std::string(argv[2]) + "/chargen-export", {}, {}},
  };
  for (int r = 0; r < runs; ++r) {
    for (Program& p : programs) {
      p.startup.add(runProgram({p.path}, ""));
      p.pdf.add(runProgram({p.path, "--format", "pdf", "--paper", "a4", "--", hero}, ""));
    }
  }
  std::printf("%d runs each in turn, medians; %s\n\n", runs, hero.c_str());
  for (const Program& p : programs) {
    // The start-up ends in the refusal of no arguments, status 2: not counted as a failure.
    RunSeries startup = p.startup;
    startup.failures = 0;
    printRunSeries(("start-up of " + p.label + "/chargen-export").c_str(), startup);
    printRunSeries(("PDF of " + p.label + "/chargen-export").c_str(), p.pdf);
  }
  if (programs[0].pdf.bytes != programs[1].pdf.bytes) {
    std::printf("\nthe two PDFs differ in length: %zu and %zu bytes\n", programs[0].pdf.bytes,
                programs[1].pdf.bytes);
  }
  return 0;
}
