/*
 * Feeds ability scores to the derive functions and compares the fields they write with expected
 * table rows. Most cases start from a character whose derived fields hold a marker, so a field the
 * lookup skips can be told from one it sets to 0. The thief tests run the dexterity step before
 * the racial one, which builds on it. Two tests call deriveCharacterValues twice on one character,
 * to show what is computed afresh and what is carried over.
 */
#include "rules/derived_values.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/game_indexes.h"
#include "support/golden_characters.h"
#include "support/harness.h"

namespace chargen {
namespace {

// Fields no table could produce, to see what a table leaves alone.
constexpr float kUntouched = 777;

// The spell bonus is marked by hand because it is a text and derivedFields yields only floats. The
// caller still has to set the ability, and the class or race where the lookup depends on it.
Character untouched() {
  Character c;
  for (float* f : testing::derivedFields(c)) *f = kUntouched;
  c.spellBonus = "earlier";
  return c;
}

// In an expected row it means that the lookup must leave this field unwritten.
constexpr float U = kUntouched;

struct StrengthCase {
  float strength;
  float exceptional;
  int characterClass;
  std::array<float, 5> expected;  // hit, damage, weight, doors, bars
};

TEST(StrengthTable, RowsBracketBoundsAndTheMonkRule) {
  // clang-format off
  const StrengthCase cases[] = {
      {2, 0, cls::kFighter, {-3, -1, -350, 1, 0}},  // typed below 3: first row
      {3, 0, cls::kFighter, {-3, -1, -350, 1, 0}},
      {4, 0, cls::kFighter, {-2, -1, -250, 1, 0}},
      {7, 0, cls::kFighter, {-1, 0, -150, 1, 0}},
      {9, 0, cls::kFighter, {0, 0, 0, 2, 1}},
      {11, 0, cls::kFighter, {0, 0, 0, 2, 2}},
      {13, 0, cls::kFighter, {0, 0, 100, 2, 4}},
      {15, 0, cls::kFighter, {0, 0, 200, 2, 7}},
      {16, 0, cls::kFighter, {0, 1, 350, 3, 10}},
      {17, 60, cls::kFighter, {1, 1, 500, 3, 13}},  // percentile ignored below 18
      {18, 0, cls::kCleric, {1, 2, 750, 3, 16}},
      {18, 1, cls::kFighter, {1, 3, 1000, 3, 20}},
      {18, 50, cls::kFighter, {1, 3, 1000, 3, 20}},
      {18, 51, cls::kFighter, {2, 3, 1250, 4, 25}},
      {18, 75, cls::kPaladin, {2, 3, 1250, 4, 25}},
      {18, 76, cls::kPaladin, {2, 4, 1500, 4, 30}},
      {18, 90, cls::kRanger, {2, 4, 1500, 4, 30}},
      {18, 91, cls::kRanger, {2, 5, 2000, 4, 35}},
      {18, 99, cls::kFighter, {2, 5, 2000, 4, 35}},
      {18, 100, cls::kFighter, {3, 6, 3000, 5, 40}},
      {18, 150, cls::kFighter, {U, U, U, U, U}},    // typed percentile: no row
      {18, 50.5f, cls::kFighter, {1, 3, 1000, 3, 20}},
      {19, 0, cls::kFighter, {U, U, U, U, U}},
      {16.5f, 0, cls::kFighter, {U, U, U, U, U}},   // between two single rows
      {17, 0, cls::kMonk, {0, 0, 500, 3, 13}},
      {19, 0, cls::kMonk, {0, 0, U, U, U}},          // the MONK rule even without a row
  };
  // clang-format on
  for (const StrengthCase& k : cases) {
    Character c = untouched();
    c.abilities[1] = k.strength;
    c.exceptionalStrength = k.exceptional;
    c.characterClass = static_cast<float>(k.characterClass);
    deriveStrengthValues(c);
    const std::array<float, 5> got = {c.hitProbability, c.damageAdjustment, c.weightAllowance,
                                      c.openDoors, c.bendBars};
    EXPECT_EQ(got, k.expected) << k.strength << "/" << k.exceptional << " class "
                               << k.characterClass;
  }
}

// Scores 10 to below 13 share a row, so 12.5 reads as 10 does, but 17 and 18 are rows of one score
// each and 17.5 matches neither. The -1 at 19 is a value from the table, not a sign of a failed
// lookup.
TEST(IntelligenceTable, RowsAndScoresOutsideIt) {
  // clang-format off
  const std::pair<float, std::array<float, 3>> cases[] = {
      {9, {35, 4, 6}},     {3, {35, 4, 6}},      {10, {45, 5, 7}},   {12.5f, {45, 5, 7}},
      {13, {55, 6, 9}},    {16, {65, 7, 11}},    {17, {75, 8, 14}},  {18, {85, 9, 18}},
      {19, {95, 10, -1}},  {17.5f, {U, U, U}},   {20, {U, U, U}},
  };
  // clang-format on
  for (const auto& [intelligence, expected] : cases) {
    Character c = untouched();
    c.abilities[2] = intelligence;
    deriveIntelligenceValues(c);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{c.chanceToKnowSpell, c.minSpellsPerLevel, c.maxSpellsPerLevel}), expected)
        << intelligence;
  }
}

