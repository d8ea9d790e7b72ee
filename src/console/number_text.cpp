#include "console/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace chargen {

namespace {

struct Decimal {
  std::string digits;  // 1 to 7 digits, no trailing zeros
  int exponent;        // decimal exponent of the first digit
};

// Prints the magnitude in scientific form with the given count of digits
// after the first; returns the digits alone and sets the exponent.
std::string printedDigits(float magnitude, int precision, int& exponent) {
  char buffer[160];
  const int length =
      std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(magnitude));
  std::string_view text(buffer, static_cast<std::size_t>(length));
  const std::size_t ePos = text.rfind('e');
  std::size_t digitsAt = ePos + 1;
  if (text[digitsAt] == '+') ++digitsAt;  // from_chars takes no plus sign
  std::from_chars(text.data() + digitsAt, text.data() + text.size(), exponent);
  std::string all;
  for (char c : text.substr(0, ePos)) {
    if (c >= '0' && c <= '9') all.push_back(c);  // whatever the locale's point
  }
  return all;
}

// The first 8 digits of the exact value of the float. 17 digits, rounded
// by printf, keep them exact unless the rounding carried into them, which
// leaves digits 9 to 17 all zero; only then (exact binary fractions and
// whole numbers, mostly) is the full expansion printed: 120 digits hold
// every float exactly. (The C++ library's to_chars would do the same but
// bring in the maths library, a third of a mebibyte at start-up.)
std::string exactLeadingDigits(float magnitude, int& exponent) {
  // Whole numbers, most prices and scores among them, are their digits.
  if (magnitude < 1e15f) {
    const auto whole = static_cast<unsigned long long>(magnitude);
    if (static_cast<float>(whole) == magnitude) {
      char buffer[24];
      char* const end = std::to_chars(buffer, buffer + sizeof buffer, whole).ptr;
      std::string all(buffer, end);
      exponent = static_cast<int>(all.size()) - 1;
      if (all.size() < 8) all.resize(8, '0');
      return all;
    }
  }
  std::string all = printedDigits(magnitude, 16, exponent);
  if (all.find_first_not_of('0', 8) != std::string::npos) return all;
  return printedDigits(magnitude, 119, exponent);
}

// Rounds the exact binary value to 7 significant digits, a half rounding
// up: the 8th exact digit alone decides.
Decimal roundToSevenDigits(float magnitude) {
  int exponent = 0;
  const std::string all = exactLeadingDigits(magnitude, exponent);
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

}  // namespace chargen
