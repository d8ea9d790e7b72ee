// Which cells differ between the screen last drawn and the one to draw, as
// runs along each row, so that a backend sends only what changed; and
// which rows a terminal shorter than the screen shows.
#pragma once

#include <vector>

#include "console/screen.h"

namespace chargen {

struct CellRun {
  int row;
  int column;  // the first changed cell
  int length;  // changed cells from there, all of them differing
  bool operator==(const CellRun&) const = default;
};

// Rows first to first + count - 1 of the screen (0-based).
struct RowWindow {
  int first = 0;
  int count = Screen::kRows;
  bool operator==(const RowWindow&) const = default;
};

// The changed runs within the rows of `window`.
std::vector<CellRun> changedRuns(const Screen& before, const Screen& after, RowWindow window = {});

// The rows that a drawing sending changed rows whole sends, in order: each
// row of `runs` (the changes from `before` to `after`), or none when the
// only change is the reply being typed or erased at the cursor, which goes
// out as it changes (a reader speaking the output then says the key, not
// the prompt again).
std::vector<int> rowsSentWhole(const Screen& before, const Screen& after,
                               const std::vector<CellRun>& runs);

// The rows a terminal of `terminalRows` rows shows: the whole screen where
// they suffice, else the topmost window that holds the cursor's row, so
// that the page stays put until the cursor reaches the bottom row.
RowWindow rowWindow(int terminalRows, int cursorRow);

}  // namespace chargen
