/*
 * Turns an update of the page into bytes for the terminal, weighing several ways to draw it and
 * keeping the shorter output. write() draws the changed rows, and where it may pay also tries
 * moving rows within the page or redrawing on a cleared screen. The row drawing rests on moveTo,
 * setLook and putCell, which append to a string and track the cursor (row_, column_, -1 where
 * unknown) and the look (look_, lookKnown_). That tracked state must match the bytes that are
 * kept, so it is saved before a trial and put back when the trial loses. Costs are counted in
 * bytes, with kNone for a thing the terminal cannot do.
 */
#include "platform/terminal/screen_writer.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <cwchar>

#include "console/colors.h"
#include "console/encoded_text.h"
#include "platform/terminal/terminal_description.h"

namespace chargen {

namespace {

// The looks are masked with these, so codes that differ in some other attribute alone compare
// equal and cause no output between them.
constexpr Attrs kShownAttrs =
    attr::kBold | attr::kBlink | attr::kReverse | attr::kUnderline | attr::kStandout;
// Attributes that show on a blank cell too.
constexpr Attrs kBlankShowing = attr::kReverse | attr::kUnderline | attr::kStandout;
// Writing over cells that stay is tried for gaps up to this long; a
// column move is never longer than that.
constexpr int kLongestOverwrite = 5;
// From this many changed rows on, drawing on a cleared screen is tried too.
constexpr int kRowsForClearing = 8;
// Rows moved within the page are looked for from this many changed rows
// on, this many rows away at most, and tried where the rows they would
// not draw again hold more characters than this (about what a move costs).
constexpr int kRowsForMoving = 3;
// Also sizes the table of distances in findMove, which has a slot for each distance from -8 to 8.
constexpr int kLongestMove = 8;
constexpr int kWorthMoving = 16;

// A row whose every cell differs from any cell of a screen: what a
// terminal of unknown contents shows.
constexpr Cell kUnknownCell{0xFFFFFFFF, 0};
// Default cells: what an erase in the normal look is taken to leave, provided canErase_ holds.
constexpr std::array<Cell, Screen::kColumns> kBlankRow{};
constexpr std::array<Cell, Screen::kColumns> kUnknownRow = [] {
  std::array<Cell, Screen::kColumns> row{};
  row.fill(kUnknownCell);
  return row;
}();

// A row's first cells folded into one number: rows that differ there
// are told apart without comparing them.
constexpr int kKeyColumns = 4;

// Equal rows give equal keys, but unequal rows may share one, so a match still needs the full
// comparison. The colour goes into the top byte, above the 21 bits a Unicode character can take.
constexpr std::uint32_t rowKey(const Cell* row) {
  std::uint32_t key = 0;
  for (int c = 0; c < kKeyColumns; ++c) {
    key = (key * 0x01000193U) ^ (row[c].ch + (std::uint32_t{row[c].color} << 24));
  }
  return key;
}

// A row that is blank in its first four columns has this key even if it holds text further right,
// so findMove does not start from such a row.
constexpr std::uint32_t kBlankKey = rowKey(kBlankRow.data());

}  // namespace

// An empty string means, all through this file, that the terminal lacks the capability.
TerminalStrings TerminalStrings::fromTerminfo() {
  TerminalStrings s;
  s.cup = terminfo::text("cup");
  s.hpa = terminfo::text("hpa");
  s.vpa = terminfo::text("vpa");
  s.cuf = terminfo::text("cuf");
  s.cuf1 = terminfo::text("cuf1");
  s.cub = terminfo::text("cub");
  s.cub1 = terminfo::text("cub1");
  s.cud = terminfo::text("cud");
  s.cud1 = terminfo::text("cud1");
  s.cuu = terminfo::text("cuu");
  s.cuu1 = terminfo::text("cuu1");
  s.cr = terminfo::text("cr");
  s.home = terminfo::text("home");
  s.ind = terminfo::text("ind");
  s.indn = terminfo::text("indn");
  s.ri = terminfo::text("ri");
  s.rin = terminfo::text("rin");
  s.csr = terminfo::text("csr");
  s.il1 = terminfo::text("il1");
  s.il = terminfo::text("il");
  s.dl1 = terminfo::text("dl1");
  s.dl = terminfo::text("dl");
  s.clear = terminfo::text("clear");
  s.el = terminfo::text("el");
  s.ech = terminfo::text("ech");
  s.sgr0 = terminfo::text("sgr0");
  s.setaf = terminfo::text("setaf");
  s.setab = terminfo::text("setab");
  s.bold = terminfo::text("bold");
  s.blink = terminfo::text("blink");
  s.rev = terminfo::text("rev");
  s.smul = terminfo::text("smul");
  s.smso = terminfo::text("smso");
  s.rmam = terminfo::text("rmam");
  s.smam = terminfo::text("smam");
  s.autoMargins = terminfo::flag("am");
  s.newlineGlitch = terminfo::flag("xenl");
  s.moveInHighlight = terminfo::flag("msgr");
  s.eraseInColour = terminfo::flag("bce");
  return s;
}

// An attribute counts as available when the string that switches it on is not empty.
Attrs TerminalStrings::attributes() const {
  Attrs attrs = attr::kNormal;
  if (!bold.empty()) attrs |= attr::kBold;
  if (!blink.empty()) attrs |= attr::kBlink;
  if (!rev.empty()) attrs |= attr::kReverse;
  if (!smul.empty()) attrs |= attr::kUnderline;
  if (!smso.empty()) attrs |= attr::kStandout;
  return attrs;
}

// Works out the look of each colour code once, so that drawing a cell needs a table lookup and no
// more. Colours are used only when the caller allows some and the terminal can set a foreground.
ScreenWriter::ScreenWriter(TerminalStrings strings, int colors, Attrs blink, TextEncoding output)
    : s_(std::move(strings)), colours_(colors > 0 && !s_.setaf.empty()), output_(output) {
  // An erased cell takes the current background only on terminals with bce. With colours on,
  // setLook sets a black background, which an erase would lose elsewhere; without colours there is
  // no background to lose.
  canErase_ = !s_.el.empty() && (!colours_ || s_.eraseInColour);
  for (int code = 0; code < static_cast<int>(looks_.size()); ++code) {
    const CellLook cell = lookOf(code, colours_ ? colors : 0, blink);
    Look& look = looks_[static_cast<std::size_t>(code)];
    look.fg = cell.fg;
    look.attrs = cell.attrs & kShownAttrs;
    visibleBlank_[static_cast<std::size_t>(code)] = (look.attrs & kBlankShowing) != 0;
  }
  // Serves moveTo as the least any cup can cost, so that it can skip formatting one that cannot
  // win.
  if (!s_.cup.empty()) cupShortest_ = cupCost(0, 0);
}

// The table is indexed by Param, so its order must follow that enumeration; a new parameter needs
// its string at the same place here.
const std::string& ScreenWriter::paramString(Param param) const {
  static const std::string TerminalStrings::*const kStrings[kParams] = {
      &TerminalStrings::hpa,  &TerminalStrings::vpa, &TerminalStrings::cuf, &TerminalStrings::cub,
      &TerminalStrings::cud,  &TerminalStrings::cuu, &TerminalStrings::ech, &TerminalStrings::setaf,
      &TerminalStrings::indn, &TerminalStrings::rin, &TerminalStrings::il,  &TerminalStrings::dl};
  return s_.*kStrings[param];
}

// Formats a value once and keeps it; length 0 marks an entry not made yet. The value must lie in 0
// to kParamValues - 1, which is not checked here. Text too long for the entry leaves its length
// alone, capped at 255, and putParam then formats it again.
const ScreenWriter::Formatted& ScreenWriter::formatted(Param param, int value) {
  Formatted& kept = params_[param][static_cast<std::size_t>(value)];
  if (kept.length != 0) return kept;
  const std::string text = terminfo::format(paramString(param), value);
  kept.length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), 255));
  if (text.size() <= sizeof kept.text) std::memcpy(kept.text, text.data(), text.size());
  return kept;
}

