/*
 * Feeds a KeyDecoder the codes a terminal delivers, single bytes or curses KEY_ values, and
 * compares the keys that come out, written as text. The bytes of a UTF-8 sequence give nothing
 * until it is complete or broken. A broken one gives U+FFFD, and the code that broke it is still
 * judged on its own.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "platform/curses_include.h"

namespace chargen {
namespace {

// Keys as text: characters as themselves, Enter as "⏎", Erase as "⌫".
std::u32string keysOf(std::initializer_list<int> codes, bool pauseAtEnd = false) {
  std::setlocale(LC_CTYPE, "C.UTF-8");  // as the program sets it up
  KeyDecoder decoder(0x17);              // a terminal whose erase key is ^W
  std::vector<Key> keys;
  // One code may add no key or several: after 0xC3 has added nothing, '(' adds both U+FFFD and
  // itself.
  for (int code : codes) decoder.take(code, keys);
  if (pauseAtEnd) decoder.pause(keys);
  std::u32string text;
  for (const Key& key : keys) {
    switch (key.kind) {
      case Key::Kind::Character: text += key.ch; break;
      case Key::Kind::Enter: text += U'⏎'; break;
      case Key::Kind::Erase: text += U'⌫'; break;
      // No case expects this mark, so a stray End key shows up as a mismatch.
      case Key::Kind::End: text += U'∎'; break;
    }
  }
  return text;
}

TEST(KeyDecoder, Keys) {
  struct Case {
    const char* what;
    std::u32string keys;
    std::u32string expected;
  };
  // The row with a NUL gives its expected length, 3, because a bare literal would end before the
  // NUL.
  const Case cases[] = {
      {"letters and Enter as CR or LF", keysOf({'a', 'B', '\r', '1', '\n'}), U"aB⏎1⏎"},
      {"keypad Enter", keysOf({KEY_ENTER}), U"⏎"},
      {"erase: DEL, BS, the backspace key, the terminal's own",
       keysOf({127, 8, KEY_BACKSPACE, 0x17}), U"⌫⌫⌫⌫"},
      {"function keys and arrows give nothing", keysOf({KEY_UP, KEY_F(1), KEY_DC, KEY_IC, 'x'}), U"x"},
      {"control characters are the console's to judge", keysOf({'\t', 0x1B, 0}), std::u32string(U"\t\x1B\0", 3)},
      {"two-byte letter", keysOf({0xC3, 0xA9}), U"é"},
      {"three bytes", keysOf({0xE2, 0x82, 0xAC}), U"€"},
      {"four bytes", keysOf({0xF0, 0x9F, 0x98, 0x80}), U"😀"},
      {"a byte that starts nothing", keysOf({0xFF, 'o', 'k'}), U"\uFFFDok"},
      {"a lone continuation byte", keysOf({0x80, 'a'}), U"\uFFFDa"},
      {"a sequence broken by a letter keeps the letter", keysOf({0xC3, '(', 'x'}), U"\uFFFD(x"},
      {"broken by Enter keeps the Enter", keysOf({0xE2, 0x82, '\r'}), U"\uFFFD⏎"},
      {"broken by a new sequence keeps that one", keysOf({0xE2, 0xC3, 0xA9}), U"\uFFFDé"},
      {"broken by a function key", keysOf({0xC3, KEY_UP, 'a'}), U"\uFFFDa"},
      {"cut short by a pause", keysOf({'a', 0xE2, 0x82}, true), U"a\uFFFD"},
      {"an overlong form", keysOf({0xC0, 0xAF}), U"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.what;

  // An encoded surrogate is no character: replaced, and the letter after
  // it is kept.
  const std::u32string surrogate = keysOf({0xED, 0xA0, 0x80, 'z'});
  // How many replacements the three bytes give is left open. Stopping here also keeps back() from
  // an empty string.
  ASSERT_GE(surrogate.size(), 2u);
  EXPECT_EQ(surrogate.back(), U'z');
  for (char32_t ch : surrogate.substr(0, surrogate.size() - 1)) EXPECT_EQ(ch, U'\uFFFD');
}

}  // namespace
}  // namespace chargen