// The attack adjustment starts at wisdom 3, the spell fields only at 9. Wisdom 8 therefore sets
// the adjustment to 0 but keeps "earlier" and the marked failure chance, while 9 writes "none" and
// 20.
TEST(WisdomTable, LowWisdomLeavesTheSpellFieldsAsTheyWere) {
  struct Case {
    float wisdom;
    float magicalAttack;
    std::string spellBonus;
    float failure;
  };
  const Case cases[] = {
      {2, U, "earlier", U},
      {3, -3, "earlier", U},
      {4, -2, "earlier", U},
      {7, -1, "earlier", U},
      {8, 0, "earlier", U},
      {9, 0, "none", 20},
      {12, 0, "none", 5},
      {13, 0, "1 1st level", 0},
      {15, 1, "2 1st level/ 1 2nd level", 0},
      {17, 3, "2 1st level/ 2 2nd level/ 1 3rd level", 0},
      {18, 4, "2 1st level/ 2 2nd level/ 1 3rd level/ 1 4th level", 0},
      {19, U, "earlier", U},
      {9.5f, U, "earlier", U},
  };
  for (const Case& k : cases) {
    Character c = untouched();
    c.abilities[3] = k.wisdom;
    deriveWisdomValues(c);
    EXPECT_EQ(c.magicalAttackAdjustment, k.magicalAttack) << k.wisdom;
    EXPECT_EQ(c.spellBonus, k.spellBonus) << k.wisdom;
    EXPECT_EQ(c.spellFailureChance, k.failure) << k.wisdom;
  }
}

// One score can hit one table and miss the other: 10.5 lies within a wide row of the adjustments,
// giving zeros, but between the skill rows for 10 and the next score, so the skills stay marked.
TEST(DexterityTables, EachTableIsLookedUpByItself) {
  struct Case {
    float dexterity;
    std::array<float, 3> adjustments;
    std::array<float, 5> skills;  // pockets, locks, traps, silently, shadows
  };
  const Case cases[] = {
      {2, {-3, -3, 4}, {-15, -10, -10, -20, -10}},
      {3, {-3, -3, 4}, {-15, -10, -10, -20, -10}},
      {6, {0, 0, 1}, {-15, -10, -10, -20, -10}},
      {9, {0, 0, 0}, {-15, -10, -10, -20, -10}},
      {10, {0, 0, 0}, {-10, -5, -10, -15, -5}},
      {10.5f, {0, 0, 0}, {U, U, U, U, U}},
      {12, {0, 0, 0}, {0, 0, 0, -5, 0}},
      {14, {0, 0, 0}, {0, 0, 0, 0, 0}},
      {15, {0, 0, -1}, {0, 0, 0, 0, 0}},
      {16, {1, 1, -2}, {0, 5, 0, 0, 0}},
      {17, {2, 2, -3}, {5, 10, 0, 5, 5}},
      {19, {4, 4, -5}, {10, 15, 5, 10, 10}},
      {20, {U, U, U}, {U, U, U, U, U}},
  };
  for (const Case& k : cases) {
    Character c = untouched();
    c.abilities[4] = k.dexterity;
    deriveDexterityValues(c);
    EXPECT_EQ((std::array{c.dexReactionAdjustment, c.dexMissileAdjustment, c.dexDefenseAdjustment}),
              k.adjustments)
        << k.dexterity;
    EXPECT_EQ(
        (std::array{c.pickPockets, c.openLocks, c.findTraps, c.moveSilently, c.hideInShadows}),
        k.skills)
        << k.dexterity;
    EXPECT_EQ(c.hearNoise, U) << "dexterity alone never sets hear noise";
  }
}

