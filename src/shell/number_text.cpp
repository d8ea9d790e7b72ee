#include "shell/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

namespace chargen {

namespace {

struct Decimal {
  std::string digits;  // 1 to 7 digits, no trailing zeros
  int exponent;        // decimal exponent of the first digit
};

// Rounds the exact binary value to 7 significant digits, a half rounding up.
Decimal roundToSevenDigits(float magnitude) {
  // 120 digits print every float exactly (the C library's printf is exact
  // at any precision), so the 8th digit decides the rounding without any
  // double rounding. The C++ library's to_chars would do the same but
  // bring in the maths library, a third of a mebibyte at start-up.
  char buffer[160];
  const int length = std::snprintf(buffer, sizeof buffer, "%.119e", static_cast<double>(magnitude));
  std::string_view text(buffer, static_cast<std::size_t>(length));
  std::size_t ePos = text.rfind('e');
  int exponent = 0;
  std::size_t digitsAt = ePos + 1;
  if (text[digitsAt] == '+') ++digitsAt;  // from_chars takes no plus sign
  std::from_chars(text.data() + digitsAt, text.data() + text.size(), exponent);

  std::string all;
  for (char c : text.substr(0, ePos)) {
    if (c >= '0' && c <= '9') all.push_back(c);  // whatever the locale's point
  }
  std::string digits = all.substr(0, 7);
  if (all[7] >= '5') {
    int i = 6;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
      digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

}  // namespace

std::string formatNumberDigits(float value) {
  if (value == 0.0f) return "0";
  if (std::isnan(value)) return "NaN";
  std::string sign = value < 0 ? "-" : "";
  if (std::isinf(value)) return sign + "INF";

  Decimal dec = roundToSevenDigits(std::fabs(value));
  const int d = static_cast<int>(dec.digits.size());
  const int whole = dec.exponent + 1;  // d + e, the count of whole digits
  const int e = whole - d;             // exponent of the last kept digit

  std::string text;
  if (e >= -7 && whole <= 7) {
    if (e >= 0) {
      text = dec.digits + std::string(static_cast<std::size_t>(e), '0');
    } else if (whole >= 1) {
      text = dec.digits.substr(0, static_cast<std::size_t>(whole)) + "." +
             dec.digits.substr(static_cast<std::size_t>(whole));
    } else {
      text = "." + std::string(static_cast<std::size_t>(-whole), '0') + dec.digits;
    }
  } else {
    text = dec.digits.substr(0, 1);
    if (d > 1) text += "." + dec.digits.substr(1);
    const int shown = dec.exponent;
    text += shown < 0 ? "E-" : "E+";
    const int magnitude = shown < 0 ? -shown : shown;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
  }
  return sign + text;
}

std::string formatNumber(float value) {
  std::string digits = formatNumberDigits(value);
  if (digits[0] == '-') return digits;
  return " " + digits;
}

int roundToWhole(float value) {
  if (std::isnan(value)) return 0;
  constexpr double kHighest = std::numeric_limits<int>::max();
  constexpr double kLowest = std::numeric_limits<int>::min();
  const double x = value;
  if (x >= kHighest) return std::numeric_limits<int>::max();
  if (x <= kLowest) return std::numeric_limits<int>::min();
  // Truncate, then step away from zero for a half or more; exact in double
  // for every float, and without the maths library, whose pages alone
  // would cost the program a third of a mebibyte at start-up.
  const auto whole = static_cast<long long>(x);
  const double fraction = x - static_cast<double>(whole);
  long long rounded = whole;
  if (fraction >= 0.5) ++rounded;
  if (fraction <= -0.5) --rounded;
  return static_cast<int>(std::clamp<long long>(rounded, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace chargen
