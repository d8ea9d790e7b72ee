#include "platform/terminal/cell_looks.h"

#include <gtest/gtest.h>

#include "support/latin1.h"

namespace chargen {
namespace {

using namespace terminal_color;

TEST(CellLooks, PcColoursBecomeTerminalColours) {
  // The terminal counts red before blue; brown is its yellow.
  const short expected[8] = {kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kYellow, kWhite};
  for (int pc = 0; pc < 8; ++pc) EXPECT_EQ(terminalColorOf(pc), expected[pc]) << pc;
}

TEST(CellLooks, LookOfEachColourCode) {
  const Attrs blink = attr::kBlink;
  struct Case {
    int code;
    int colors;
    CellLook look;
  };
  const Case cases[] = {
      // 16 colours or more: bright colours are colours 8-15.
      {7, 256, {kWhite, attr::kNormal}},
      {1, 256, {kBlue, attr::kNormal}},
      {4, 256, {kRed, attr::kNormal}},
      {6, 256, {kYellow, attr::kNormal}},
      {8, 16, {kBlack + kBright, attr::kNormal}},
      {10, 256, {kGreen + kBright, attr::kNormal}},
      {11, 256, {kCyan + kBright, attr::kNormal}},
      {15, 16, {kWhite + kBright, attr::kNormal}},
      {26, 256, {kGreen + kBright, attr::kBlink}},
      {27, 256, {kCyan + kBright, attr::kBlink}},
      {23, 256, {kWhite, attr::kBlink}},
      // 8 colours: the base colour in bold.
      {7, 8, {kWhite, attr::kNormal}},
      {11, 8, {kCyan, attr::kBold}},
      {15, 8, {kWhite, attr::kBold}},
      {26, 8, {kGreen, attr::kBold | attr::kBlink}},
      // Fewer: light grey, bright in bold.
      {4, 2, {kWhite, attr::kNormal}},
      {12, 2, {kWhite, attr::kBold}},
      // No colours: the terminal's own, bright still bold.
      {7, 0, {-1, attr::kNormal}},
      {15, 0, {-1, attr::kBold}},
      {27, 0, {-1, attr::kBold | attr::kBlink}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lookOf(c.code, c.colors, blink), c.look) << c.code << " on " << c.colors;
  }
  EXPECT_EQ(lookOf(26, 256, attr::kReverse).attrs, attr::kReverse);
}

TEST(CellLooks, EveryCodeStaysWithinTheTerminalsColours) {
  for (int colors : {2, 8, 16, 256}) {
    for (int code = 0; code < 32; ++code) {
      const CellLook look = lookOf(code, colors, attr::kBlink);
      EXPECT_GE(look.fg, 0) << code << " on " << colors;
      EXPECT_LT(look.fg, colors < 16 ? 8 : 16) << code << " on " << colors;
    }
  }
}

TEST(CellLooks, BlinkingOrAVisibleSubstitute) {
  const Attrs all = attr::kBlink | attr::kReverse | attr::kUnderline | attr::kStandout;
  const int ncvBlink = 8;
  const int ncvReverse = 4;
  struct Case {
    Attrs supported;
    int ncv;
    bool coloured;
    Attrs chosen;
  };
  // clang-format off
  const Case cases[] = {
      {all, -1, true, attr::kBlink},
      {all, ncvBlink, true, attr::kReverse},    // blink cannot go with colour
      {all, ncvBlink, false, attr::kBlink},     // no colour, no conflict
      {all, ncvBlink | ncvReverse, true, attr::kUnderline},
      {attr::kReverse | attr::kUnderline, -1, true, attr::kReverse},
      {attr::kUnderline, -1, true, attr::kUnderline},
      {attr::kStandout, -1, true, attr::kStandout},
      {attr::kNormal, -1, true, attr::kNormal},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(blinkAttribute(c.supported, c.ncv, c.coloured), c.chosen)
        << std::hex << c.supported << " ncv " << c.ncv;
  }
}

TEST(CellLooks, OneColumnPerCell) {
  const TextEncoding kUtf8 = TextEncoding::utf8();
  EXPECT_EQ(displayChar(U'A', 1, kUtf8), L'A');
  EXPECT_EQ(displayChar(U'\u00E9', 1, kUtf8), L'\u00E9');  // é shows as typed
  EXPECT_EQ(displayChar(U'\u6F22', 2, kUtf8), L'\uFFFD');  // a wide letter would take two
  EXPECT_EQ(displayChar(U'\u0301', 0, kUtf8), L'\uFFFD');  // a combining mark takes none
  EXPECT_EQ(displayChar(U'\u00E9', 1, testing::latin1()), L'\u00E9');  // in the character set
  EXPECT_EQ(displayChar(U'\u0151', 1, testing::latin1()), L'?');       // not in it
  EXPECT_EQ(displayChar(U'\u00E9', 1, TextEncoding::ascii()), L'?');
}

TEST(CellLooks, ControlCharactersShowAsTheirSubstitute) {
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
