/*
 * Maps colour codes and characters onto what curses draws. colorPairFor fixes the numbering of the
 * pairs lookOf hands out, so the pairs set up in curses must follow the same numbering. The blink
 * attribute is chosen first and passed into lookOf.
 */
#include "platform/terminal/curses_mapping.h"

#include "console/colors.h"
#include "console/visible_char.h"

namespace chargen {

namespace {

// no_color_video bits: which attributes cannot be combined with colour.
constexpr int kNcvStandout = 1;
constexpr int kNcvUnderline = 2;
constexpr int kNcvReverse = 4;
constexpr int kNcvBlink = 8;

constexpr short kCursesOfPc[8] = {
    COLOR_BLACK,    // 0 black
    COLOR_BLUE,     // 1 blue
    COLOR_GREEN,    // 2 green
    COLOR_CYAN,     // 3 cyan
    COLOR_RED,      // 4 red
    COLOR_MAGENTA,  // 5 magenta
    COLOR_YELLOW,   // 6 brown
    COLOR_WHITE,    // 7 light grey
};

}  // namespace

short colorPairFor(short foreground) {
  // Blue, 4, gets pair 5 and light grey, 7, gets pair 0; the shift by one keeps black, 0, off
  // light grey's pair.
  return static_cast<short>(foreground == COLOR_WHITE ? 0 : foreground + 1);
}

int colorPairsNeeded(int colors) {
  if (colors >= 16) return 16;
  if (colors >= 8) return 8;
  return 0;
}

short cursesColorOf(int pcColor) { return kCursesOfPc[pcColor & color::kColorBits]; }

CursesLook lookOf(int code, int colors, attr_t blink) {
  CursesLook look;
  const bool bright = (code & color::kBright) != 0;
  const short base = cursesColorOf(code);
  const int pairs = colorPairsNeeded(colors);
  if (pairs == 16) {
    // Bright red, code 12, is 1 + 8 = 9 and so pair 10; with 8 pairs it is pair 2 with A_BOLD.
    look.pair = colorPairFor(static_cast<short>(base + (bright ? 8 : 0)));
  } else {
    if (pairs == 8) look.pair = colorPairFor(base);
    if (bright) look.attrs |= A_BOLD;
  }
  if ((code & color::kBlink) != 0) look.attrs |= blink;
  return look;
}

attr_t blinkAttribute(attr_t supported, int ncv, bool coloured) {
  const int refused = (coloured && ncv > 0) ? ncv : 0;
  struct Choice {
    attr_t attr;
    int ncvBit;
  };
  static constexpr Choice kChoices[] = {
      {A_BLINK, kNcvBlink},
      {A_REVERSE, kNcvReverse},
      {A_UNDERLINE, kNcvUnderline},
      {A_STANDOUT, kNcvStandout},
  };
  for (const Choice& choice : kChoices) {
    // With colour and an ncv of 8, A_BLINK is passed over and A_REVERSE is returned if supported.
    if ((supported & choice.attr) != 0 && (refused & choice.ncvBit) == 0) return choice.attr;
  }
  return A_NORMAL;
}

attr_t steadyHighlight(attr_t supported) { return blinkAttribute(supported & ~A_BLINK, -1, false); }

wchar_t displayChar(char32_t ch, int width, const TextEncoding& output) {
  // A substitute is returned whatever the width; only an unchanged character is then held to one
  // column.
  if (const char32_t shown = visibleChar(ch, output); shown != ch)
    return static_cast<wchar_t>(shown);
  if (width == 1) return static_cast<wchar_t>(ch);
  return static_cast<wchar_t>(visibleChar(U'\uFFFD', output));
}

}  // namespace chargen
