/*
 * Checks how floats become text, with and without the leading sign blank, and how they round to
 * whole numbers. Fixed tables pin the edge cases. A slow reference built on the C library's long
 * decimal expansion is then compared with formatNumberDigits over many bit patterns. The reference
 * repeats the layout rules on its own, so a change of layout has to be made on both sides.
 */
#include "console/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace chargen {
namespace {

struct NumberCase {
  float value;
  const char* screen;
};

TEST(FormatNumber, MatchesTheTableAndEdgeCases) {
  // clang-format off
  const NumberCase cases[] = {
      {90, " 90"},           {25000, " 25000"},       {-350, "-350"},
      {0, " 0"},             {.05f, " .05"},          {.0125f, " .0125"},
      {.0049f, " .0049"},    {.851f, " .851"},        {1.6f, " 1.6"},
      {3.12f, " 3.12"},      {1.10f, " 1.1"},         {.1f, " .1"},
      {.015f, " .015"},      {-.5f, "-.5"},           {.5f, " .5"},
      {12345665, " 1.234567E+07"},                    {1E+07f, " 1E+07"},
      {9999999, " 9999999"}, {1E-08f, " 1E-08"},      {16777216, " 1.677722E+07"},
      {1E-07f, " .0000001"}, {1.5E-07f, " 1.5E-07"},  {123.456789f, " 123.4568"},
      {-0.0f, " 0"},         {3.4E+38f, " 3.4E+38"},  {1E-45f, " 1.401298E-45"},
      {0.1f + 0.2f, " .3"},  {1.0f - 0.9f, " .1"},    {2.5E-08f, " 2.5E-08"},
      {16777215, " 1.677722E+07"}, {999999.9375f, " 999999.9"},
  };
  // clang-format on
  for (const NumberCase& c : cases) {
    EXPECT_EQ(formatNumber(c.value), c.screen) << "value " << c.value;
  }
}

// Only the blank of a number from zero up is dropped; a minus still stands first.
TEST(FormatNumber, FileFormHasNoLeadingBlank) {
  EXPECT_EQ(formatNumberDigits(18), "18");
  EXPECT_EQ(formatNumberDigits(.05f), ".05");
  EXPECT_EQ(formatNumberDigits(-1), "-1");
}

// 2.5 tells this rule from rounding to even, which would give 2. Values beyond the range of int
// stop at its limits instead of wrapping.
TEST(RoundToWhole, HalvesGoAwayFromZero) {
  EXPECT_EQ(roundToWhole(2.5f), 3);
  EXPECT_EQ(roundToWhole(-2.5f), -3);
  EXPECT_EQ(roundToWhole(1.4f), 1);
  EXPECT_EQ(roundToWhole(1.5f), 2);
  EXPECT_EQ(roundToWhole(5.5f), 6);
  EXPECT_EQ(roundToWhole(1e30f), 2147483647);
  EXPECT_EQ(roundToWhole(-1e30f), -2147483647 - 1);
}

}  // namespace
}  // namespace chargen

namespace chargen {
namespace {

// The plain way, as a reference: the exact expansion at 120 digits, the
// 8th digit deciding, then the same layout rules.
std::string referenceDigits(float value) {
  // One digit, the point, 119 more digits and the exponent come to about 125 characters, so 200
  // leave room.
  char buffer[200];
  std::snprintf(buffer, sizeof buffer, "%.119e", static_cast<double>(std::fabs(value)));
  std::string text(buffer);
  const std::size_t e = text.find('e');
  int exponent = std::atoi(text.c_str() + e + 1);
  std::string all;
  for (char c : text.substr(0, e)) {
    if (c != '.') all.push_back(c);
  }
  unsigned long long seven = std::stoull(all.substr(0, 7));
  // 12345665 starts with 1234566 and its 8th digit is 5, so it becomes 1234567. A carry out of
  // 9999999 would make eight digits; it turns into 1000000 with the exponent one higher.
  if (all[7] >= '5' && ++seven == 10000000ULL) seven = 1000000ULL, ++exponent;
  std::string digits = std::to_string(seven);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int d = static_cast<int>(digits.size());
  // Number of digits before the point; zero or less means that many zeros follow the point first.
  const int whole = exponent + 1;
  std::string out;
  // Plain layout needs at most seven decimals and seven whole digits. 1E-07 has whole -6 and d 1,
  // so -7 passes; 1.5E-07 has d 2, so -8 takes the exponent form.
  if (whole - d >= -7 && whole <= 7) {
    if (whole >= d) out = digits + std::string(static_cast<std::size_t>(whole - d), '0');
    else if (whole >= 1) out = digits.substr(0, whole) + "." + digits.substr(whole);
    else out = "." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
  } else {
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out = digits.substr(0, 1) + (d > 1 ? "." + digits.substr(1) : "") + exp;
  }
  return (value < 0 ? "-" : "") + out;
}

TEST(FormatNumber, AgreesWithTheFullExpansionForManyFloats) {
  // The fixed seed gives the same series on each run, so a failure can be repeated.
  std::uint32_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    state = state * 1664525u + 1013904223u;
    float value;
    // The 32 bits are taken as a float, which spreads the values over tiny and huge exponents
    // alike.
    std::memcpy(&value, &state, sizeof value);
    // Infinity and NaN print without digits, and std::stoull in the reference would throw on them.
    if (!std::isfinite(value) || value == 0.0f) continue;
    ASSERT_EQ(formatNumberDigits(value), referenceDigits(value)) << value;
  }
  for (float value : {1.0f, 90.0f, 16777215.0f, 1e15f, 9.99999e14f, .5f, .25f, 12345665.0f}) {
    EXPECT_EQ(formatNumberDigits(value), referenceDigits(value)) << value;
  }
}

}  // namespace
}  // namespace chargen
