// The party's cost: chargen --party 100 --seed 7 --kit in each format, to
// a pipe: wall time, CPU time (the export program's included for the PDF,
// which the game becomes) and peak memory, medians of the runs; and the
// party saved with -d into a fresh folder each run, alone and with its
// sheets beside the files as JSON and as the tabletop's actors.
// Usage: party [runs [build folder]]   (build/bench/party; the program is
// build/chargen unless given)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"

int main(int argc, char** argv) {
  using namespace chargen::bench;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path build =
      argc > 2 ? std::filesystem::path(argv[2]) : self.parent_path().parent_path();
  const std::string game = (build / "chargen").string();
  const std::vector<std::string> party = {game, "--party", "100", "--seed", "7", "--kit"};

  const char* formats[] = {"text", "markdown", "json", "pdf"};
  // Written beside the files, one a character: the JSON sheet for scale,
  // and the tabletop's actors.
  const char* besideFormats[] = {"json", "foundry-ars", "foundry-ose"};
  std::vector<RunSeries> series(5);
  std::vector<RunSeries> beside(3);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("chargen-party-bench." + std::to_string(getpid()));
  for (int r = 0; r < runs; ++r) {
    for (int f = 0; f < 4; ++f) {
      std::vector<std::string> command = party;
      command.insert(command.end(), {"--format", formats[f]});
      series[static_cast<std::size_t>(f)].add(runProgram(command, ""));
    }
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directory(folder, error);
    std::vector<std::string> saved = party;
    saved.insert(saved.end(), {"-d", folder.string()});
    series[4].add(runProgram(saved, ""));
    for (int f = 0; f < 3; ++f) {
      std::filesystem::remove_all(folder, error);
      std::filesystem::create_directory(folder, error);
      std::vector<std::string> sheets = saved;
      sheets.insert(sheets.end(), {"--sheets-beside", "--format", besideFormats[f]});
      beside[static_cast<std::size_t>(f)].add(runProgram(sheets, ""));
    }
  }
  std::filesystem::remove_all(folder, error);
  std::printf("%d runs each, medians; a party of 100 with kits, seed 7\n\n", runs);
  for (int f = 0; f < 4; ++f) {
    printRunSeries(("--format " + std::string(formats[f])).c_str(),
                   series[static_cast<std::size_t>(f)]);
  }
  printRunSeries("--format text -d FOLDER (100 files)", series[4]);
  for (int f = 0; f < 3; ++f) {
    printRunSeries(
        ("-d FOLDER --sheets-beside --format " + std::string(besideFormats[f]) + " (200 files)")
            .c_str(),
        beside[static_cast<std::size_t>(f)]);
  }
  return 0;
}
