/*
 * Compares two screens cell by cell and turns the differences into runs, which rowsSentWhole then
 * reduces to row numbers. rowWindow picks the rows a short terminal shows, and its result can
 * limit the comparison.
 */
#include "console/screen_diff.h"

#include <algorithm>

namespace chargen {

std::vector<CellRun> changedRuns(const Screen& before, const Screen& after, RowWindow window) {
  std::vector<CellRun> runs;
  const int last = std::min(window.first + window.count, Screen::kRows);
  for (int row = std::max(window.first, 0); row < last; ++row) {
    for (int column = 0; column < Screen::kColumns;) {
      if (before.at(row, column) == after.at(row, column)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < Screen::kColumns && !(before.at(row, column) == after.at(row, column))) {
        ++column;
      }
      // If columns 3, 4 and 5 differ, the run is column 3, length 3.
      runs.push_back({row, first, column - first});
    }
  }
  return runs;
}

std::vector<int> rowsSentWhole(const Screen& before, const Screen& after,
                               const std::vector<CellRun>& runs) {
  const int row = after.cursorRow;
  const int from = std::min(before.cursorColumn, after.cursorColumn);
  const int to = std::max(before.cursorColumn, after.cursorColumn);
  // When the cursor moves from column 10 to 11, a change at column 10 counts as typing, but one at
  // column 11 does not.
  const bool typing =
      before.cursorRow == row && std::all_of(runs.begin(), runs.end(), [&](const CellRun& run) {
        return run.row == row && run.column >= from && run.column + run.length <= to;
      });
  std::vector<int> rows;
  if (typing) return rows;
  for (const CellRun& run : runs) {
    // changedRuns yields its runs in row order, so comparing with the last row added is enough to
    // avoid duplicates.
    if (rows.empty() || rows.back() != run.row) rows.push_back(run.row);
  }
  return rows;
}

RowWindow rowWindow(int terminalRows, int cursorRow) {
  if (terminalRows >= Screen::kRows) return {};
  const int count = std::max(terminalRows, 1);
  const int row = std::clamp(cursorRow, 0, Screen::kRows - 1);
  // With 10 rows and the cursor on row 12, the window starts at 3; on row 4 it starts at 0.
  return {std::clamp(row - count + 1, 0, Screen::kRows - count), count};
}

}  // namespace chargen
