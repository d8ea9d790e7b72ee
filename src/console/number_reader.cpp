#include "console/number_reader.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <string>

namespace chargen {

namespace {

class Cursor {
 public:
  Cursor(std::string_view text, std::size_t pos, Blanks blanks)
      : text_(text), pos_(pos), blanks_(blanks) {}

  // The next character that can belong to the number, or 0 at the end.
  char peek() {
    if (blanks_ == Blanks::Skip) {
      while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void take() { ++pos_; }
  std::size_t position() const { return pos_; }

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
  std::string_view text_;
  std::size_t pos_;
  Blanks blanks_;
};

// Decimal conversion in the C locale whatever the user's locale says, and
// correctly rounded by the C library (the C++ library's own conversion
// would bring in the maths library just to switch rounding modes).
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

int digitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  return v < base ? v : -1;
}

NumberScan scanSixteenBit(Cursor& cur) {
  int base = 8;
  char c = cur.peek();
  if (c == 'H' || c == 'h') {
    base = 16;
    cur.take();
  } else if (c == 'O' || c == 'o') {
    cur.take();
  }
  NumberScan scan;
  long value = 0;
  for (int d; (d = digitValue(cur.peek(), base)) >= 0; cur.take()) {
    value = value * base + d;
    if (value > 0xFFFF) {
      scan.overflow = true;
      value = 0xFFFF;
    }
  }
  if (value >= 0x8000) value -= 0x10000;
  scan.value = static_cast<float>(value);
  scan.end = cur.position();
  return scan;
}

}  // namespace

NumberScan scanNumber(std::string_view text, std::size_t pos, Blanks blanks) {
  Cursor cur(text, pos, blanks);
  if (cur.peek() == '&') {
    cur.take();
    return scanSixteenBit(cur);
  }

  bool negative = false;
  if (char c = cur.peek(); c == '+' || c == '-') {
    negative = c == '-';
    cur.take();
  }

  std::string digits;  // significant digits without the point
  int pointShift = 0;  // digits after the point
  bool seenPoint = false;
  for (char c = cur.peek();; c = cur.peek()) {
    if (c >= '0' && c <= '9') {
      if (!(digits.empty() && c == '0')) digits.push_back(c);
      if (seenPoint) ++pointShift;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    cur.take();
  }

  long exponent = 0;
  if (char c = cur.peek(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    cur.take();
    bool negativeExponent = false;
    if (char s = cur.peek(); s == '+' || s == '-') {
      negativeExponent = s == '-';
      cur.take();
    }
    for (char d = cur.peek(); d >= '0' && d <= '9'; d = cur.peek()) {
      if (exponent < 100000) exponent = exponent * 10 + (d - '0');
      cur.take();
    }
    if (negativeExponent) exponent = -exponent;
  }

  NumberScan scan;
  scan.end = cur.position();
  if (digits.empty()) return scan;

  // Zeros after the point that precede the first significant digit were
  // dropped from digits but still counted in pointShift: the scale is right.
  const long scale = exponent - pointShift;
  const long magnitude = static_cast<long>(digits.size()) - 1 + scale;
  if (magnitude > 40) {
    scan.overflow = true;
    return scan;
  }
  if (magnitude < -50) return scan;  // far below the smallest float: zero

  const std::string literal = digits + "e" + std::to_string(scale);
  errno = 0;
  float value = strtof_l(literal.c_str(), nullptr, cLocale());
  if (errno == ERANGE && magnitude > 0) {
    scan.overflow = true;
    return scan;
  }
  if (std::isinf(value)) {
    scan.overflow = true;
    return scan;
  }
  scan.value = negative && value != 0.0f ? -value : value;
  return scan;
}

}  // namespace chargen
