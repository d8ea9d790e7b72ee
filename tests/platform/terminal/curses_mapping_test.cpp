#include "platform/terminal/curses_mapping.h"

#include <gtest/gtest.h>

#include "support/latin1.h"

namespace chargen {
namespace {

TEST(CursesMapping, PcColoursBecomeCursesColours) {
  // curses counts red before blue; brown is curses's yellow.
  const short expected[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                             COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(cursesColorOf(pc), expected[pc]) << pc;
}

TEST(CursesMapping, LookOfEachColourCode) {
  const attr_t blink = A_BLINK;
  auto pair = [](int curses) { return colorPairFor(static_cast<short>(curses)); };
  struct Case {
    int code;
    int colors;
    CursesLook look;
  };
  const Case cases[] = {
      // 16 colours or more: bright colours are colours 8-15.
      {7, 256, {pair(COLOR_WHITE), A_NORMAL}},
      {1, 256, {pair(COLOR_BLUE), A_NORMAL}},
      {4, 256, {pair(COLOR_RED), A_NORMAL}},
      {6, 256, {pair(COLOR_YELLOW), A_NORMAL}},
      {8, 16, {pair(COLOR_BLACK + 8), A_NORMAL}},
      {10, 256, {pair(COLOR_GREEN + 8), A_NORMAL}},
      {11, 256, {pair(COLOR_CYAN + 8), A_NORMAL}},
      {15, 16, {pair(COLOR_WHITE + 8), A_NORMAL}},
      {26, 256, {pair(COLOR_GREEN + 8), A_BLINK}},
      {27, 256, {pair(COLOR_CYAN + 8), A_BLINK}},
      {23, 256, {pair(COLOR_WHITE), A_BLINK}},
      // 8 colours: the base colour in bold.
      {7, 8, {pair(COLOR_WHITE), A_NORMAL}},
      {11, 8, {pair(COLOR_CYAN), A_BOLD}},
      {15, 8, {pair(COLOR_WHITE), A_BOLD}},
      {26, 8, {pair(COLOR_GREEN), A_BOLD | A_BLINK}},
      // No colours: the terminal's own, bright still bold.
      {7, 0, {0, A_NORMAL}},
      {15, 0, {0, A_BOLD}},
      {27, 0, {0, A_BOLD | A_BLINK}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lookOf(c.code, c.colors, blink), c.look) << c.code << " on " << c.colors;
  }
  EXPECT_EQ(lookOf(26, 256, A_REVERSE).attrs, A_REVERSE);
}

TEST(CursesMapping, PairsSetUpMatchTheLooksUsed) {
  EXPECT_EQ(colorPairsNeeded(256), 16);
  EXPECT_EQ(colorPairsNeeded(16), 16);
  EXPECT_EQ(colorPairsNeeded(8), 8);
  EXPECT_EQ(colorPairsNeeded(0), 0);
  for (int colors : {8, 16, 256}) {
    for (int code = 0; code < 32; ++code) {
      const CursesLook look = lookOf(code, colors, A_BLINK);
      // Pair 0, which needs no init_pair, is light grey's alone.
      const int shown = colors >= 16 ? code & 15 : code & 7;
      EXPECT_EQ(look.pair == 0, shown == 7) << code << " on " << colors;
      EXPECT_LE(look.pair, colorPairsNeeded(colors)) << code << " on " << colors;
    }
  }
}

TEST(CursesMapping, BlinkingOrAVisibleSubstitute) {
  const attr_t all = A_BLINK | A_REVERSE | A_UNDERLINE | A_STANDOUT;
  const int ncvBlink = 8;
  const int ncvReverse = 4;
  struct Case {
    attr_t supported;
    int ncv;
    bool coloured;
    attr_t chosen;
  };
  // clang-format off
  const Case cases[] = {
      {all, -1, true, A_BLINK},
      {all, ncvBlink, true, A_REVERSE},    // blink cannot go with colour
      {all, ncvBlink, false, A_BLINK},     // no colour, no conflict
      {all, ncvBlink | ncvReverse, true, A_UNDERLINE},
      {A_REVERSE | A_UNDERLINE, -1, true, A_REVERSE},
      {A_UNDERLINE, -1, true, A_UNDERLINE},
      {A_STANDOUT, -1, true, A_STANDOUT},
      {A_NORMAL, -1, true, A_NORMAL},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(blinkAttribute(c.supported, c.ncv, c.coloured), c.chosen)
        << std::hex << c.supported << " ncv " << c.ncv;
  }
}

TEST(CursesMapping, OneColumnPerCell) {
  const TextEncoding kUtf8 = TextEncoding::utf8();
  EXPECT_EQ(displayChar(U'A', 1, kUtf8), L'A');
  EXPECT_EQ(displayChar(U'\u00E9', 1, kUtf8), L'\u00E9');  // é shows as typed
  EXPECT_EQ(displayChar(U'\u6F22', 2, kUtf8), L'\uFFFD');  // a wide letter would take two
  EXPECT_EQ(displayChar(U'\u0301', 0, kUtf8), L'\uFFFD');  // a combining mark takes none
  EXPECT_EQ(displayChar(U'\u00E9', 1, testing::latin1()), L'\u00E9');  // in the character set
  EXPECT_EQ(displayChar(U'\u0151', 1, testing::latin1()), L'?');       // not in it
  EXPECT_EQ(displayChar(U'\u00E9', 1, TextEncoding::ascii()), L'?');
}

TEST(CursesMapping, ControlCharactersShowAsTheirSubstitute) {
  const TextEncoding kUtf8 = TextEncoding::utf8();
  // wcwidth gives -1 for them; they show as a picture, or "?" without UTF-8.
  EXPECT_EQ(displayChar(0x1B, -1, kUtf8), L'\u241B');
  EXPECT_EQ(displayChar(U'\a', -1, kUtf8), L'\u2407');
  EXPECT_EQ(displayChar(0x7F, -1, kUtf8), L'\u2421');
  EXPECT_EQ(displayChar(0x9B, -1, kUtf8), L'\uFFFD');
  EXPECT_EQ(displayChar(0x1B, -1, testing::latin1()), L'?');
  // A format character that would reverse or hide what follows it shows,
  // whatever width the system gives it.
  EXPECT_EQ(displayChar(U'\u202E', 1, kUtf8), L'\uFFFD');
  EXPECT_EQ(displayChar(U'\u2066', 0, kUtf8), L'\uFFFD');
  EXPECT_EQ(displayChar(U'\uFEFF', 1, testing::latin1()), L'?');
}

}  // namespace
}  // namespace chargen