// Gives kNone for a missing capability, a value outside the table or an empty result. The kept
// length is looked at first because this runs for each candidate move.
std::size_t ScreenWriter::paramCost(Param param, int value) {
  if (value >= 0 && value < kParamValues) {
    if (const std::uint8_t known = params_[param][static_cast<std::size_t>(value)].length;
        known != 0) {
      return known;
    }
  }
  if (paramString(param).empty() || value < 0 || value >= kParamValues) return kNone;
  const std::size_t length = formatted(param, value).length;
  return length == 0 ? kNone : length;
}

void ScreenWriter::putParam(Param param, int value, std::string& out) {
  const Formatted& text = formatted(param, value);
  if (text.length <= sizeof text.text) {
    out.append(text.text, text.length);
  } else {  // too long to keep: made again
    out += terminfo::format(paramString(param), value);
  }
}

// Lengths are kept per position, at row * 80 + column, with 0 for not measured yet: row 2, column
// 5 is entry 165. The text itself is not kept, so moveTo formats it again to send it.
std::size_t ScreenWriter::cupCost(int row, int column) {
  if (s_.cup.empty()) return kNone;
  std::uint8_t& length = cupLengths_[static_cast<std::size_t>(row) * Screen::kColumns +
                                     static_cast<std::size_t>(column)];
  if (length == 0) {
    length = static_cast<std::uint8_t>(
        std::min<std::size_t>(terminfo::format(s_.cup, row, column).size(), 255));
  }
  return length;
}

// The foreground of a space cannot be seen, but reverse, underline and standout can. Two cells
// that both look blank may still differ in colour code and so compare unequal.
bool ScreenWriter::looksBlank(const Cell& cell) const {
  return cell.ch == U' ' && !visibleBlank_[cell.color & color::kCodeBits];
}

// Printable ASCII is sent as it is, one byte; charBytes relies on the same range for its shortcut.
// Other characters are first mapped to one that can be displayed, then encoded for the output.
void ScreenWriter::appendChar(const Cell& cell, std::string& out) const {
  if (cell.ch >= 0x20 && cell.ch < 0x7F) {
    out.push_back(static_cast<char>(cell.ch));
    return;
  }
  const wchar_t shown = displayChar(cell.ch, wcwidth(static_cast<wchar_t>(cell.ch)), output_);
  appendEncoded(out, static_cast<char32_t>(shown), output_);
}

