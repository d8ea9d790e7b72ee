/*
 * Feeds raw terminal bytes to a KeyDecoder one at a time and checks which keys come out. take()
 * appends finished keys to a vector and may hold back bytes of an unfinished character or escape
 * sequence; pause() settles what is still held when typing stops. The first two tests turn the
 * keys into a string through keysOf, so that one comparison covers kind, order and number. The
 * last keeps its own loop, since its input is mostly whole escape sequences written as strings.
 */
#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace chargen {
namespace {

// Keys as text: characters as themselves, Enter as "⏎", Erase as "⌫",
// EraseWord as "⌦", EraseLine as "⊘".
std::u32string keysOf(KeyDecoder decoder, std::initializer_list<unsigned char> bytes,
                      bool pauseAtEnd = false) {
  std::setlocale(LC_CTYPE, "C.UTF-8");  // as the program sets it up
  std::vector<Key> keys;
  // The decoder is the caller's copy, so bytes held at the end of one call never reach the next.
  for (const unsigned char byte : bytes) decoder.take(byte, keys);
  if (pauseAtEnd) decoder.pause(keys);
  std::u32string text;
  for (const Key& key : keys) {
    // Kinds that carry no text get a symbol of their own, so a wrong kind shows up as a wrong
    // character.
    switch (key.kind) {
      case Key::Kind::Character: text += key.ch; break;
      case Key::Kind::Enter: text += U'⏎'; break;
      case Key::Kind::Erase: text += U'⌫'; break;
      case Key::Kind::EraseWord: text += U'⌦'; break;
      case Key::Kind::EraseLine: text += U'⊘'; break;
      case Key::Kind::End: text += U'∎'; break;
    }
  }
  return text;
}

// Here 0x17 is passed as the erase key, so it yields ⌫, where a decoder without settings yields ⌦
// for the same byte.
std::u32string keysOf(std::initializer_list<unsigned char> bytes, bool pauseAtEnd = false) {
  return keysOf(KeyDecoder(0x17), bytes, pauseAtEnd);  // a terminal whose erase key is ^W
}

// Broken input costs a replacement character, but the byte that broke it still counts: C3 28 gives
// U+FFFD and then the "(" that 28 stands for.
TEST(KeyDecoder, Keys) {
  struct Case {
    const char* what;
    std::u32string keys;
    // Rows that expect a NUL give the length, because a string built from a bare literal ends at
    // its first NUL.
    std::u32string expected;
  };
  // clang-format off
  const Case cases[] = {
      {"letters and Enter as CR or LF", keysOf({'a', 'B', '\r', '1', '\n'}), U"aB⏎1⏎"},
      {"keypad Enter", keysOf({0x1B, 'O', 'M'}), U"⏎"},
      {"erase: DEL, BS, the terminal's own", keysOf({127, 8, 0x17}), U"⌫⌫⌫"},
      {"function keys and arrows give nothing",
       keysOf({0x1B, '[', 'A', 0x1B, 'O', 'P', 0x1B, '[', '3', '~', 0x1B, '[', '2', '~', 'x'}), U"x"},
      {"control characters are the console's to judge", keysOf({'\t', 0x1B, 0}), std::u32string(U"\t\x1B\0", 3)},
      {"two-byte letter", keysOf({0xC3, 0xA9}), U"é"},
      {"three bytes", keysOf({0xE2, 0x82, 0xAC}), U"€"},
      {"four bytes", keysOf({0xF0, 0x9F, 0x98, 0x80}), U"😀"},
      {"a byte that starts nothing", keysOf({0xFF, 'o', 'k'}), U"\uFFFDok"},
      {"a lone continuation byte", keysOf({0x80, 'a'}), U"\uFFFDa"},
      {"a sequence broken by a letter keeps the letter", keysOf({0xC3, '(', 'x'}), U"\uFFFD(x"},
      {"broken by Enter keeps the Enter", keysOf({0xE2, 0x82, '\r'}), U"\uFFFD⏎"},
      {"broken by a new sequence keeps that one", keysOf({0xE2, 0xC3, 0xA9}), U"\uFFFDé"},
      {"broken by a function key", keysOf({0xC3, 0x1B, '[', 'A', 'a'}), U"\uFFFDa"},
      {"cut short by a pause", keysOf({'a', 0xE2, 0x82}, true), U"a\uFFFD"},
      {"an overlong form", keysOf({0xC0, 0xAF}), U"\uFFFD\uFFFD"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.what;

  // An encoded surrogate is no character: replaced, and the letter after
  // it is kept.
  const std::u32string surrogate = keysOf({0xED, 0xA0, 0x80, 'z'});
  // Needed before back() and size() - 1, which an empty string would break. The bytes ED A0 80
  // work out to D800, a surrogate; how many replacements they give is left open, but there must be
  // at least one.
  ASSERT_GE(surrogate.size(), 2u);
  EXPECT_EQ(surrogate.back(), U'z');
  for (char32_t ch : surrogate.substr(0, surrogate.size() - 1)) EXPECT_EQ(ch, U'\uFFFD');
}

// The constructor takes erase, kill and word erase in that order. KeyDecoder(0, 0x17) therefore
// makes 0x17 the kill key, and ⊘ comes out instead of the default ⌦.
TEST(KeyDecoder, EditingKeys) {
  struct Case {
    const char* what;
    std::u32string keys;
    std::u32string expected;
  };
  const KeyDecoder plain;
  const KeyDecoder own(0x08, 0x18, 0x02);  // stty erase ^H kill ^X werase ^B
  // The 0xFF rows matter because -1 cut down to a byte is 255: an unset key compared that way
  // would swallow the byte, which must come out as U+FFFD.
  const Case cases[] = {
      {"^U and ^W by default", keysOf(plain, {'a', 0x15, 'b', 0x17}), U"a⊘b⌦"},
      {"the terminal's kill and word erase", keysOf(own, {0x18, 0x02, 0x08}), U"⊘⌦⌫"},
      {"the defaults stay beside them", keysOf(own, {0x15, 0x17, 0x7F}), U"⊘⌦⌫"},
      {"the terminal's own wins over a default", keysOf(KeyDecoder(0, 0x17), {0x17}), U"⊘"},
      // A value out of range (-1) or a disabled one (0) is no key; a
      // printable one would eat a letter of a name.
      {"no setting is no key", keysOf(KeyDecoder(-1, -1, 0), {0xFF, 0}),
       std::u32string(U"\uFFFD\0", 2)},
      {"an unsigned -1 is no key either", keysOf(KeyDecoder(0xFF), {0xFF}), U"\uFFFD"},
      {"a printable setting is typed text", keysOf(KeyDecoder('#', '@'), {'#', '@'}), U"#@"},
      {"inside a character an editing byte breaks it", keysOf(plain, {0xC3, 0x15}), U"\uFFFD⊘"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.what;
}

// A complete sequence yields no key, and the text around it survives. A cut one vanishes too, but
// what cut it is kept: ESC [ 1 and then CR gives just Enter. An Escape with nothing after it is a
// key itself once a pause or a control character settles it.
TEST(KeyDecoder, EscapeSequencesLeaveNothing) {
  struct Case {
    const char* what;
    // A hex escape takes in every hex digit that follows, so a literal is split where a digit is
    // meant as text, as in "\xa9" "9".
    std::string bytes;
    std::u32string expected;
    // Set where the input ends undecided: ESC alone then becomes a key, while ESC [ 1 ; 5 is
    // dropped.
    bool pauseAtEnd = false;
  };
  // clang-format off
  const Case cases[] = {
      {"cursor keys in both modes", "a\x1b[A\x1bOBb", U"ab"},
      {"Ctrl, Shift and Alt with an arrow", "\x1b[1;5D\x1b[1;2A\x1b[1;3Cx", U"x"},
      {"Home, End, Delete, Page Up", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[3~\x1b[5~y", U"y"},
      {"function keys", "\x1bOP\x1b[15~\x1b[24;2~\x1bO5Sz", U"z"},
      {"the Linux console's F1", "\x1b[[A1", U"1"},
      {"a pasted text's brackets", "\x1b[200~hi\x1b[201~", U"hi"},
      {"Alt with a key", "\x1bx\x1b.\x1b\xc3\xa9" "9", U"9"},
      {"Escape alone, then a letter after a pause", "\x1b", U"\x1b", true},
      {"two Escapes alone", "\x1b\x1b", U"\x1b\x1b", true},
      {"Escape before a control character", "\x1b\t", U"\x1b\t"},
      {"a sequence cut short by a letter beyond ASCII", "\x1b[1;\xc3\xa9", U"é"},
      {"a sequence cut short by a pause", "\x1b[1;5", U"", true},
      {"a sequence cut short by Enter", "\x1b[1\r", U"⏎"},
      {"an Escape alone before Enter", "\x1b\r", U"\x1b⏎"},
      {"a new sequence right after one", "\x1b[A\x1b[Bq", U"q"},
  };
  // clang-format on
  std::setlocale(LC_CTYPE, "C.UTF-8");
  for (const Case& c : cases) {
    // New for each row, so a sequence left open cannot swallow the start of the next.
    KeyDecoder decoder;
    std::vector<Key> keys;
    // Read as unsigned char, so that 0xC3 is 195 even where plain char is signed.
    for (unsigned char byte : c.bytes) decoder.take(byte, keys);
    if (c.pauseAtEnd) decoder.pause(keys);
    std::u32string text;
    // No row holds an editing byte, so Enter is the one kind that needs a symbol here.
    for (const Key& key : keys) text += key.kind == Key::Kind::Enter ? U'⏎' : key.ch;
    EXPECT_EQ(text, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace chargen
