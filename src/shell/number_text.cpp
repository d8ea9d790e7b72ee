#include "shell/number_text.h"

#include <charconv>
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
  // 120 digits print every float exactly, so the 8th digit and what follows
  // it decide the rounding without any double rounding.
  char buffer[160];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                              std::chars_format::scientific, 120);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  std::size_t ePos = text.find('e');
  int exponent = 0;
  std::size_t digitsAt = ePos + 1;
  if (text[digitsAt] == '+') ++digitsAt;  // from_chars takes no plus sign
  std::from_chars(text.data() + digitsAt, text.data() + text.size(), exponent);

  std::string all;
  for (char c : text.substr(0, ePos)) {
    if (c != '.') all.push_back(c);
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
  const double rounded = std::round(static_cast<double>(value));
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(rounded);
}

}  // namespace chargen
