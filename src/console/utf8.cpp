/*
 * Converts between UTF-8 bytes and code points one character at a time: decode repeats next until
 * the text is used up, and encode repeats append. Malformed input turns into U+FFFD and decoding
 * goes on.
 */
#include "console/utf8.h"

namespace chargen::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

// Needs pos < text.size(). At least one byte is taken per call, which is what ends decode's loop.
char32_t next(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t ch = 0;
  // The smallest value that needs this length; anything below it is an overlong form, such as C0
  // 80 for 0.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, ch = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, ch = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, ch = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return kReplacement;
    const auto byte = static_cast<unsigned char>(text[pos]);
    // pos stays on the unexpected byte, which is then read as a new lead: C3 41 gives U+FFFD, then
    // A.
    if ((byte & 0xC0) != 0x80) return kReplacement;
    ch = (ch << 6) | (byte & 0x3F);
    ++pos;
  }
  if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return kReplacement;
  return ch;
}

std::u32string decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(next(text, pos));
  return out;
}

void append(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out.push_back(static_cast<char>(ch));
  } else if (ch < 0x800) {
    // U+00E9 becomes C3 A9: 3 above the low six bits, 29 hex in them.
    out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else if (ch < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
  }
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t ch : text) append(out, ch);
  return out;
}

}  // namespace chargen::utf8