std::size_t ScreenWriter::charBytes(const Cell& cell) const {
  if (cell.ch >= 0x20 && cell.ch < 0x7F) return 1;
  std::string bytes;
  appendChar(cell, bytes);
  return bytes.size();
}

// Brings the terminal to a look by sending the difference. From bold to bold and blinking, blink
// alone is sent; the other way round, blink has to go off, so everything is reset and bold and the
// foreground are sent again.
void ScreenWriter::setLook(const Look& look, std::string& out) {
  if (lookKnown_ && look == look_) return;
  if (!lookKnown_ || (look_.attrs & ~look.attrs) != 0) {
    // Attributes go off only all at once; the colours go with them.
    out += s_.sgr0;
    // The reset also drops the background, so black is set again before anything is drawn or
    // erased.
    if (colours_) out += terminfo::format(s_.setab, terminal_color::kBlack);
    // The foreground went with the reset too; -2 marks it as unset so that the comparison further
    // down sends the wanted one.
    look_ = Look{colours_ ? -2 : -1, attr::kNormal};
    lookKnown_ = true;
  }
  const Attrs added = look.attrs & ~look_.attrs;
  if ((added & attr::kBold) != 0) out += s_.bold;
  if ((added & attr::kBlink) != 0) out += s_.blink;
  if ((added & attr::kReverse) != 0) out += s_.rev;
  if ((added & attr::kUnderline) != 0) out += s_.smul;
  if ((added & attr::kStandout) != 0) out += s_.smso;
  if (colours_ && look.fg != look_.fg) putParam(kSetaf, look.fg, out);
  look_ = look;
}

// Finds the cheapest way along a row and returns its bytes; with a null `out` it prices the move
// without sending it. A `from` of -1 is an unknown column, which leaves hpa and the ways that
// begin with a carriage return. `want` is the row's wanted contents, or null to rule out
// overwriting. The tracked column is left for the caller to update.
std::size_t ScreenWriter::columnMove(int from, int column, const Cell* want, std::string* out) {
  if (from == column) return 0;
  enum class Way { Hpa, Forward, Back, Overwrite, ReturnForward, ReturnOverwrite };
  // Writing over the cells from `start` up to the column, in the current look.
  const auto overwriteCost = [&](int start) -> std::size_t {
    // No look is sent while overwriting, so the current one must be known and each cell passed
    // must have it. With ANSI-style strings, going from column 10 to 12 over two such ASCII cells
    // costs 2 bytes, against 4 for a cuf of 2.
    if (want == nullptr || !lookKnown_ || column - start > kLongestOverwrite) return kNone;
    std::size_t bytes = 0;
    for (int c = start; c < column; ++c) {
      const Cell& cell = want[c];
      if (!(looks_[cell.color & color::kCodeBits] == look_)) return kNone;
      bytes += charBytes(cell);
    }
    return bytes;
  };
  const auto forwardCost = [&](int n) {
    return std::min(paramCost(kCuf, n),
                    s_.cuf1.empty() ? kNone : s_.cuf1.size() * static_cast<std::size_t>(n));
  };
  const auto backCost = [&](int n) {
    return std::min(paramCost(kCub, n),
                    s_.cub1.empty() ? kNone : s_.cub1.size() * static_cast<std::size_t>(n));
  };
  // The first candidate to reach the lowest cost stays, since a later one must be strictly
  // cheaper. Costs are added to kNone below, so kNone must leave room for such sums without
  // wrapping round.
  std::size_t best = paramCost(kHpa, column);
  Way way = Way::Hpa;
  const auto consider = [&](std::size_t cost, Way w) {
    if (cost < best) {
      best = cost;
      way = w;
    }
  };
  if (from >= 0 && column > from) {
    consider(forwardCost(column - from), Way::Forward);
    consider(overwriteCost(from), Way::Overwrite);
  }
  if (from >= 0 && column < from) consider(backCost(from - column), Way::Back);
  if (!s_.cr.empty()) {
    const std::size_t cr = s_.cr.size();
    consider(column == 0 ? cr : cr + forwardCost(column), Way::ReturnForward);
    if (column > 0) consider(cr + overwriteCost(0), Way::ReturnOverwrite);
  }
  if (out == nullptr || best >= kNone) return best;
  const auto forward = [&](int n) {
    // Makes the same choice as forwardCost, so that the bytes sent match the price. A missing cuf
    // costs kNone and falls through to the single steps; a missing cuf1 forces cuf.
    if (paramCost(kCuf, n) <= s_.cuf1.size() * static_cast<std::size_t>(n) || s_.cuf1.empty()) {
      putParam(kCuf, n, *out);
    } else {
      for (int i = 0; i < n; ++i) *out += s_.cuf1;
    }
  };
  // Writes the wanted contents, so the cells passed end up right whether or not they were drawn
  // already.
  const auto overwrite = [&](int start) {
    for (int c = start; c < column; ++c) appendChar(want[c], *out);
  };
  switch (way) {
    case Way::Hpa: putParam(kHpa, column, *out); break;
    case Way::Forward: forward(column - from); break;
    case Way::Overwrite: overwrite(from); break;
    case Way::Back:
      if (paramCost(kCub, from - column) <=
              s_.cub1.size() * static_cast<std::size_t>(from - column) ||
          s_.cub1.empty()) {
        putParam(kCub, from - column, *out);
      } else {
        for (int i = column; i < from; ++i) *out += s_.cub1;
      }
      break;
    case Way::ReturnForward:
      *out += s_.cr;
      if (column > 0) forward(column);
      break;
    case Way::ReturnOverwrite:
      *out += s_.cr;
      overwrite(0);
      break;
  }
  return best;
}

