#include "console/output.h"

#include <algorithm>

#include "console/number_text.h"
#include "console/utf8.h"

namespace chargen {

void Output::fit(std::size_t length) {
  // At column 0 a new line would gain no room, so longer text starts here.
  if (column_ != 0 && length > static_cast<std::size_t>(kWidth - column_)) endLine();
}

namespace {

bool isAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

void Output::text(std::string_view utf8Text) {
  if (isAscii(utf8Text)) {  // one byte a character: no decoding
    fit(utf8Text.size());
    emitAscii(utf8Text);
    return;
  }
  const std::u32string chars = utf8::decode(utf8Text);
  fit(chars.size());
  for (char32_t ch : chars) emit(ch);
}

void Output::number(float value) {
  const std::string digits = formatNumber(value) + " ";
  fit(digits.size());
  emitAscii(digits);
}

void Output::nextZone() {
  // From column 56 on, the zone after the next one would pass the line end.
  if (column_ >= kLastZoneStart) {
    endLine();
    return;
  }
  const int next = (column_ / kZoneWidth + 1) * kZoneWidth;
  static constexpr std::string_view kBlanks = "              ";  // one zone
  emitAscii(kBlanks.substr(0, static_cast<std::size_t>(next - column_)));
}

void Output::endLine() { emitLineEnd(); }

}  // namespace chargen
