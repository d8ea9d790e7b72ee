// Control characters as they leave the program: one visible character
// each, never the control character itself.
#include "console/visible_char.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

TEST(VisibleChar, ControlCharactersShowAsOneVisibleCharacter) {
  struct Case {
    char32_t ch;
    char32_t utf8;   // shown where the output is UTF-8
    char32_t plain;  // shown elsewhere
  };
  const Case cases[] = {
      {U'\0', U'\u2400', U'?'},
      {U'\a', U'\u2407', U'?'},
      {U'\b', U'\u2408', U'?'},
      {U'\t', U'\u2409', U'?'},
      {U'\n', U'\u240A', U'?'},
      {U'\f', U'\u240C', U'?'},
      {U'\r', U'\u240D', U'?'},
      {0x1B, U'\u241B', U'?'},
      {0x1F, U'\u241F', U'?'},
      {0x7F, U'\u2421', U'?'},
      {0x80, U'\uFFFD', U'?'},
      {0x9B, U'\uFFFD', U'?'},
      {0x9F, U'\uFFFD', U'?'},
      // Printable characters around the ranges stay as they are.
      {U' ', U' ', U' '},
      {U'~', U'~', U'~'},
      {0xA0, 0xA0, 0xA0},
      {U'\u00E9', U'\u00E9', U'\u00E9'},
      {U'\u241B', U'\u241B', U'\u241B'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(visibleChar(c.ch, true), c.utf8) << std::hex << static_cast<unsigned>(c.ch);
    EXPECT_EQ(visibleChar(c.ch, false), c.plain) << std::hex << static_cast<unsigned>(c.ch);
  }
}

TEST(VisibleChar, NoControlCharacterGetsThrough) {
  for (char32_t ch = 0; ch < 0x100; ++ch) {
    for (bool utf8 : {true, false}) {
      EXPECT_FALSE(isControlChar(visibleChar(ch, utf8))) << std::hex << static_cast<unsigned>(ch);
    }
  }
}

}  // namespace
}  // namespace chargen