// Finds the cheapest way to a cell, pairing each vertical move with the best column move, and
// weighs those against home and cup. With a null `emit` it returns the price and changes nothing;
// otherwise it sends the move and updates the tracked cursor.
std::size_t ScreenWriter::moveTo(int row, int column, const Cell* want, std::string* emit) {
  if (row == row_ && column == column_) return 0;
  // Without msgr a move may not be made while attributes are on. The reset comes before the
  // pricing because overwriting compares cells with the current look.
  if (emit != nullptr && !s_.moveInHighlight && lookKnown_ && look_.attrs != attr::kNormal) {
    setLook(looks_[color::kNormal], *emit);
  }
  enum class Way { Absolute, Home, LineFeeds, Down, Up, UpOnes, RowAbsolute };
  std::size_t best = kNone;
  Way way = Way::Absolute;
  // A vertical move leaves the cursor in its column: the column part is
  // the same for each, found once.
  std::size_t horizontal = kNone + 1;
  const auto consider = [&](std::size_t vertical, Way w) {
    if (vertical >= kNone || vertical >= best) return;
    if (horizontal > kNone) horizontal = columnMove(column_, column, want, nullptr);
    if (vertical + horizontal < best) {
      best = vertical + horizontal;
      way = w;
    }
  };
  // Relative moves need a known row. On the same row the vertical part is free: the LineFeeds loop
  // then runs zero times and the column move does the work.
  if (row_ >= 0) {
    const int down = row - row_;
    if (down == 0) {
      consider(0, Way::LineFeeds);
    } else if (down > 0) {
      if (!s_.cud1.empty()) {
        consider(s_.cud1.size() * static_cast<std::size_t>(down), Way::LineFeeds);
      }
      consider(paramCost(kCud, down), Way::Down);
    } else {
      if (!s_.cuu1.empty()) {
        consider(s_.cuu1.size() * static_cast<std::size_t>(-down), Way::UpOnes);
      }
      consider(paramCost(kCuu, -down), Way::Up);
    }
    if (down != 0) consider(paramCost(kVpa, row), Way::RowAbsolute);
  }
  if (row == 0 && column == 0 && !s_.home.empty() && s_.home.size() < best) {
    best = s_.home.size();
    way = Way::Home;
  }
  // The first test saves formatting a cup when the best way found is already as short as the
  // shortest cup.
  if (best > cupShortest_ && cupCost(row, column) < best) {
    best = cupCost(row, column);
    way = Way::Absolute;
  }
  if (emit == nullptr) return best;
  std::string& out = *emit;
  switch (way) {
    case Way::Absolute: out += terminfo::format(s_.cup, row, column); break;
    case Way::Home: out += s_.home; break;
    case Way::LineFeeds:
      for (int r = row_; r < row; ++r) out += s_.cud1;
      break;
    case Way::Down: putParam(kCud, row - row_, out); break;
    case Way::Up: putParam(kCuu, row_ - row, out); break;
    case Way::UpOnes:
      for (int r = row; r < row_; ++r) out += s_.cuu1;
      break;
    case Way::RowAbsolute: putParam(kVpa, row, out); break;
  }
  // The vertical moves leave the column to reach.
  if (way != Way::Absolute && way != Way::Home) columnMove(column_, column, want, &out);
  row_ = row;
  column_ = column;
  return best;
}

// Writes one cell at the cursor, which the caller must have put at row and column, and then tracks
// where the terminal leaves the cursor.
void ScreenWriter::putCell(int row, int column, const Cell& cell, std::string& out) {
  const bool lastCell = column == Screen::kColumns - 1;
  // On a terminal that wraps at once, filling the bottom right cell would scroll the page, so
  // wrapping is switched off around it. This needs rows_, which write() sets first.
  const bool scrolls = lastCell && row == rows_ - 1 && s_.autoMargins && !s_.newlineGlitch;
  if (scrolls && (s_.rmam.empty() || s_.smam.empty())) return;  // it would scroll the page
  setLook(looks_[cell.color & color::kCodeBits], out);
  if (scrolls) out += s_.rmam;
  appendChar(cell, out);
  if (scrolls) out += s_.smam;
  if (!lastCell) {
    column_ = column + 1;
  } else if (s_.autoMargins && !s_.newlineGlitch && !scrolls) {
    // The terminal has wrapped at once, so the cursor is at the start of the next row.
    row_ = row + 1;
    column_ = 0;
  } else {
    // With a delayed wrap the column counts as unknown, so the next move goes by hpa, a carriage
    // return or an absolute position. Without automatic margins the cursor just stays in the last
    // column.
    column_ = s_.autoMargins ? -1 : column;  // at the margin, waiting to wrap
  }
}

