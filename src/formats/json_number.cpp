#include "formats/json_number.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace chargen {

// The fewest digits printf's correct rounding gives that strtof takes back
// to the value. (The C++ library's float to_chars would give the same but
// bring in the maths library, a third of a mebibyte at start-up, into the
// game.)
std::string shortestText(float value, char style) {
  const auto written = [value, style](int digits) {
    char text[48];
    if (style == 'e') {
      std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    } else {
      std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    }
    return std::string(text);
  };
  for (int digits = 1; digits < 9; ++digits) {
    std::string text = written(digits);
    if (std::strtof(text.c_str(), nullptr) == value) return text;
  }
  return written(9);  // always enough
}

double shortestForm(float value) { return std::strtod(shortestText(value, 'g').c_str(), nullptr); }

Json jsonNumber(float value) {
  constexpr float kExactWhole = 16777216.0f;  // 2^24: every float below is exact as a whole
  const bool negativeZero = value == 0 && std::signbit(value);
  if (value > -kExactWhole && value < kExactWhole && !negativeZero &&
      value == static_cast<float>(static_cast<std::int32_t>(value))) {
    return static_cast<std::int64_t>(value);
  }
  const double shortest = shortestForm(value);
  constexpr double kExactDouble = 9007199254740992.0;  // 2^53
  if (shortest > -kExactDouble && shortest < kExactDouble && !negativeZero &&
      shortest == static_cast<double>(static_cast<std::int64_t>(shortest))) {
    return static_cast<std::int64_t>(shortest);
  }
  return shortest;
}

}  // namespace chargen
