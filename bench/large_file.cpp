// The cost of a character file over 1 MiB: `chargen --sheet` on the golden
// THIEF (tests/files/golden/TRADER.HRO) as it is, then with 2 MiB of other
// bytes after its end byte (which no reader looks at), then with the end
// byte dropped and the 2 MiB after the record, a file that never ends (read
// up to 1 MiB). CPU time and peak memory (VmHWM at the end), medians, for
// each build given, the builds and files run in turn.
// Usage: large_file [runs [build folder...]]   (build/bench/large_file; the
// build is the bench's own unless given)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure.h"

namespace {

using namespace chargen::bench;

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  std::vector<std::string> builds(argv + std::min(argc, 2), argv + argc);
  if (builds.empty()) {
    builds.push_back(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path());
  }
  const std::string hero = std::string(CHARGEN_SOURCE_DIR) + "/tests/files/golden/TRADER.HRO";
  const std::string record = readWhole(hero);
  const std::string rest(std::size_t{2} << 20, 'x');
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "chargen-large";
  std::filesystem::create_directories(folder);
  const std::string ended = (folder / "ENDED.HRO").string();
  const std::string endless = (folder / "ENDLESS.HRO").string();
  writeWhole(ended, record + rest);
  writeWhole(endless, record.substr(0, record.rfind('\x1a')) + rest);
  const std::vector<std::pair<const char*, std::string>> files = {
      {"the golden file (660 bytes)", hero},
      {"2 MiB after the end byte", ended},
      {"2 MiB, no end byte", endless}};

  // [build][file]: the runs' figures
  std::vector<std::vector<std::vector<RunFigures>>> seen(
      builds.size(), std::vector<std::vector<RunFigures>>(files.size()));
  for (int r = 0; r < runs; ++r) {
    for (std::size_t b = 0; b < builds.size(); ++b) {
      for (std::size_t f = 0; f < files.size(); ++f) {
        seen[b][f].push_back(runProgram({builds[b] + "/chargen", "--sheet", files[f].second}, ""));
      }
    }
  }
  std::printf("chargen --sheet, %d runs each, medians (peak memory: VmHWM at the end)\n", runs);
  for (std::size_t b = 0; b < builds.size(); ++b) {
    std::printf("\n%s\n", builds[b].c_str());
    for (std::size_t f = 0; f < files.size(); ++f) {
      std::vector<double> cpu;
      std::vector<long> peak;
      bool failed = false;
      for (const RunFigures& x : seen[b][f]) {
        cpu.push_back(x.cpuMs);
        peak.push_back(x.peakKiB);
        failed = failed || !x.ok;
      }
      std::printf("  %-28s CPU %6.2f ms   peak memory %5ld KiB%s\n", files[f].first, median(cpu),
                  median(peak), failed ? "   (FAILED RUNS)" : "");
    }
  }
  std::filesystem::remove_all(folder);
  return 0;
}