// Draws the cells of one row that differ, from left to right. Changes in the blank tail are
// settled by one erase to the end of the row or by spaces, runs of blanks before it by ech or
// spaces, and other cells one at a time.
void ScreenWriter::drawRow(int row, const Cell* shown, const Cell* want, std::string& out) {
  // From `tail` on the row holds the same blank, which an erase in its
  // look leaves.
  const Cell& last = want[Screen::kColumns - 1];
  // With text in columns 0 to 9 and equal blanks after it, this becomes 10; it stays 80 when the
  // last cell does not look blank.
  int tail = Screen::kColumns;
  if (looksBlank(last)) {
    while (tail > 0 && want[tail - 1] == last) --tail;
  }
  int changedEnd = Screen::kColumns;  // after the last change
  while (changedEnd > 0 && shown[changedEnd - 1] == want[changedEnd - 1]) --changedEnd;
  for (int c = 0; c < changedEnd;) {
    if (shown[c] == want[c]) {
      ++c;
      continue;
    }
    // From here on the wanted cells are all the same blank, so one erase can finish the row.
    if (canErase_ && c >= tail) {
      int lastChange = c;
      for (int k = c + 1; k < Screen::kColumns; ++k) {
        if (!(shown[k] == want[k])) lastChange = k;
      }
      // The erase may start at any blank from the row's tail on.
      int from = c;
      // If the cursor already stands in the tail before the change, erasing from there saves the
      // move; the cells between are blank in any case.
      if (row_ == row && column_ >= tail && column_ < c) from = column_;
      if (moveTo(row, tail, want, nullptr) < moveTo(row, from, want, nullptr)) from = tail;
      // Erases when el is no longer than the spaces it replaces. A three-byte el from column 10
      // wins once the last change is at column 12 or beyond.
      if (s_.el.size() <=
          static_cast<std::size_t>(lastChange) - static_cast<std::size_t>(from) + 1) {
        moveTo(row, from, want, &out);
        setLook(looks_[last.color & color::kCodeBits], out);
        out += s_.el;
      } else {
        moveTo(row, c, want, &out);
        for (int k = c; k <= lastChange; ++k) putCell(row, k, want[k], out);
      }
      return;
    }
    // The run stops at the first cell that already shows what is wanted or is another blank, and
    // at the tail, where the erase above takes over.
    if (canErase_ && !s_.ech.empty() && looksBlank(want[c])) {
      int end = c;
      while (end < tail && want[end] == want[c] && !(shown[end] == want[end])) ++end;
      const int blanks = end - c;
      int next = end;
      while (next < Screen::kColumns && shown[next] == want[next]) ++next;
      moveTo(row, c, want, &out);
      setLook(looks_[want[c].color & color::kCodeBits], out);
      // Spaces leave the cursor after the run, but ech leaves it at the start, so the way to the
      // next change counts in both prices. With ANSI-style strings, ten blanks from column 20 and
      // the next change at 32 cost 5 + 5 bytes with ech, against 10 spaces and a move of two
      // columns.
      const std::size_t afterSpaces =
          static_cast<std::size_t>(blanks) +
          (next < Screen::kColumns ? columnMove(end, next, want, nullptr) : 0);
      const std::size_t afterErase =
          paramCost(kEch, blanks) +
          (next < Screen::kColumns ? columnMove(c, next, want, nullptr) : 0);
      if (blanks > 1 && afterErase < afterSpaces) {
        putParam(kEch, blanks, out);
      } else {
        for (int k = c; k < end; ++k) putCell(row, k, want[k], out);
      }
      c = end;
      continue;
    }
    moveTo(row, c, want, &out);
    putCell(row, c, want[c], out);
    ++c;
  }
}

// Draws the page without relying on what the terminal shows or on the look it is in.
void ScreenWriter::drawAll(const Update& update, std::string& out) {
  // Forgetting the look forces a full reset, so that the clear below fills the screen with the
  // normal background.
  lookKnown_ = false;
  setLook(looks_[color::kNormal], out);
  const Cell* base = kUnknownRow.data();
  if (!s_.clear.empty()) {
    out += s_.clear;
    row_ = 0;
    column_ = 0;
    // Cleared cells count as blank only if an erase leaves the right background; otherwise the
    // base stays unknown and every cell is drawn.
    if (canErase_) base = kBlankRow.data();
  } else {
    row_ = column_ = -1;
  }
  for (int t = 0; t < update.count; ++t) {
    const Cell* want = update.screen->row(update.first + t);
    if (update.wholeRows) {
      drawWholeRow(t, base, want, out);
    } else {
      drawRow(t, base, want, out);
    }
  }
}

std::size_t ScreenWriter::repeatedCost(const std::string& one, Param many, int count) {
  const std::size_t ones = one.empty() ? kNone : one.size() * static_cast<std::size_t>(count);
  return std::min(ones, paramCost(many, count));
}

// Mirrors repeatedCost. The caller must have found that cost below kNone, as nothing here checks
// that either string exists.
void ScreenWriter::putRepeated(const std::string& one, Param many, int count, std::string& out) {
  if (one.empty() || paramCost(many, count) <= one.size() * static_cast<std::size_t>(count)) {
    putParam(many, count, out);
    return;
  }
  for (int i = 0; i < count; ++i) out += one;
}

