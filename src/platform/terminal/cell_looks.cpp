/*
 * Turns a cell's colour code into a foreground and attributes, and its character into one that
 * fills a single column. blinkAttribute or steadyHighlight picks the attribute for blinking
 * beforehand, and lookOf adds it to cells whose code has the blink bit.
 */
#include "platform/terminal/cell_looks.h"

#include "console/colors.h"
#include "console/visible_char.h"

namespace chargen {

namespace {

// no_color_video bits: which attributes cannot be combined with colour.
constexpr int kNcvStandout = 1;
constexpr int kNcvUnderline = 2;
constexpr int kNcvReverse = 4;
constexpr int kNcvBlink = 8;

constexpr short kTerminalOfPc[8] = {
    terminal_color::kBlack,    // 0 black
    terminal_color::kBlue,     // 1 blue
    terminal_color::kGreen,    // 2 green
    terminal_color::kCyan,     // 3 cyan
    terminal_color::kRed,      // 4 red
    terminal_color::kMagenta,  // 5 magenta
    terminal_color::kYellow,   // 6 brown
    terminal_color::kWhite,    // 7 light grey
};

}  // namespace

// The mask drops the bright and blink bits, so lookOf can pass a whole code.
short terminalColorOf(int pcColor) { return kTerminalOfPc[pcColor & color::kColorBits]; }

CellLook lookOf(int code, int colors, Attrs blink) {
  CellLook look;
  const bool bright = (code & color::kBright) != 0;
  const short base = terminalColorOf(code);
  if (colors >= 16) {
    // Bright red, code 12, has base 1 and so becomes colour 9 here; with 8 colours it is colour 1
    // in bold.
    look.fg = static_cast<short>(base + (bright ? terminal_color::kBright : 0));
  } else {
    if (colors >= 8) look.fg = base;
    if (colors > 0 && colors < 8) look.fg = terminal_color::kWhite;
    if (bright) look.attrs |= attr::kBold;
  }
  if ((code & color::kBlink) != 0) look.attrs |= blink;
  return look;
}

Attrs blinkAttribute(Attrs supported, int ncv, bool coloured) {
  // An absent ncv is -1, which has every bit set and would refuse every choice if used as a mask.
  const int refused = (coloured && ncv > 0) ? ncv : 0;
  struct Choice {
    Attrs attr;
    int ncvBit;
  };
  static constexpr Choice kChoices[] = {
      {attr::kBlink, kNcvBlink},
      {attr::kReverse, kNcvReverse},
      {attr::kUnderline, kNcvUnderline},
      {attr::kStandout, kNcvStandout},
  };
  for (const Choice& choice : kChoices) {
    if ((supported & choice.attr) != 0 && (refused & choice.ncvBit) == 0) return choice.attr;
  }
  return attr::kNormal;
}

Attrs steadyHighlight(Attrs supported) {
  return blinkAttribute(supported & ~attr::kBlink, -1, false);
}

wchar_t displayChar(char32_t ch, int width, const TextEncoding& output) {
  if (const char32_t shown = visibleChar(ch, output); shown != ch)
    return static_cast<wchar_t>(shown);
  if (width == 1) return static_cast<wchar_t>(ch);
  // The replacement goes through visibleChar too, for an output that cannot show U+FFFD.
  return static_cast<wchar_t>(visibleChar(U'\uFFFD', output));
}

}  // namespace chargen
