// Control characters as they leave the program: one visible character
// each, never the control character itself.
#include "console/visible_char.h"

#include <gtest/gtest.h>

#include <string>

namespace chargen {
namespace {

// The picture for codes below 0x20 is 0x2400 plus the code, so 0x1B gives U+241B; 0x7F has its own
// at U+2421. The codes 0x80 to 0x9F have none and share U+FFFD. Without UTF-8 each of these
// becomes a question mark, but a printable character such as U+00E9 is returned unchanged.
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
      // The format characters that reverse or hide text have no picture.
      {0x061C, U'\uFFFD', U'?'},
      {0x200B, U'\uFFFD', U'?'},
      {0x200F, U'\uFFFD', U'?'},
      {0x2028, U'\uFFFD', U'?'},
      {0x202A, U'\uFFFD', U'?'},
      {0x202E, U'\uFFFD', U'?'},
      {0x2060, U'\uFFFD', U'?'},
      {0x2066, U'\uFFFD', U'?'},
      {0x2069, U'\uFFFD', U'?'},
      {0xFEFF, U'\uFFFD', U'?'},
      // Printable characters around the ranges stay as they are.
      {0x200A, 0x200A, 0x200A},
      {0x2010, 0x2010, 0x2010},
      {0x2027, 0x2027, 0x2027},
      {0x202F, 0x202F, 0x202F},
      {0x205F, 0x205F, 0x205F},
      {0x2070, 0x2070, 0x2070},
      {U' ', U' ', U' '},
      {U'~', U'~', U'~'},
      {0xA0, 0xA0, 0xA0},
      {U'\u00E9', U'\u00E9', U'\u00E9'},
      {U'\u241B', U'\u241B', U'\u241B'},
  };
  for (const Case& c : cases) {
    // The code point is written in hex because the character itself may be invisible in the test
    // output.
    EXPECT_EQ(visibleChar(c.ch, true), c.utf8) << std::hex << static_cast<unsigned>(c.ch);
    EXPECT_EQ(visibleChar(c.ch, false), c.plain) << std::hex << static_cast<unsigned>(c.ch);
  }
}

// The range takes in both control blocks, 0 to 0x1F and 0x7F to 0x9F. The result is tested, not
// the input, so a replacement that is itself a control character would fail too.
TEST(VisibleChar, NoControlCharacterGetsThrough) {
  for (char32_t ch = 0; ch < 0x100; ++ch) {
    for (bool utf8 : {true, false}) {
      EXPECT_FALSE(isControlChar(visibleChar(ch, utf8))) << std::hex << static_cast<unsigned>(ch);
    }
  }
}

// Runs through the whole 16-bit range, so a format character added to isInvisibleFormatChar there
// but not replaced by visibleChar shows up here without a new table row.
TEST(VisibleChar, NoFormatCharacterGetsThrough) {
  for (char32_t ch = 0; ch < 0x10000; ++ch) {
    for (bool utf8 : {true, false}) {
      const char32_t shown = visibleChar(ch, utf8);
      EXPECT_FALSE(isControlChar(shown) || isInvisibleFormatChar(shown))
          << std::hex << static_cast<unsigned>(ch);
    }
  }
}

// visibleText works on UTF-8 bytes: a valid sequence is judged as one character, and a lone byte
// such as 0x9B becomes a single U+FFFD. Unlike visibleChar, the plain form also turns a printable
// character outside ASCII into a question mark, as in "caf?".
TEST(VisibleText, OutsideTextShowsItsControlAndFormatCharactersAndNoBadByte) {
  struct Case {
    std::string text;
    std::string utf8;
    std::string plain;
  };
  const Case cases[] = {
      {"A\x1b]2;X\aB", "A\u241b]2;X\u2407B", "A?]2;X?B"},
      {"line\nend\r", "line\u240aend\u240d", "line?end?"},
      {std::string("N\0UL", 4), "N\u2400UL", "N?UL"},
      {"\xc2\x9bJ", "\ufffdJ", "?J"},            // C1 as UTF-8
      {"\x9bJ", "\ufffdJ", "?J"},                // C1 as a bare byte
      {"\xe2\x80\xaeZYX", "\ufffdZYX", "?ZYX"},  // the right-to-left override
      {"caf\xc3\xa9", "caf\xc3\xa9", "caf?"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // The plain form serves as the message because it holds no control characters, unlike the
    // input.
    EXPECT_EQ(visibleText(c.text, true), c.utf8) << c.plain;
    EXPECT_EQ(visibleText(c.text, false), c.plain) << c.plain;
  }
}

}  // namespace
}  // namespace chargen
