/*
 * Checks how floats become text and how they round to int. The screen form puts a blank where a
 * minus would stand and the file form does not; both drop the zero before a decimal point.
 */
#include "shell/number_text.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

struct NumberCase {
  float value;
  const char* screen;
};

// Plain digits last only while seven are enough: 9999999 stays, but 16777215 needs eight and
// becomes 1.677722E+07. Likewise 1E-07 fits seven decimal places, while 1.5E-07 would need eight
// and takes an exponent.
TEST(FormatNumber, MatchesTheTableAndEdgeCases) {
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
  for (const NumberCase& c : cases) {
    EXPECT_EQ(formatNumber(c.value), c.screen) << "value " << c.value;
  }
}

TEST(FormatNumber, FileFormHasNoLeadingBlank) {
  EXPECT_EQ(formatNumberDigits(18), "18");
  EXPECT_EQ(formatNumberDigits(.05f), ".05");
  EXPECT_EQ(formatNumberDigits(-1), "-1");
}

TEST(RoundToWhole, HalvesGoAwayFromZero) {
  EXPECT_EQ(roundToWhole(2.5f), 3);
  EXPECT_EQ(roundToWhole(-2.5f), -3);
  EXPECT_EQ(roundToWhole(1.4f), 1);
  EXPECT_EQ(roundToWhole(1.5f), 2);
  EXPECT_EQ(roundToWhole(5.5f), 6);
  EXPECT_EQ(roundToWhole(1e30f), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(roundToWhole(-1e30f), -2147483647 - 1);
}

}  // namespace
}  // namespace chargen
