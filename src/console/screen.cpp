#include "console/screen.h"

#include <algorithm>

#include "console/utf8.h"

namespace chargen {

void Screen::clear() {
  cells_.fill(Cell{});
  cursorRow = 0;
  cursorColumn = 0;
  focus.reset();
}

void Screen::scrollUp() {
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{});
}

std::string Screen::rowText(int row) const {
  std::string text;
  for (int c = 0; c < kColumns; ++c) utf8::append(text, at(row, c).ch);
  return text;
}

}  // namespace chargen
