// The sheet export's cost, beside the game that wrote its sheet itself
// and the print system's own text-to-PDF filter, in one run: each format
// of --sheet for the golden THIEF with goods (tests/files/golden/TRADER.HRO)
// and the game of 5efc20f writing its text sheet, run in turn; then the
// PDF beside the filter making a page of the same text sheet. Wall time,
// CPU time and peak memory, medians, and the ratios to hold.
// Usage: export_sheet [runs [old build folder]]   (build/bench/export_sheet)
// Without an old build folder the bench builds the game of 5efc20f itself,
// in a git worktree in a temporary folder that it removes at the end.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"

namespace {

using namespace chargen::bench;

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

double ratio(const RunSeries& a, const RunSeries& b) { return median(a.cpu) / median(b.cpu); }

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
  RunSeries old;
  std::vector<RunSeries> whole(4);
  RunSeries alone;
  RunSeries byFilter;
  for (int r = 0; r < runs; ++r) {
    old.add(runProgram({oldGame, "--sheet", hero}, ""));
    for (int f = 0; f < 4; ++f) {
      whole[f].add(runProgram({game, "--sheet", hero, "--format", formats[f]}, ""));
    }
    alone.add(runProgram({exporter, "--format", "pdf", "--paper", "a4", "--", hero}, ""));
    // The filter's arguments: job, user, title, copies, options, file.
    if (haveFilter)
      byFilter.add(runProgram({filter, "1", "bench", "TRADER", "1", "", textSheet}, ""));
  }
  std::printf("%d runs each in turn, medians; %s\n\n", runs, hero.c_str());
  printRunSeries((std::string("chargen --sheet at ") + kOldCommit + " (text)").c_str(), old);
  for (int f = 0; f < 4; ++f) {
    printRunSeries(("chargen --sheet --format " + std::string(formats[f])).c_str(), whole[f]);
  }
  printRunSeries("chargen-export --format pdf alone", alone);
  if (haveFilter) {
    printRunSeries("texttopdf of the text sheet", byFilter);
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
  if (std::filesystem::file_size(textSheet, error) == 0) {
    std::printf("(the text sheet for the filter was empty)\n");
  }
  if (argc <= 2) removeOldTree(folder);
  else std::filesystem::remove_all(folder, error);
  return 0;
}