// Scrolls the page up by `rows`. When the terminal has no string for it, false is returned before
// anything is sent or tracked.
bool ScreenWriter::scroll(int rows, int count, std::string& out) {
  if (repeatedCost(s_.ind, kIndn, rows) >= kNone) return false;
  // From the bottom row, in the normal rendition: the new rows are blank.
  moveTo(count - 1, column_ >= 0 ? column_ : 0, nullptr, &out);
  setLook(looks_[color::kNormal], out);
  putRepeated(s_.ind, kIndn, rows, out);
  return true;
}

// Looks for a block of rows that reappears a few rows up or down and returns it, or a move with
// `by` 0 when none is worth trying. The block spans both the old and the new places of its rows; a
// positive `by` means they went down.
ScreenWriter::RowMove ScreenWriter::findMove(const Update& update) {
  const int count = update.count;
  const Screen::RowMarks changed = update.rows & ((Screen::RowMarks{1} << count) - 1);
  if (std::popcount(changed) < kRowsForMoving) return {};
  const auto shownRow = [&](int t) { return update.shown->row(update.shownFirst + t); };
  const auto wantRow = [&](int t) { return update.screen->row(update.first + t); };
  std::array<std::uint32_t, Screen::kRows> shownKey{};
  std::array<std::uint32_t, Screen::kRows> wantKey{};
  // The changed rows with something in their first columns: the rows a
  // move is for.
  Screen::RowMarks seeds = 0;
  for (int t = 0; t < count; ++t) {
    const auto i = static_cast<std::size_t>(t);
    shownKey[i] = rowKey(shownRow(t));
    // A row not marked as changed shows what is wanted already, so its key is reused.
    if (((changed >> t) & 1U) == 0) {
      wantKey[i] = shownKey[i];
      continue;
    }
    wantKey[i] = rowKey(wantRow(t));
    if (wantKey[i] != kBlankKey) seeds |= Screen::RowMarks{1} << t;
  }
  const auto same = [&](int t, int from) {
    return wantKey[static_cast<std::size_t>(t)] == shownKey[static_cast<std::size_t>(from)] &&
           std::equal(wantRow(t), wantRow(t) + Screen::kColumns, shownRow(from));
  };
  // Of the runs of new rows t equal to shown rows t - by, the one that
  // holds most seeds, the nearest first where they hold as many.
  RowMove best;
  int bestSeeds = 0;
  std::array<int, 2 * kLongestMove + 1> covered;  // by each distance, the rows in a run found
  covered.fill(-1);
  // Takes the marked rows from the top down; `left & (left - 1)` clears the lowest mark.
  for (Screen::RowMarks left = seeds; left != 0; left &= left - 1) {
    const int t = std::countr_zero(left);
    const std::uint32_t key = wantKey[static_cast<std::size_t>(t)];
    const int lowest = std::max(0, t - kLongestMove);
    const int highest = std::min(count - 1, t + kLongestMove);
    Screen::RowMarks alike = 0;  // shown rows that begin as this one
    for (int from = lowest; from <= highest; ++from) {
      alike |= Screen::RowMarks{shownKey[static_cast<std::size_t>(from)] == key} << from;
    }
    // The row's own place is taken out, as distance 0 is no move.
    for (alike &= ~(Screen::RowMarks{1} << t); alike != 0; alike &= alike - 1) {
      const int from = std::countr_zero(alike);
      const int by = t - from;
      const int slot = by + kLongestMove;
      int& done = covered[static_cast<std::size_t>(slot)];
      // Rows are taken in rising order, so the last row of the latest run at this distance is
      // enough to tell whether this one was already counted.
      if (t <= done || !same(t, from)) continue;
      // Keeps the source row t - by inside the page: with 24 rows, a `by` of 3 allows rows 3 to 23
      // and a `by` of -3 rows 0 to 20.
      const int low = std::max(0, by);
      const int end = std::min(count, count + by);
      int top = t;
      while (top > low && same(top - 1, top - 1 - by)) --top;
      int bottom = t;
      while (bottom + 1 < end && same(bottom + 1, bottom + 1 - by)) ++bottom;
      done = bottom;
      // Marks rows top to bottom: for 2 to 4, 31 without 3 leaves 28, which is bits 2, 3 and 4.
      const Screen::RowMarks run =
          ((Screen::RowMarks{2} << bottom) - 1) & ~((Screen::RowMarks{1} << top) - 1);
      const int held = std::popcount(seeds & run);
      if (held > bestSeeds || (held == bestSeeds && std::abs(by) < std::abs(best.by))) {
        bestSeeds = held;
        // Widens the run to take in its source. New rows 5 to 9 with `by` 2 came from 3 to 7,
        // giving the block 3 to 9; with `by` -2 they came from 7 to 11, giving 5 to 11.
        best = by > 0 ? RowMove{top - by, bottom, by} : RowMove{top, bottom - by, by};
      }
    }
  }
  if (best.by == 0) return best;
  // Worth trying where the rows it saves drawing hold more than a move costs.
  int ink = 0;
  // Narrows the block to the new places again. Rows there that were not marked as changed save
  // nothing and are left out of the count.
  const int first = best.by > 0 ? best.top + best.by : best.top;
  const int last = best.by > 0 ? best.bottom : best.bottom + best.by;
  for (int t = first; t <= last; ++t) {
    if (((changed >> t) & 1U) == 0) continue;
    ink += static_cast<int>(std::count_if(wantRow(t), wantRow(t) + Screen::kColumns,
                                          [](const Cell& cell) { return cell.ch != U' '; }));
  }
  return ink > kWorthMoving ? best : RowMove{};
}

