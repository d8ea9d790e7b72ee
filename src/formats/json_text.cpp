#include "formats/json_text.h"

#include <cstdio>

#include "console/utf8.h"
#include "console/visible_char.h"

namespace chargen {

namespace {
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastSingleUnit = 0xFFFF;  // the last character one \u escape holds
constexpr char32_t kFirstPairedChar = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
}  // namespace

// Outside its texts a dumped document is ASCII, so each character beyond
// it stands in a text and may be written as an escape.
std::string jsonForOutput(std::string_view dumped, const TextEncoding& output) {
  std::string out;
  out.reserve(dumped.size());
  const auto unit = [&out](char32_t value) {
    char text[12];
    std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(value));
    out += text;
  };
  for (std::size_t pos = 0; pos < dumped.size();) {
    const std::size_t start = pos;
    const char32_t ch = utf8::next(dumped, pos);
    if (ch < kDelete || !(isControlChar(ch) || isInvisibleFormatChar(ch) || !output.isUtf8())) {
      out.append(dumped.substr(start, pos - start));
    } else if (ch <= kLastSingleUnit) {
      unit(ch);
    } else {  // beyond the first plane: a surrogate pair
      unit(kHighSurrogate + ((ch - kFirstPairedChar) >> 10));
      unit(kLowSurrogate + ((ch - kFirstPairedChar) & 0x3FF));
    }
  }
  return out;
}

}  // namespace chargen
