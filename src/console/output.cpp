/*
 * Measures each item before writing it, so that it moves whole to a fresh line when the rest of
 * this one is too short.
 */
#include "console/output.h"

#include "console/number_text.h"
#include "console/utf8.h"

namespace chargen {

void Output::fit(std::size_t length) {
  // At column 0 a new line would gain no room, so longer text starts here.
  if (column_ != 0 && length > static_cast<std::size_t>(kWidth - column_)) endLine();
}

void Output::text(std::string_view utf8Text) {
  const std::u32string chars = utf8::decode(utf8Text);
  fit(chars.size());
  for (char32_t ch : chars) emit(ch);
}

void Output::number(float value) {
  const std::string digits = formatNumber(value) + " ";
  fit(digits.size());
  for (char ch : digits) emit(static_cast<unsigned char>(ch));
}

void Output::nextZone() {
  // From column 56 on, the zone after the next one would pass the line end.
  if (column_ >= kLastZoneStart) {
    endLine();
    return;
  }
  // From column 20 this gives (20 / 14 + 1) * 14 = 28.
  const int next = (column_ / kZoneWidth + 1) * kZoneWidth;
  while (column_ < next) emit(U' ');
}

void Output::endLine() { emitLineEnd(); }

}  // namespace chargen
