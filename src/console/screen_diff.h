// Which cells differ between the screen last drawn and the one to draw, as
// runs along each row, so that a backend sends only what changed.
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

std::vector<CellRun> changedRuns(const Screen& before, const Screen& after);

}  // namespace chargen
