// Writes the changes between what the terminal shows and the screen to
// show as the terminal's own escape sequences: each changed run reached by
// the cheapest cursor move by its byte count (a carriage return and line
// feeds, a column move, back-spaces, writing over cells that stay, an
// absolute move only when it is shorter), one colour change where the look
// differs, erases for blanks; a block of rows that moved within the page
// is moved on the terminal too where that costs less than drawing it
// again. The strings come from the terminal's
// description once, at start; their formatted forms are kept as they are
// first needed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/encoded_text.h"
#include "console/screen.h"
#include "platform/terminal/cell_looks.h"

namespace chargen {

// What the writer needs to know of the terminal, from its description
// (empty strings for what it lacks).
struct TerminalStrings {
  std::string cup, hpa, vpa, cuf, cuf1, cub, cub1, cud, cud1, cuu, cuu1, cr, home;
  std::string ind, indn;         // scrolling up from the bottom row
  std::string ri, rin;           // scrolling down from the top row
  std::string csr;               // the scroll region
  std::string il1, il, dl1, dl;  // inserting and deleting rows
  std::string clear, el, ech;
  std::string sgr0, setaf, setab, bold, blink, rev, smul, smso;
  std::string rmam, smam;
  bool autoMargins = false;      // am: writing the last column wraps
  bool newlineGlitch = false;    // xenl: the wrap waits for the next character
  bool moveInHighlight = false;  // msgr: moves are safe with attributes on
  bool eraseInColour = false;    // bce: erases take the current background

  // From the loaded description (terminal_description.h). A line feed
  // only moves down: the backend's modes translate none (terminal_modes.h).
  static TerminalStrings fromTerminfo();
  // The attributes the terminal can show.
  Attrs attributes() const;
};

class ScreenWriter {
 public:
  // `colors`: the colours the terminal is sent (0: none); `blink`: the
  // attribute that shows blinking (cell_looks.h); `output`: the
  // terminal's character set.
  ScreenWriter(TerminalStrings strings, int colors, Attrs blink, TextEncoding output);

  // Appends to `out` what brings terminal rows 0 to count - 1 from showing
  // `shown` rows shownFirst... to showing `screen` rows first...; only the
  // rows in `rows` (bit t for terminal row t) may differ. `shown` null: the
  // terminal's contents are unknown and it is cleared first. Then the
  // cursor goes to (cursorRow, cursorColumn) of the terminal.
  struct Update {
    const Screen* shown = nullptr;
    int shownFirst = 0;
    const Screen* screen = nullptr;
    int first = 0;
    int count = Screen::kRows;
    Screen::RowMarks rows = Screen::kAllRows;
    // The screen has scrolled up this many rows since `shown`: the
    // terminal, `count` rows high, is scrolled first.
    int shift = 0;
    // The terminal's rows, where it has more than `count` (0: `count`).
    int terminalRows = 0;
    int cursorRow = 0;
    int cursorColumn = 0;
    // Every row that changes is sent whole, from column 0 to its last
    // visible character.
    bool wholeRows = false;
  };
  void write(const Update& update, std::string& out);

  // What returns the terminal to its normal rendition, when something else
  // is set; the writer then counts on nothing of the terminal's state.
  void release(std::string& out);
  // The terminal was written by someone else: its contents, cursor and
  // rendition are unknown.
  void forget();
  const TerminalStrings& strings() const { return s_; }

 private:
  struct Look {
    int fg = -1;  // the colour sent; -1: none (no colours)
    Attrs attrs = attr::kNormal;
    bool operator==(const Look&) const = default;
  };
  // A formatted string's length once made (0: not made yet), and the
  // string itself where it fits.
  struct Formatted {
    std::uint8_t length = 0;
    char text[7] = {};
  };
  enum Param { kHpa, kVpa, kCuf, kCub, kCud, kCuu, kEch, kSetaf, kIndn, kRin, kIl, kDl, kParams };
  static constexpr int kParamValues = Screen::kColumns + 1;
  static constexpr std::size_t kNone = 1000;  // the cost of a move the terminal lacks

