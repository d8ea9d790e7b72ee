// How a cell shows on a terminal, as pure functions: its colour code as a
// terminal colour and attributes, blinking as what the terminal can show,
// its character as what the terminal can draw in one column.
#pragma once

#include <cstdint>

#include "console/encoded_text.h"

namespace chargen {

// The attributes a cell is drawn with, one bit each.
using Attrs = unsigned;
namespace attr {
constexpr Attrs kNormal = 0;
constexpr Attrs kBold = 1U << 0;
constexpr Attrs kBlink = 1U << 1;
constexpr Attrs kReverse = 1U << 2;
constexpr Attrs kUnderline = 1U << 3;
constexpr Attrs kStandout = 1U << 4;
}  // namespace attr

// The terminal's colour numbers (the n of SGR 30 + n): red before blue.
namespace terminal_color {
constexpr short kBlack = 0;
constexpr short kRed = 1;
constexpr short kGreen = 2;
constexpr short kYellow = 3;
constexpr short kBlue = 4;
constexpr short kMagenta = 5;
constexpr short kCyan = 6;
constexpr short kWhite = 7;  // light grey
constexpr short kBright = 8;
}  // namespace terminal_color

// The terminal colour of a PC colour 0-7 (brown is the terminal's yellow).
short terminalColorOf(int pcColor);

struct CellLook {
  short fg = -1;  // the terminal colour, on black; -1: no colours are sent
  Attrs attrs = attr::kNormal;
  bool operator==(const CellLook&) const = default;
};

// The look of colour code 0-31 on a terminal with `colors` colours (0 for
// none): bright colours (+8) as colours 8-15 where there are 16, otherwise
// in bold; blinking (+16) as `blink`, the attribute chosen by
// blinkAttribute. A terminal of fewer than 8 colours shows light grey.
CellLook lookOf(int code, int colors, Attrs blink);

// The attribute that shows blinking text: blinking where the terminal has
// it and can combine it with colour, else a visible substitute (reverse,
// underline, standout), else nothing. `supported` is what the terminal
// has, `ncv` its no_color_video bits (-1 when absent).
Attrs blinkAttribute(Attrs supported, int ncv, bool coloured);

// What stands for blinking where no colour is to be sent (the user asked
// for plain text): a steady attribute, reverse, else underline, else
// standout, else nothing; the text is bold as well, being bright.
Attrs steadyHighlight(Attrs supported);

// A cell's character as one terminal column: a control or invisible format
// character becomes its visible substitute (console/visible_char.h); others
// that take no column or two (combining marks, wide letters) become U+FFFD,
// or "?" where the terminal's character set is not UTF-8.
wchar_t displayChar(char32_t ch, int width, const TextEncoding& output);

}  // namespace chargen
