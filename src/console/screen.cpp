/*
 * Keeps the cell grid in step with the row marks and scroll count that a backend draws from.
 * Assigning, clearing and scrolling mark all rows, while copyRows adds marks for just the rows it
 * takes and keeps those already set.
 */
#include "console/screen.h"

#include <algorithm>

#include "console/utf8.h"

namespace chargen {

Screen& Screen::operator=(const Screen& other) {
  cells_ = other.cells_;
  cursorRow = other.cursorRow;
  cursorColumn = other.cursorColumn;
  focus = other.focus;
  changed_ = kAllRows;
  scrolls_ = other.scrolls_;
  return *this;
}

bool Screen::operator==(const Screen& other) const {
  return cells_ == other.cells_ && cursorRow == other.cursorRow &&
         cursorColumn == other.cursorColumn && focus == other.focus;
}

void Screen::copyRows(const Screen& other, RowMarks rows) {
  for (int r = 0; r < kRows; ++r) {
    // With rows = 0b101, rows 0 and 2 are copied and the others keep their cells and marks.
    if (((rows >> r) & 1U) == 0) continue;
    std::copy_n(other.row(r), kColumns, &cells_[index(r, 0)]);
    changed_ |= RowMarks{1} << r;
  }
  cursorRow = other.cursorRow;
  cursorColumn = other.cursorColumn;
  focus = other.focus;
  scrolls_ = other.scrolls_;
}

void Screen::clear() {
  cells_.fill(Cell{});
  changed_ = kAllRows;
  cursorRow = 0;
  cursorColumn = 0;
  focus.reset();
}

void Screen::scrollUp() {
  // The ranges overlap, which std::copy allows because the destination begins before the source.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{});
  changed_ = kAllRows;
  ++scrolls_;
}

std::string Screen::rowText(int row) const {
  std::string text;
  for (int c = 0; c < kColumns; ++c) utf8::append(text, at(row, c).ch);
  return text;
}

}  // namespace chargen