  const std::string& paramString(Param param) const;
  const Formatted& formatted(Param param, int value);
  std::size_t paramCost(Param param, int value);
  void putParam(Param param, int value, std::string& out);
  std::size_t cupCost(int row, int column);

  // Where the cursor is and what rendition is set.
  struct State {
    int row, column;
    Look look;
    bool lookKnown;
  };
  State state() const { return {row_, column_, look_, lookKnown_}; }
  void setState(const State& s) {
    row_ = s.row;
    column_ = s.column;
    look_ = s.look;
    lookKnown_ = s.lookKnown;
  }

  // Terminal rows top to bottom moved down by `by` rows (up where
  // negative); the rows they leave are blank. by 0: none.
  struct RowMove {
    int top = 0;
    int bottom = 0;
    int by = 0;
  };

  void drawAll(const Update& update, std::string& out);
  // Draws the changed rows from `from` to before `end`, `move` done; false
  // where it stopped as soon as `out` grew longer than `stop`.
  bool drawChanges(const Update& update, const RowMove& move, int from, int end, std::string& out,
                   std::size_t stop);
  // Scrolls the terminal's rows up by `rows`; false where it cannot.
  bool scroll(int rows, int count, std::string& out);
  // The block of changed rows that equals shown rows moved by a few rows,
  // the one that saves most; by 0 where there is none worth trying.
  RowMove findMove(const Update& update);
  // Moves the rows on the terminal by the cheaper of a scroll region and
  // deleting and inserting rows; false where the terminal can do neither.
  bool moveRows(const RowMove& move, int terminalRows, std::string& out);
  // `count` times `one`, or `many` with `count`, the shorter.
  void putRepeated(const std::string& one, Param many, int count, std::string& out);
  std::size_t repeatedCost(const std::string& one, Param many, int count);
  void drawRow(int row, const Cell* shown, const Cell* want, std::string& out);
  void drawWholeRow(int row, const Cell* shown, const Cell* want, std::string& out);
  // The cost of the cheapest move to (row, column); with `emit`, writes it
  // there. `want` is the row's new cells, written over where that is cheaper.
  std::size_t moveTo(int row, int column, const Cell* want, std::string* emit);
  // The cost of reaching `column` on the cursor's row, from `from`; with
  // `emit`, writes it.
  std::size_t columnMove(int from, int column, const Cell* want, std::string* out);
  void setLook(const Look& look, std::string& out);
  void putCell(int row, int column, const Cell& cell, std::string& out);
  void appendChar(const Cell& cell, std::string& out) const;
  std::size_t charBytes(const Cell& cell) const;
  // A blank that an erase can leave: one whose look does not show on it.
  bool looksBlank(const Cell& cell) const;

  TerminalStrings s_;
  bool colours_;
  TextEncoding output_;
  bool canErase_;
  std::array<Look, 32> looks_{};         // by colour code
  std::array<bool, 32> visibleBlank_{};  // a blank in this look still shows
  std::array<std::array<Formatted, kParamValues>, kParams> params_{};
  std::array<std::uint8_t, std::size_t{Screen::kRows} * Screen::kColumns> cupLengths_{};
  std::size_t cupShortest_ = kNone;
  int rows_ = Screen::kRows;  // the rows of the last update
  // The cursor: row and column; column -1 where it is not known (after the
  // last column was written), row -1 where nothing is.
  int row_ = -1;
  int column_ = -1;
  Look look_{};
  bool lookKnown_ = false;
  std::string trial_;    // a page drawn on a cleared screen, to compare
  std::string moved_;    // the changes drawn after moving rows, to compare
  std::string ops_;      // rows moved in a scroll region, to compare
  std::string lineOps_;  // rows moved by deleting and inserting, to compare
};

}  // namespace chargen
