/*
 * Converts between characters and the bytes of one character set, which is either UTF-8 or ASCII
 * with a table for the upper bytes. Writing runs from encodedIn through appendEncoded, one
 * character at a time, and encodes applies the same tests without writing. Reading is
 * decodedFrom's work, and it leaves a set with an empty table to the UTF-8 decoder.
 */
#include "console/encoded_text.h"

#include <algorithm>

#include "console/utf8.h"

namespace chargen {

namespace {

constexpr char32_t kAsciiEnd = 0x80;
constexpr char32_t kLastChar = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

bool isSurrogate(char32_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }

// The byte of ch in the set's upper half, 0 where it has none.
unsigned char upperByte(const TextEncoding& set, char32_t ch) {
  if (ch < TextEncoding::kUpperFirst) return 0;
  const TextEncoding::UpperHalf& upper = set.upperHalf();
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i] == ch) return static_cast<unsigned char>(TextEncoding::kUpperFirst + i);
  }
  return 0;
}

}  // namespace

bool encodes(const TextEncoding& set, char32_t ch) {
  if (ch < kAsciiEnd) return true;
  if (set.isUtf8()) return ch <= kLastChar && !isSurrogate(ch);
  return upperByte(set, ch) != 0;
}

void appendEncoded(std::string& out, char32_t ch, const TextEncoding& set) {
  if (ch < kAsciiEnd) {
    out.push_back(static_cast<char>(ch));
  } else if (set.isUtf8()) {
    // A surrogate such as 0xD800, or a value above 0x10FFFF, has no valid UTF-8 form, so U+FFFD is
    // written instead.
    utf8::append(out, encodes(set, ch) ? ch : kReplacement);
  } else if (const unsigned char byte = upperByte(set, ch); byte != 0) {
    out.push_back(static_cast<char>(byte));
  } else {
    out.push_back('?');
  }
}

std::u32string decodedFrom(std::string_view bytes, const TextEncoding& set) {
  const TextEncoding::UpperHalf& upper = set.upperHalf();
  const bool asciiOnly =
      std::all_of(upper.begin(), upper.end(), [](char32_t ch) { return ch == 0; });
  if (set.isUtf8() || asciiOnly) return utf8::decode(bytes);
  std::u32string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t ch = kReplacement;
    if (byte < kAsciiEnd) {
      ch = byte;
    } else if (byte >= TextEncoding::kUpperFirst) {
      // A table entry of 0 leaves U+FFFD in place, as does a byte from 0x80 up to the table's
      // start.
      if (const char32_t given = upper[byte - TextEncoding::kUpperFirst]; given != 0) ch = given;
    }
    text.push_back(ch);
  }
  return text;
}

std::string encodedIn(std::string_view text, const TextEncoding& set) {
  std::string out;
  out.reserve(text.size());
  // next moves pos past what it read, so the loop has no step of its own.
  for (std::size_t pos = 0; pos < text.size();) appendEncoded(out, utf8::next(text, pos), set);
  return out;
}

}  // namespace chargen
