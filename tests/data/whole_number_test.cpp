/*
 * Runs one table of cases through tableIndex, which turns a float into a whole number from first
 * to last, or gives 0. The rules differ in how they take a fraction and in whether the range is
 * checked before or after the rounding.
 */
#include "data/whole_number.h"

#include <gtest/gtest.h>

#include <limits>

namespace chargen {
namespace {

using R = IndexRule;

TEST(TableIndex, EachRuleTakesTheNumbersItShould) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float value;
    int first, last;
    IndexRule rule;
    // 0 can mean refused because no range here starts below 1.
    int index;
  } cases[] = {
      // A record's field: whole numbers only.
      {3, 1, 10, R::Exact, 3},
      {2.5f, 1, 10, R::Exact, 0},
      {2.9999998f, 1, 10, R::Exact, 0},
      {0, 1, 10, R::Exact, 0},
      {11, 1, 10, R::Exact, 0},
      {1e30f, 1, 10, R::Exact, 0},
      {nan, 1, 10, R::Exact, 0},
      // A reply judged as typed: the range first, then the rounding.
      {0.7f, 1, 6, R::RangeThenRound, 0},
      {1.4f, 1, 6, R::RangeThenRound, 1},
      {5.5f, 1, 6, R::RangeThenRound, 6},
      {6.2f, 1, 6, R::RangeThenRound, 0},
      {9.6f, 9, 18, R::RangeThenRound, 10},
      {8.9f, 9, 18, R::RangeThenRound, 0},
      {-inf, 1, 6, R::RangeThenRound, 0},
      {nan, 1, 6, R::RangeThenRound, 0},
      // Rounded, then the range: halves away from zero.
      {0.6f, 1, 7, R::RoundThenRange, 1},
      {0.4f, 1, 7, R::RoundThenRange, 0},
      {7.49f, 1, 7, R::RoundThenRange, 7},
      {7.5f, 1, 7, R::RoundThenRange, 0},
      {-0.5f, 1, 7, R::RoundThenRange, 0},
      {inf, 1, 7, R::RoundThenRange, 0},
      {nan, 1, 7, R::RoundThenRange, 0},
  };
  // The order of the two steps decides near the ends: 6.2 in 1-6 is past 6 before it is rounded
  // and gives 0, while 7.49 in 1-7 is rounded to 7 first and is taken.
  for (const auto& c : cases) {
    EXPECT_EQ(tableIndex(c.value, c.first, c.last, c.rule), c.index)
        << c.value << " in " << c.first << "-" << c.last << " by rule " << static_cast<int>(c.rule);
  }
}

}  // namespace
}  // namespace chargen