std::array<float, 8> thiefSkills(const Character& c) {
  return {c.pickPockets,   c.openLocks, c.findTraps,  c.moveSilently,
          c.hideInShadows, c.hearNoise, c.climbWalls, c.readLanguages};
}

// Race adds to the five skills dexterity has set: a dwarf of dexterity 9 has -10 for locks, and 10
// more makes 0. The last three are replaced, not added to, as no trace of the 777 marker is left
// in them.
TEST(ThiefSkills, DexterityThenRace) {
  struct Case {
    int race;
    float dexterity;
    std::array<float, 8> skills;
  };
  const Case cases[] = {
      {race::kHuman, 13, {0, 0, 0, 0, 0, 0, 0, 0}},
      {race::kDwarf, 9, {-15, 0, 5, -20, -10, 0, -10, -5}},
      {race::kHalfling, 17, {10, 15, 5, 15, 20, 5, -15, -5}},
      {race::kElf, 13, {5, -5, 0, 5, 10, 5, 0, 0}},
      {race::kGnome, 13, {0, 5, 10, 5, 5, 10, -15, 0}},
      {race::kHalfElf, 13, {10, 0, 0, 0, 5, 0, 0, 0}},
      {race::kHalfOrc, 13, {-5, 5, 5, 0, 0, 5, 5, -10}},
  };
  for (const Case& k : cases) {
    Character c = untouched();
    c.race = static_cast<float>(k.race);
    c.abilities[4] = k.dexterity;
    deriveDexterityValues(c);
    // Must follow the dexterity step, which overwrites its five skills and would wipe out a racial
    // change made earlier.
    applyRacialThiefAdjustments(c);
    EXPECT_EQ(thiefSkills(c), k.skills) << "race " << k.race;
  }
}

// Guards against adjustments piling up when one character is derived again: a climbing value added
// twice would be -20, not -10.
TEST(ThiefSkills, ASecondThiefOfTheSameRaceGetsTheSameSkills) {
  Character c = untouched();
  c.race = race::kDwarf;
  c.characterClass = cls::kThief;
  c.abilities = {0, 12, 10, 10, 9, 14, 10};
  testing::ScriptedRandom random;
  deriveCharacterValues(c, random);
  const auto first = thiefSkills(c);
  deriveCharacterValues(c, random);
  EXPECT_EQ(thiefSkills(c), first);
  EXPECT_EQ(c.climbWalls, -10);
}

// Shared by the constitution and charisma tests, which each read the three expected values as
// their own fields. Charisma ignores the class, so its rows pass 0.
struct BodyCase {
  float score;
  int characterClass;
  std::array<float, 3> expected;
};