// Moves the block with a scroll region or with inserted and deleted lines, whichever is shorter.
// Returns false, with nothing sent, when the terminal can do neither.
bool ScreenWriter::moveRows(const RowMove& move, int terminalRows, std::string& out) {
  const int n = std::abs(move.by);
  const bool down = move.by > 0;
  const std::string& scrollOne = down ? s_.ri : s_.ind;
  const Param scrollMany = down ? kRin : kIndn;
  // The cup is required because a row must be reached from an unknown place once the region is
  // set.
  const bool region =
      !s_.csr.empty() && !s_.cup.empty() && repeatedCost(scrollOne, scrollMany, n) < kNone;
  const bool lines = (!s_.il1.empty() || !s_.il.empty()) && (!s_.dl1.empty() || !s_.dl.empty());
  if (!region && !lines) return false;
  // The rows left blank take the background of the normal rendition.
  setLook(looks_[color::kNormal], out);
  // Trying the line operations changes the tracked cursor, so this is put back if the region wins.
  const State start = state();
  // A scroll region around the rows, scrolled, and the whole terminal
  // again; the cursor is not known after it.
  std::size_t regionCost = kNone;
  if (region) {
    ops_ = terminfo::format(s_.csr, move.top, move.bottom);
    // Scrolling down works from the region's top row and scrolling up from its bottom row.
    ops_ += terminfo::format(s_.cup, down ? move.top : move.bottom, 0);
    putRepeated(scrollOne, scrollMany, n, ops_);
    // The region goes back to the full height of the terminal, which may have more rows than the
    // page.
    ops_ += terminfo::format(s_.csr, 0, terminalRows - 1);
    regionCost = ops_.size();
  }
  // Rows deleted below the block and inserted above it (or the other way
  // round), the rows beyond it left where they are.
  if (lines) {
    lineOps_.clear();
    const auto change = [&](bool insert, int row) {
      moveTo(row, 0, nullptr, &lineOps_);
      putRepeated(insert ? s_.il1 : s_.dl1, insert ? kIl : kDl, n, lineOps_);
      column_ = -1;  // the row stays; the column differs between terminals
    };
    // Deleting comes first, so that no row is pushed off the bottom. To move block 3 to 9 down by
    // 2, rows 8 and 9 are deleted, which pulls the rows below up by two; two rows inserted at 3
    // then push those back and bring old rows 3 to 7 to 5 to 9.
    const bool below = move.bottom < terminalRows - 1;  // rows under the block to keep
    if (down) {
      if (below) change(false, move.bottom - n + 1);
      change(true, move.top);
    } else {
      change(false, move.top);
      if (below) change(true, move.bottom - n + 1);
    }
    // On a tie the line operations win; they leave the row known, where the region leaves the
    // whole position unknown.
    if (lineOps_.size() <= regionCost) {
      out += lineOps_;
      return true;
    }
    setState(start);
  }
  out += ops_;
  row_ = column_ = -1;
  return true;
}

// Draws the marked rows from `from` up to but not including `end`, against what the terminal shows
// after the scroll or move. Once `out` grows past `stop` it returns false, leaving partial bytes
// and a tracked state that the caller has to undo.
bool ScreenWriter::drawChanges(const Update& update, const RowMove& move, int from, int end,
                               std::string& out, std::size_t stop) {
  int shift = update.shift;
  if (shift > 0 && !scroll(shift, update.count, out)) shift = update.count;  // all unknown
  // Where an erase may leave the wrong background, vacated rows count as unknown and are drawn in
  // full.
  const Cell* const leftBlank = canErase_ ? kBlankRow.data() : kUnknownRow.data();
  // What row t shows by now. After block 3 to 9 moved by 2, row 5 shows old row 3, while rows 3
  // and 4 have no source in the block and are blank. After a shift of 2, row t shows old row t + 2
  // and the last two rows are blank.
  const auto shownRow = [&](int t) -> const Cell* {
    if (move.by != 0 && t >= move.top && t <= move.bottom) {
      const int source = t - move.by;
      if (source < move.top || source > move.bottom) return leftBlank;
      return update.shown->row(update.shownFirst + source);
    }
    if (t + shift < update.count) return update.shown->row(update.shownFirst + t + shift);
    return shift < update.count ? leftBlank : kUnknownRow.data();
  };
  const auto wantRow = [&](int t) { return update.screen->row(update.first + t); };
  Screen::RowMarks rows = update.rows;
  if (move.by != 0) {
    // The move changed what the block's rows show, so each is compared again, even one that was
    // not marked as changed.
    rows |= ((Screen::RowMarks{2} << move.bottom) - 1) & ~((Screen::RowMarks{1} << move.top) - 1);
  }
  for (int t = from; t < end; ++t) {
    if (((rows >> t) & 1U) == 0) continue;
    if (update.wholeRows) {
      drawWholeRow(t, shownRow(t), wantRow(t), out);
    } else {
      drawRow(t, shownRow(t), wantRow(t), out);
    }
    if (out.size() > stop) return false;
  }
  return true;
}

