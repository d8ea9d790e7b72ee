// The character set that text leaving the program is written in, as the
// locale names it at start-up: UTF-8, or one byte a character (ASCII and
// the characters the set gives the bytes 0xA0 to 0xFF). In a set of one
// byte a character no byte from 0x80 to 0x9F is ever written: a terminal
// that does not speak UTF-8 takes those as the C1 controls (0x9B as the
// start of a control sequence), whatever the set calls them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace chargen {

class TextEncoding {
 public:
  static constexpr std::size_t kUpperFirst = 0xA0;
  static constexpr std::size_t kUpperCount = 0x100 - kUpperFirst;
  // The characters of the bytes 0xA0 to 0xFF; 0 for a byte the set leaves
  // out.
  using UpperHalf = std::array<char32_t, kUpperCount>;

  static constexpr TextEncoding utf8() { return TextEncoding(true, {}); }
  static constexpr TextEncoding ascii() { return TextEncoding(false, {}); }
  static constexpr TextEncoding singleByte(const UpperHalf& upper) {
    return TextEncoding(false, upper);
  }

  bool isUtf8() const { return utf8_; }
  // Whether the set can write ch (ASCII, control characters included, is
  // in every set).
  bool has(char32_t ch) const;
  // Appends ch's bytes in the set, or "?" where it has no such character.
  void append(std::string& out, char32_t ch) const;
  // Text in the set read as characters; a byte it does not give a
  // character is U+FFFD.
  std::u32string decode(std::string_view bytes) const;
  // UTF-8 text written in the set, character by character.
  std::string fromUtf8(std::string_view text) const;

 private:
  constexpr TextEncoding(bool utf8, const UpperHalf& upper) : utf8_(utf8), upper_(upper) {}
  // The byte of ch in the upper half, 0 where it has none.
  unsigned char upperByte(char32_t ch) const;

  bool utf8_;
  UpperHalf upper_;
};

}  // namespace chargen
