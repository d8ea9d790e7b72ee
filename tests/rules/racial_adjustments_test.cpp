/*
 * Applies each race's changes to a full set of scores and checks the results against the limits
 * for race and sex, then checks which classes keep an exceptional strength percentile. Scores are
 * changed first and limited afterwards, and the percentile follows the strength: it can be capped,
 * cleared, or drawn for a half-orc. The number of random draws is checked as well, so a case that
 * needs no draw must not use one up.
 */
#include "rules/racial_adjustments.h"

#include <gtest/gtest.h>

#include "data/game_indexes.h"
#include "support/harness.h"

namespace chargen {
namespace {

using Scores = std::array<float, 7>;  // 0 unused, strength ... charisma

// Scores and percentile are given before and after the adjustment. A draw of -1, the default,
// means that no random number is supplied and none may be taken.
struct Case {
  const char* what;
  int race;
  int sex;
  Scores before;
  float percentile;
  Scores after;
  float percentileAfter;
  float draw = -1;  // the random fraction for a HALF-ORC of strength 17
};

constexpr int M = sex::kMale;
constexpr int F = sex::kFemale;

// A score over its limit is cut after the change: a dwarf's charisma 18 drops to 17, then to 16.
// Nothing is raised at the low end, so 3 becomes 2. Cutting strength below 18 clears the
// percentile, yet a male halfling's 18/40 becomes 17 by the change alone and keeps its 40. A
// half-orc's 18 would reach 19, so it stays 18 with the highest percentile for the sex, 99 or 75.
// From 17 he reaches 18 and draws one: 0.5 gives 51, and 0.9 gives 91, which a female has cut to
// 75.
TEST(RacialAdjustments, ChangesAndLimitsByRaceAndSex) {
  // clang-format off
  const Case cases[] = {
      {"male dwarf 18/100", race::kDwarf, M, {0, 18, 10, 10, 10, 12, 10}, 100,
       {0, 18, 10, 10, 10, 13, 9}, 99},
      {"female dwarf 18/64", race::kDwarf, F, {0, 18, 10, 10, 10, 12, 10}, 64,
       {0, 17, 10, 10, 10, 13, 9}, 0},
      {"dwarf charisma 18", race::kDwarf, M, {0, 10, 10, 10, 10, 18, 18}, 0,
       {0, 10, 10, 10, 10, 19, 16}, 0},
      {"dwarf charisma 17", race::kDwarf, M, {0, 10, 10, 10, 10, 12, 17}, 0,
       {0, 10, 10, 10, 10, 13, 16}, 0},
      {"dwarf charisma 3", race::kDwarf, M, {0, 10, 10, 10, 10, 12, 3}, 0,
       {0, 10, 10, 10, 10, 13, 2}, 0},
      {"male dwarf typed 18/150", race::kDwarf, M, {0, 18, 10, 10, 10, 12, 10}, 150,
       {0, 18, 10, 10, 10, 13, 9}, 99},
      {"male elf 18/90", race::kElf, M, {0, 18, 10, 10, 18, 12, 10}, 90,
       {0, 18, 10, 10, 19, 11, 10}, 75},
      {"female elf 18/50", race::kElf, F, {0, 18, 10, 10, 10, 12, 10}, 50,
       {0, 16, 10, 10, 11, 11, 10}, 0},
      {"male gnome 18/51", race::kGnome, M, {0, 18, 10, 10, 10, 12, 10}, 51,
       {0, 18, 10, 10, 10, 12, 10}, 50},
      {"female gnome 16", race::kGnome, F, {0, 16, 10, 10, 10, 12, 10}, 0,
       {0, 15, 10, 10, 10, 12, 10}, 0},
      {"male half-elf 18/95", race::kHalfElf, M, {0, 18, 10, 10, 10, 12, 10}, 95,
       {0, 18, 10, 10, 10, 12, 10}, 90},
      {"female half-elf 18/20", race::kHalfElf, F, {0, 18, 10, 10, 10, 12, 10}, 20,
       {0, 17, 10, 10, 10, 12, 10}, 0},
      {"male halfling 18/40", race::kHalfling, M, {0, 18, 10, 18, 10, 12, 10}, 40,
       {0, 17, 10, 17, 11, 12, 10}, 40},
      {"male halfling 17", race::kHalfling, M, {0, 17, 10, 10, 10, 12, 10}, 0,
       {0, 16, 10, 10, 11, 12, 10}, 0},
      {"male halfling typed 19", race::kHalfling, M, {0, 19, 10, 10, 10, 12, 10}, 30,
       {0, 17, 10, 10, 11, 12, 10}, 0},
      {"female halfling 16", race::kHalfling, F, {0, 16, 10, 10, 10, 12, 10}, 0,
       {0, 14, 10, 10, 11, 12, 10}, 0},
      {"female halfling 18/40", race::kHalfling, F, {0, 18, 10, 10, 10, 12, 10}, 40,
       {0, 14, 10, 10, 11, 12, 10}, 0},
      {"male half-orc 18/20", race::kHalfOrc, M, {0, 18, 10, 10, 10, 13, 10}, 20,
       {0, 18, 10, 10, 10, 14, 8}, 99},
      {"female half-orc 18/20", race::kHalfOrc, F, {0, 18, 10, 10, 10, 13, 10}, 20,
       {0, 18, 10, 10, 10, 14, 8}, 75},
      {"male half-orc 17, percentile 100 drawn", race::kHalfOrc, M,
       {0, 17, 10, 10, 10, 13, 10}, 0, {0, 18, 10, 10, 10, 14, 8}, 99, 0.995f},
      {"female half-orc 17, percentile 51 drawn", race::kHalfOrc, F,
       {0, 17, 10, 10, 10, 13, 10}, 0, {0, 18, 10, 10, 10, 14, 8}, 51, 0.5f},
      {"female half-orc 17, percentile 91 drawn", race::kHalfOrc, F,
       {0, 17, 10, 10, 10, 13, 10}, 0, {0, 18, 10, 10, 10, 14, 8}, 75, 0.9f},
      {"half-orc 16", race::kHalfOrc, M, {0, 16, 10, 10, 10, 13, 10}, 0,
       {0, 17, 10, 10, 10, 14, 8}, 0},
      {"half-orc typed 17.5", race::kHalfOrc, M, {0, 17.5f, 10, 10, 10, 13, 10}, 0,
       {0, 17.5f, 10, 10, 10, 14, 8}, 0},
      {"half-orc maxima", race::kHalfOrc, M, {0, 10, 18, 18, 18, 18, 18}, 0,
       {0, 11, 17, 14, 14, 19, 12}, 0},
      {"half-orc charisma 3", race::kHalfOrc, M, {0, 10, 10, 10, 10, 13, 3}, 0,
       {0, 11, 10, 10, 10, 14, 1}, 0},
      {"female human 18/100", race::kHuman, F, {0, 18, 18, 18, 18, 18, 18}, 100,
       {0, 18, 18, 18, 18, 18, 18}, 100},
      {"male human typed percentile 150", race::kHuman, M, {0, 18, 10, 10, 10, 12, 10}, 150,
       {0, 18, 10, 10, 10, 12, 10}, 150},
  };
  // clang-format on
  for (const Case& k : cases) {
    testing::ScriptedRandom random;
    // Queued only for cases that expect a draw; the count checked below catches a draw taken in
    // any other.
    if (k.draw >= 0) random.push(k.draw);
    Character c;
    c.race = static_cast<float>(k.race);
    c.sex = static_cast<float>(k.sex);
    c.abilities = k.before;
    c.exceptionalStrength = k.percentile;
    applyRacialAdjustments(c, random);
    EXPECT_EQ(c.abilities, k.after) << k.what;
    EXPECT_EQ(c.exceptionalStrength, k.percentileAfter) << k.what;
    EXPECT_EQ(random.draws, k.draw >= 0 ? 1 : 0) << k.what;
    // The base values must be those from before the race's change, even where the adjusted score
    // was also cut to a limit.
    EXPECT_EQ(c.baseConstitution, k.before[5]) << k.what;
    EXPECT_EQ(c.baseCharisma, k.before[6]) << k.what;
  }
}

// Each class is tried with 18/76. Which ones count as fighters comes from isFighterClass, so the
// expected result follows any change made there.
TEST(ClassStrengthLimit, OnlyTheFighterClassesKeepThePercentile) {
  for (int k = 1; k <= cls::kCount; ++k) {
    Character c;
    c.characterClass = static_cast<float>(k);
    c.abilities[1] = 18;
    c.exceptionalStrength = 76;
    applyClassStrengthLimit(c);
    EXPECT_EQ(c.exceptionalStrength, isFighterClass(c.characterClass) ? 76 : 0) << k;
  }
  // The limit acts only on a strength of 18, so even a cleric keeps a percentile that stands
  // beside a 17.
  Character c;
  c.characterClass = cls::kCleric;
  c.abilities[1] = 17;
  c.exceptionalStrength = 50;  // typed with a 17: no effect, left alone
  applyClassStrengthLimit(c);
  EXPECT_EQ(c.exceptionalStrength, 50);
}

}  // namespace
}  // namespace chargen
