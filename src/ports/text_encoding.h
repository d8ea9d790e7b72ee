// The character set that text leaving the program is written in, as the
// platform reads it from the locale at start-up: UTF-8, or one byte a
// character (ASCII and the characters the set gives the bytes 0xA0 to
// 0xFF). A set of one byte a character never has a byte from 0x80 to
// 0x9F: a terminal that does not speak UTF-8 takes those as the C1
// controls (0x9B as the start of a control sequence), whatever the set
// calls them. console/encoded_text.h writes and reads text in the set.
#pragma once

#include <array>
#include <cstddef>

namespace chargen {

class TextEncoding {
 public:
  static constexpr std::size_t kUpperFirst = 0xA0;
  static constexpr std::size_t kUpperCount = 0x100 - kUpperFirst;
  // The characters of the bytes 0xA0 to 0xFF; 0 for a byte the set leaves
  // out (and for one it gives a character below 0xA0).
  using UpperHalf = std::array<char32_t, kUpperCount>;

  static constexpr TextEncoding utf8() { return TextEncoding(true, {}); }
  static constexpr TextEncoding ascii() { return TextEncoding(false, {}); }
  static constexpr TextEncoding singleByte(UpperHalf upper) {
    for (char32_t& ch : upper) {
      if (ch < kUpperFirst) ch = 0;
    }
    return TextEncoding(false, upper);
  }

  bool isUtf8() const { return utf8_; }
  const UpperHalf& upperHalf() const { return upper_; }

 private:
  constexpr TextEncoding(bool utf8, const UpperHalf& upper) : utf8_(utf8), upper_(upper) {}

  bool utf8_;
  UpperHalf upper_;
};

}  // namespace chargen
