// How the screen model maps onto curses, as pure functions: the colour
// codes onto colour pairs and attributes, blinking onto what the terminal
// can show, a cell's character onto what the terminal can draw in
// one column.
#pragma once

#include <cstdint>

#include "console/encoded_text.h"
#include "platform/terminal/curses_include.h"

namespace chargen {

// The colour pair for foreground f (a curses colour 0-15) on black, as on
// the PC text screen: pair 0 for light grey, f + 1 for the others. Pair 0
// is the rendition curses puts the terminal back in after every update, so
// the commonest text (light grey) is written with no colour change at all.
short colorPairFor(short foreground);
// How many colour pairs to set up: 16 when the terminal has 16 colours or
// more, 8 with 8, none without colours.
int colorPairsNeeded(int colors);
// The curses colour of a PC colour 0-7 (curses counts red before blue).
short cursesColorOf(int pcColor);

struct CursesLook {
  short pair = 0;  // 0: the terminal's own colours
  attr_t attrs = A_NORMAL;
  bool operator==(const CursesLook&) const = default;
};

// The look of colour code 0-31 on a terminal with `colors` colours (0 for
// none): bright colours (+8) as colours 8-15 where there are 16, otherwise
// as A_BOLD; blinking (+16) as `blink`, the attribute chosen by
// blinkAttribute.
CursesLook lookOf(int code, int colors, attr_t blink);

// The attribute that shows blinking text: A_BLINK where the terminal has it
// and can combine it with colour, else a visible substitute (reverse,
// underline, standout), else nothing. `supported` is termattrs(), `ncv` the
// terminal's no_color_video bits (-1 when absent).
attr_t blinkAttribute(attr_t supported, int ncv, bool coloured);

// What stands for blinking where no colour is to be sent (the user asked
// for plain text): a steady attribute, reverse, else underline, else
// standout, else nothing; the text is bold as well, being bright.
attr_t steadyHighlight(attr_t supported);

// A cell's character as one terminal column: a control or invisible format
// character becomes its visible substitute (console/visible_char.h); others
// that take no column or two (combining marks, wide letters) become U+FFFD,
// or "?" where the terminal's character set is not UTF-8.
wchar_t displayChar(char32_t ch, int width, const TextEncoding& output);

}  // namespace chargen
