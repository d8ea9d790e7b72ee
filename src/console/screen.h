// The 80x25 text screen as the program sees it: a character and a colour
// code per cell, and the cursor. Backends draw it; tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/colors.h"

namespace chargen {

struct Cell {
  char32_t ch = U' ';
  std::uint8_t color = color::kNormal;  // a code of console/colors.h
  bool operator==(const Cell&) const = default;
};

// A cell's row and column, 0-based.
struct CellPlace {
  int row = 0;
  int column = 0;
  bool operator==(const CellPlace&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  // One bit a row, bit r for row r.
  using RowMarks = std::uint32_t;
  static constexpr RowMarks kAllRows = (RowMarks{1} << kRows) - 1;

  Screen() = default;
  // A copy is new to whoever draws it: all its rows count as changed.
  Screen(const Screen& other) { *this = other; }
  Screen& operator=(const Screen& other);

  // Writing access marks the row as changed.
  Cell& at(int row, int column) {
    changed_ |= RowMarks{1} << row;
    return cells_[index(row, column)];
  }
  const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
  // The 80 cells of a row.
  const Cell* row(int r) const { return &cells_[index(r, 0)]; }

  // The rows written since forgetChanges (or since the screen was made or
  // copied), so that a backend compares only those.
  RowMarks changedRows() const { return changed_; }
  void forgetChanges() { changed_ = 0; }
  // How many times the screen has scrolled up, ever: a backend that
  // knows the count of the screen it shows can scroll the terminal too.
  std::uint32_t scrollCount() const { return scrolls_; }

  // Takes the cursor, the focus, the scroll count and the cells of the
  // rows in `rows` from `other`: a copy of what changed.
  void copyRows(const Screen& other, RowMarks rows);

  void clear();
  void scrollUp();

  // Row r (0-based) as UTF-8 text, all 80 columns, trailing blanks kept.
  std::string rowText(int row) const;

  int cursorRow = 0;     // 0-based
  int cursorColumn = 0;  // 0-based; 80 means "past the last column"
  // Where a terminal shows its cursor instead, when set: during a pause,
  // the first character of the message being read, where the eye is (and
  // a screen reader or a braille display follows the cursor).
  std::optional<CellPlace> focus;

  // The cells, the cursor and the focus; not the marks.
  bool operator==(const Screen& other) const;

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
  }
  std::array<Cell, std::size_t{kRows} * kColumns> cells_{};
  RowMarks changed_ = kAllRows;
  std::uint32_t scrolls_ = 0;
};

}  // namespace chargen
