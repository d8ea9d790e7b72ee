/*
 * Turns characters into the bytes of the output set and bytes back into characters. A UTF-8 set
 * passes the work to the utf8 functions; another set copies ASCII as it is and looks up higher
 * characters in upper_, by search when writing and by index when reading. fromUtf8 feeds append
 * one decoded character at a time.
 */
#include "console/text_encoding.h"

#include "console/utf8.h"

namespace chargen {

namespace {
constexpr char32_t kAsciiEnd = 0x80;
constexpr char32_t kLastChar = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;
bool isSurrogate(char32_t ch) { return ch >= 0xD800 && ch <= 0xDFFF; }
}  // namespace

unsigned char TextEncoding::upperByte(char32_t ch) const {
  // upper_ holds 0 for a byte the set leaves out, so a search for U+0000 would match such a slot
  // and return its byte.
  if (ch == 0) return 0;
  for (std::size_t i = 0; i < kUpperCount; ++i) {
    if (upper_[i] == ch) return static_cast<unsigned char>(kUpperFirst + i);
  }
  return 0;
}

bool TextEncoding::has(char32_t ch) const {
  if (ch < kAsciiEnd) return true;
  if (utf8_) return ch <= kLastChar && !isSurrogate(ch);
  return upperByte(ch) != 0;
}

void TextEncoding::append(std::string& out, char32_t ch) const {
  if (ch < kAsciiEnd) {
    out.push_back(static_cast<char>(ch));
  } else if (utf8_) {
    // A surrogate or a value above 0x10FFFF has no UTF-8 form, so U+FFFD is written for it.
    utf8::append(out, has(ch) ? ch : kReplacement);
  } else if (const unsigned char byte = upperByte(ch); byte != 0) {
    out.push_back(static_cast<char>(byte));
  } else {
    out.push_back('?');
  }
}

std::u32string TextEncoding::decode(std::string_view bytes) const {
  if (utf8_) return utf8::decode(bytes);
  std::u32string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t ch = kReplacement;
    if (byte < kAsciiEnd) {
      ch = byte;
    } else if (byte >= kUpperFirst && upper_[byte - kUpperFirst] != 0) {
      ch = upper_[byte - kUpperFirst];
    }
    text.push_back(ch);
  }
  return text;
}

std::string TextEncoding::fromUtf8(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) append(out, utf8::next(text, pos));
  return out;
}

}  // namespace chargen