// Fighter classes get 3, 4 and 5 hit points at exactly 17, 18 and 19, where others stay at 2. A
// fighter's 17.5 or 20 misses those exact scores and gets the common 2, while 16.5 and 2 match
// nothing.
TEST(ConstitutionTable, TheFighterClassesGetMoreHitPoints) {
  // clang-format off
  const BodyCase cases[] = {
      {3, cls::kCleric, {-2, 35, 40}},
      {14, cls::kCleric, {0, 88, 92}},
      {16, cls::kFighter, {2, 95, 96}},
      {17, cls::kFighter, {3, 97, 98}},
      {17, cls::kPaladin, {3, 97, 98}},
      {17, cls::kCleric, {2, 97, 98}},
      {18, cls::kFighter, {4, 99, 100}},
      {18, cls::kRanger, {4, 99, 100}},
      {18, cls::kMonk, {2, 99, 100}},
      {19, cls::kFighter, {5, 99, 100}},
      {19, cls::kPaladin, {5, 99, 100}},
      {19, cls::kThief, {2, 99, 100}},
      {20, cls::kFighter, {2, 99, 100}},
      {17.5f, cls::kFighter, {2, 99, 100}},
      {16.5f, cls::kFighter, {U, U, U}},
      {2, cls::kFighter, {U, U, U}},
  };
  // clang-format on
  for (const BodyCase& k : cases) {
    Character c = untouched();
    c.abilities[5] = k.score;
    c.characterClass = static_cast<float>(k.characterClass);
    deriveConstitutionValues(c);
    EXPECT_EQ((std::array{c.hitPointAdjustment, c.systemShock, c.resurrectionSurvival}), k.expected)
        << k.score << " class " << k.characterClass;
  }
}

// Scores from 9 to below 12 share a row, so 11.5 gives 4 henchmen; 12.5 falls between two rows and
// writes nothing.
TEST(CharismaTable, RowsAndScoresOutsideIt) {
  // clang-format off
  const BodyCase cases[] = {
      {3, 0, {1, -30, -25}},  {7, 0, {3, -10, -5}},  {8, 0, {3, -5, 0}},
      {9, 0, {4, 0, 0}},      {10, 0, {4, 0, 0}},    {11, 0, {4, 0, 0}},
      {11.5f, 0, {4, 0, 0}},  {12, 0, {5, 0, 0}},    {13, 0, {5, 0, 5}},
      {16, 0, {8, 20, 25}},   {18, 0, {15, 40, 35}}, {2, 0, {U, U, U}},
      {19, 0, {U, U, U}},     {12.5f, 0, {U, U, U}},
  };
  // clang-format on
  for (const BodyCase& k : cases) {
    Character c = untouched();
    c.abilities[6] = k.score;
    deriveCharismaValues(c);
    EXPECT_EQ((std::array{c.maxHenchmen, c.loyaltyBase, c.chaReactionAdjustment}), k.expected)
        << k.score;
  }
}

// A character is reused without being cleared. Intelligence 9 would give a spell chance of 35, but
// that table is not consulted for a fighter, so the 95 from the magic user's 19 remains.
TEST(DerivedValues, FieldsOfOtherClassesKeepTheEarlierCharactersValues) {
  testing::ScriptedRandom random;
  Character c;
  c.abilities = {0, 12, 19, 12, 17, 12, 12};
  c.characterClass = cls::kMagicUser;
  c.race = race::kHuman;
  deriveCharacterValues(c, random);
  // Stops the test here if the first derivation left no value to carry over, since the later
  // checks would then prove nothing.
  ASSERT_EQ(c.maxSpellsPerLevel, -1);
  c.abilities = {0, 16, 9, 12, 13, 12, 12};
  c.characterClass = cls::kFighter;
  c.pickPockets = 42;  // as an earlier thief left it
  deriveCharacterValues(c, random);
  EXPECT_EQ(c.chanceToKnowSpell, 95);
  EXPECT_EQ(c.maxSpellsPerLevel, -1);
  EXPECT_EQ(c.pickPockets, 42);
  EXPECT_EQ(c.spellBonus, "none");  // wisdom runs for every class
  EXPECT_EQ(c.hitPointAdjustment, 0);
}

}  // namespace
}  // namespace chargen
