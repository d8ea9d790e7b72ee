#include "console/screen_diff.h"

namespace chargen {

std::vector<CellRun> changedRuns(const Screen& before, const Screen& after) {
  std::vector<CellRun> runs;
  for (int row = 0; row < Screen::kRows; ++row) {
    for (int column = 0; column < Screen::kColumns;) {
      if (before.at(row, column) == after.at(row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < Screen::kColumns && !(before.at(row, column) == after.at(row, column))) {
        ++column;
      }
      runs.push_back({row, first, column - first});
    }
  }
  return runs;
}

}  // namespace chargen
