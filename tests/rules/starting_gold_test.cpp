/*
 * Rolls starting gold with a seeded generator to check range and spread, and with scripted
 * fractions to check the exact arithmetic of the dice.
 */
#include "rules/starting_gold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/game_indexes.h"
#include "support/harness.h"

namespace chargen {
namespace {

// Seeing all ten last digits shows that the sum is not rounded to tens. Even the monk's narrow
// range, 5 to 20, contains each digit, and the fixed seed makes the run repeatable.
TEST(StartingGold, EachClassStaysInItsRangeAndTakesEveryValueNotOnlyTens) {
  struct Range {
    int characterClass;
    float low;
    float high;
  };
  // clang-format off
  const Range ranges[] = {
      {cls::kCleric, 3, 180},    {cls::kDruid, 3, 180},      {cls::kFighter, 5, 200},
      {cls::kPaladin, 5, 200},   {cls::kRanger, 5, 200},     {cls::kMagicUser, 2, 80},
      {cls::kIllusionist, 2, 80}, {cls::kThief, 2, 120},     {cls::kAssassin, 2, 120},
      {cls::kMonk, 5, 20},
  };
  // clang-format on
  testing::ScriptedRandom random(7);
  for (const Range& range : ranges) {
    std::set<float> lastDigits;
    Character c;
    c.characterClass = static_cast<float>(range.characterClass);
    for (int run = 0; run < 2000; ++run) {
      c.gold = 12345;  // an earlier character's money is never added to
      rollStartingGold(c, random);
      ASSERT_GE(c.gold, range.low) << range.characterClass;
      ASSERT_LE(c.gold, range.high) << range.characterClass;
      ASSERT_EQ(c.gold, std::floor(c.gold));
      lastDigits.insert(std::fmod(c.gold, 10.0f));
    }
    EXPECT_EQ(lastDigits.size(), 10u) << "class " << range.characterClass;
  }
}

TEST(StartingGold, DiceAreDrawnAndComputedInOrder) {
  testing::ScriptedRandom random;
  for (float r : {0.1f, 0.54f, 0.999f}) random.push(r);
  Character c;
  c.characterClass = cls::kCleric;
  rollStartingGold(c, random);
  EXPECT_EQ(c.gold, 7 + 33 + 60);
  EXPECT_EQ(random.draws, 3);
}

TEST(StartingGold, TheLargestFractionGivesTheTopFaceAndNoMore) {
  // The largest float below 1. If its product with the die size were rounded up to 60, a cleric's
  // three dice would give 61 each, 183 in place of 180.
  const float top = 1.0f - 0x1p-24f;
  struct Case {
    int characterClass;
    float expected;
  };
  for (const Case& k : {Case{cls::kMonk, 20}, Case{cls::kFighter, 200}, Case{cls::kCleric, 180},
                        Case{cls::kThief, 120}}) {
    testing::ScriptedRandom random;
    for (int n = 0; n < 5; ++n) random.push(top);
    Character c;
    c.characterClass = static_cast<float>(k.characterClass);
    rollStartingGold(c, random);
    EXPECT_EQ(c.gold, k.expected) << k.characterClass;
  }
}

}  // namespace
}  // namespace chargen
