// Control characters as they leave the program: one visible character
// each, never the control character itself, in every character set.
#include "console/visible_char.h"

#include <gtest/gtest.h>

#include <string>

#include "console/encoded_text.h"
#include "support/latin1.h"

namespace chargen::testing {
namespace {

TEST(VisibleChar, ControlCharactersShowAsOneCharacterOfTheOutputsSet) {
  struct Case {
    char32_t ch;
    char32_t utf8;    // shown where the output is UTF-8
    char32_t latin1;  // in ISO-8859-1
    char32_t ascii;   // in ASCII
  };
  const Case cases[] = {
      {U'\0', U'\u2400', U'?', U'?'},
      {U'\a', U'\u2407', U'?', U'?'},
      {U'\b', U'\u2408', U'?', U'?'},
      {U'\t', U'\u2409', U'?', U'?'},
      {U'\n', U'\u240A', U'?', U'?'},
      {U'\f', U'\u240C', U'?', U'?'},
      {U'\r', U'\u240D', U'?', U'?'},
      {0x1B, U'\u241B', U'?', U'?'},
      {0x1F, U'\u241F', U'?', U'?'},
      {0x7F, U'\u2421', U'?', U'?'},
      // C1: ISO-8859-1 gives these bytes the C1 controls themselves.
      {0x80, U'\uFFFD', U'?', U'?'},
      {0x9B, U'\uFFFD', U'?', U'?'},
      {0x9F, U'\uFFFD', U'?', U'?'},
      // The format characters that reverse or hide text have no picture.
      {0x061C, U'\uFFFD', U'?', U'?'},
      {0x200B, U'\uFFFD', U'?', U'?'},
      {0x200F, U'\uFFFD', U'?', U'?'},
      {0x2028, U'\uFFFD', U'?', U'?'},
      {0x202A, U'\uFFFD', U'?', U'?'},
      {0x202E, U'\uFFFD', U'?', U'?'},
      {0x2060, U'\uFFFD', U'?', U'?'},
      {0x2066, U'\uFFFD', U'?', U'?'},
      {0x2069, U'\uFFFD', U'?', U'?'},
      {0xFEFF, U'\uFFFD', U'?', U'?'},
      // Printable characters around the ranges stay as they are where the
      // set has them.
      {0x200A, 0x200A, U'?', U'?'},
      {0x2010, 0x2010, U'?', U'?'},
      {0x2027, 0x2027, U'?', U'?'},
      {0x202F, 0x202F, U'?', U'?'},
      {0x205F, 0x205F, U'?', U'?'},
      {0x2070, 0x2070, U'?', U'?'},
      {U' ', U' ', U' ', U' '},
      {U'~', U'~', U'~', U'~'},
      {0xA0, 0xA0, 0xA0, U'?'},
      {U'\u00E9', U'\u00E9', U'\u00E9', U'?'},
      {U'\u00FF', U'\u00FF', U'\u00FF', U'?'},
      {U'\u241B', U'\u241B', U'?', U'?'},
  };
  const TextEncoding sets[] = {TextEncoding::utf8(), latin1(), TextEncoding::ascii()};
  for (const Case& c : cases) {
    const char32_t shown[] = {c.utf8, c.latin1, c.ascii};
    for (int set = 0; set < 3; ++set) {
      EXPECT_EQ(visibleChar(c.ch, sets[set]), shown[set])
          << std::hex << static_cast<unsigned>(c.ch) << " in set " << set;
    }
  }
}

// Whatever comes in, what goes out is a character the set has and neither
// a control nor a format character.
TEST(VisibleChar, NothingGetsThroughThatActsOnATerminal) {
  for (const TextEncoding& set : {TextEncoding::utf8(), latin1(), TextEncoding::ascii()}) {
    for (char32_t ch = 0; ch < 0x10000; ++ch) {
      const char32_t shown = visibleChar(ch, set);
      EXPECT_FALSE(isControlChar(shown) || isInvisibleFormatChar(shown) || !encodes(set, shown))
          << std::hex << static_cast<unsigned>(ch);
    }
  }
}

TEST(VisibleText, OutsideTextShowsItsControlAndFormatCharactersInTheOutputsSet) {
  struct Case {
    std::string text;
    std::string utf8;
    std::string latin1;
    std::string ascii;
  };
  const Case cases[] = {
      {"A\x1b]2;X\aB", "A\u241b]2;X\u2407B", "A?]2;X?B", "A?]2;X?B"},
      {"line\nend\r", "line\u240aend\u240d", "line?end?", "line?end?"},
      {std::string("N\0UL", 4), "N\u2400UL", "N?UL", "N?UL"},
      {"\xc2\x9bJ", "\ufffdJ", "?J", "?J"},              // C1 as UTF-8
      {"\x9bJ", "\ufffdJ", "?J", "?J"},                  // C1 as a bare byte
      {"\xe2\x80\xaeZYX", "\ufffdZYX", "?ZYX", "?ZYX"},  // the right-to-left override
      {"caf\xc3\xa9", "caf\xc3\xa9", "caf\xe9", "caf?"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(visibleText(c.text, TextEncoding::utf8()), c.utf8) << c.ascii;
    EXPECT_EQ(visibleText(c.text, latin1()), c.latin1) << c.ascii;
    EXPECT_EQ(visibleText(c.text, TextEncoding::ascii()), c.ascii) << c.ascii;
  }
}

}  // namespace
}  // namespace chargen::testing