// Draws a changed row from its first column to its last cell that is not a default one, so that
// its text goes out in one piece; an unchanged row sends nothing.
void ScreenWriter::drawWholeRow(int row, const Cell* shown, const Cell* want, std::string& out) {
  bool changed = false;
  for (int c = 0; c < Screen::kColumns && !changed; ++c) changed = !(shown[c] == want[c]);
  if (!changed) return;
  int tail = Screen::kColumns;
  while (tail > 0 && want[tail - 1] == Cell{}) --tail;
  bool leftOver = false;  // what the row showed beyond its new end
  for (int c = tail; c < Screen::kColumns && !leftOver; ++c) leftOver = !(shown[c] == Cell{});
  if (tail > 0 || leftOver) moveTo(row, 0, want, &out);
  for (int c = 0; c < tail; ++c) putCell(row, c, want[c], out);
  if (!leftOver) return;
  // Something can be left over only if the text ends before the last column, so the cursor now
  // stands at `tail`, where the erase has to begin.
  if (canErase_) {
    setLook(looks_[color::kNormal], out);
    out += s_.el;
  } else {
    for (int c = tail; c < Screen::kColumns; ++c) putCell(row, c, want[c], out);
  }
}

// Appends the bytes for one update and leaves the tracked state matching them. Up to three
// versions are made: the changes drawn in place, the same with rows moved first, and the whole
// page on a cleared screen.
void ScreenWriter::write(const Update& update, std::string& out) {
  rows_ = update.count;
  // `out` may hold earlier bytes, so sizes are compared, and a losing version cut off, from here.
  const std::size_t start = out.size();
  const Cell* cursorRow = update.screen->row(update.first + update.cursorRow);
  // Each update ends in the normal rendition, which typing uses.
  const auto finish = [&](std::string& bytes) {
    moveTo(update.cursorRow, update.cursorColumn, cursorRow, &bytes);
    setLook(looks_[color::kNormal], bytes);
  };
  // No shown screen means that the terminal's contents are unknown, so there are no differences to
  // draw.
  if (update.shown == nullptr) {
    drawAll(update, out);
    finish(out);
    return;
  }
  const State before = state();
  // Rows for a screen reader go out whole, moved or not: nothing is moved.
  const RowMove move = update.shift == 0 && !update.wholeRows ? findMove(update) : RowMove{};
  // Rows above those that move are drawn alike either way.
  const int common = move.by != 0 ? move.top : update.count;
  drawChanges(update, {}, 0, common, out, std::string::npos);
  if (common == update.count) {
    finish(out);
  } else {
    // Moved first, the rest then drawn without the move stops as soon as
    // it costs more.
    const State atMove = state();
    const std::size_t rest = out.size();
    moved_.clear();
    // A count of 0 stands for a terminal exactly as high as the page.
    const int terminalRows = update.terminalRows > 0 ? update.terminalRows : update.count;
    const bool moved = moveRows(move, terminalRows, moved_);
    State afterMove{};
    if (moved) {
      drawChanges(update, move, common, update.count, moved_, std::string::npos);
      finish(moved_);
      afterMove = state();
      // The plain version starts from the same point as the moved one, so the cursor and look go
      // back to there.
      setState(atMove);
    }
    // With 40 bytes in `out` here and 60 in the moved version, plain drawing gives up once `out`
    // is longer than 100.
    const bool plain = drawChanges(update, {}, common, update.count, out,
                                   moved ? rest + moved_.size() : std::string::npos);
    if (plain) finish(out);
    // Plain drawing may reach the end of its rows and still lose through the bytes finish() adds.
    // On a tie it is kept.
    if (moved && (!plain || out.size() - rest > moved_.size())) {
      out.resize(rest);
      out += moved_;
      setState(afterMove);
    }
  }
  // A new page may cost less drawn on a cleared screen.
  const Screen::RowMarks window = (Screen::RowMarks{1} << update.count) - 1;
  if (!canErase_ || s_.clear.empty() || std::popcount(update.rows & window) < kRowsForClearing) {
    return;
  }
  const State changes = state();
  // The cleared version would replace the whole output, so it is made from the state before the
  // update.
  setState(before);
  trial_.clear();
  drawAll(update, trial_);
  finish(trial_);
  if (trial_.size() < out.size() - start) {
    out.resize(start);
    out += trial_;
  } else {
    // The trial left its own state behind; the bytes kept are the earlier ones, so their state
    // comes back.
    setState(changes);
  }
}

// Puts the terminal in its own default rendition, without the black background setLook adds. The
// look then counts as unknown, so the next drawing begins with a full reset; the cursor position
// is still tracked.
void ScreenWriter::release(std::string& out) {
  if (lookKnown_) out += s_.sgr0;
  lookKnown_ = false;
}

// Sends nothing; the next move cannot be relative and the next look starts from a reset.
void ScreenWriter::forget() {
  row_ = column_ = -1;
  lookKnown_ = false;
}

}  // namespace chargen
