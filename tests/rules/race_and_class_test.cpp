/*
 * Checks the rules that decide which races and classes a character may have. Minimums are tested
 * on the scores as they stand, allowed pairs by index alone, and the last test covers the case
 * where the class is chosen first and a race's adjustment would then push a score below what that
 * class needs. The race and class are passed as arguments, so the characters built here carry
 * nothing but scores.
 */
#include "rules/race_and_class.h"

#include <gtest/gtest.h>

#include <array>

#include "data/game_indexes.h"

namespace chargen {
namespace {

using Scores = std::array<float, 7>;  // 0 unused, strength ... charisma

// Leaves race, class and sex at their defaults; only the scores differ between cases.
Character withScores(const Scores& scores) {
  Character c;
  c.abilities = scores;
  return c;
}

struct MinimumCase {
  const char* what;
  Scores scores;
  int index;
  bool meets;
};

// A score equal to the minimum passes, and fractions are not rounded first: a dwarf needs strength
// 8, and 7.9 fails. One score too low is enough to refuse, however high the others are.
TEST(RaceMinimums, EachScoreAtLeastItsMinimum) {
  // clang-format off
  const MinimumCase cases[] = {
      {"DWARF at its minimums", {0, 8, 3, 3, 3, 12, 3}, race::kDwarf, true},
      {"DWARF, strength a fraction below", {0, 7.9f, 3, 3, 3, 12, 3}, race::kDwarf, false},
      {"DWARF, constitution 11", {0, 18, 18, 18, 18, 11, 18}, race::kDwarf, false},
      {"ELF at its minimums", {0, 3, 8, 3, 7, 6, 8}, race::kElf, true},
      {"ELF, charisma 7", {0, 3, 8, 3, 7, 6, 7}, race::kElf, false},
      {"HALF-ORC, constitution 13", {0, 6, 3, 3, 3, 13, 3}, race::kHalfOrc, true},
      {"HUMAN, all 3", {0, 3, 3, 3, 3, 3, 3}, race::kHuman, true},
  };
  // clang-format on
  for (const MinimumCase& c : cases) {
    EXPECT_EQ(meetsRaceMinimums(withScores(c.scores), c.index), c.meets) << c.what;
  }
}

// The same comparison for classes: charisma 17 admits a paladin and 16.9 does not. An ability
// without a minimum never refuses, as with a magic user's strength of 3.
TEST(ClassMinimums, EachScoreAtLeastItsMinimum) {
  // clang-format off
  const MinimumCase cases[] = {
      {"PALIDIN at its minimums", {0, 12, 9, 13, 6, 9, 17}, cls::kPaladin, true},
      {"PALIDIN, charisma a fraction below", {0, 12, 9, 13, 6, 9, 16.9f}, cls::kPaladin, false},
      {"RANGER, wisdom 13", {0, 13, 13, 13, 6, 14, 6}, cls::kRanger, false},
      {"MAGIC USER, no strength minimum", {0, 3, 9, 6, 6, 6, 6}, cls::kMagicUser, true},
      {"MONK, dexterity 14", {0, 6, 5, 15, 14, 11, 6}, cls::kMonk, false},
      {"ASSASSIN, no charisma minimum", {0, 12, 11, 6, 12, 6, 3}, cls::kAssassin, true},
  };
  // clang-format on
  for (const MinimumCase& c : cases) {
    EXPECT_EQ(meetsClassMinimums(withScores(c.scores), c.index), c.meets) << c.what;
  }
}

// Both indexes count from 1, so 0, -1 and one past the count must be answered with false instead
// of reading outside the table.
TEST(RaceAndClassPairs, TheTableAndIndexesOutsideIt) {
  struct Case {
    int race;
    int characterClass;
    bool may;
  };
  const Case cases[] = {
      {race::kHuman, cls::kPaladin, true},      {race::kElf, cls::kPaladin, false},
      {race::kHalfOrc, cls::kCleric, true},     {race::kHalfling, cls::kAssassin, false},
      {race::kGnome, cls::kIllusionist, true},  {race::kElf, cls::kIllusionist, false},
      {race::kDwarf, cls::kFighter, true},      {0, cls::kFighter, false},
      {race::kCount + 1, cls::kFighter, false}, {race::kHuman, 0, false},
      {race::kHuman, cls::kCount + 1, false},   {-1, -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(raceMayTakeClass(c.race, c.characterClass), c.may)
        << "race " << c.race << ", class " << c.characterClass;
  }
}

// The verdict rests on the score after the race's change. An elf loses a point of constitution, so
// 8 leaves a fighter the 7 he needs, while 7 leaves 6; a thief has no such need and may keep 7. A
// human's scores do not change, so strength 3 rules nothing out here, although it is too low for a
// fighter: that is left to meetsClassMinimums.
TEST(ClassFirst, ARacesAdjustmentRulesItOutBelowTheClassesNeed) {
  struct Case {
    const char* what;
    int race;
    int chosenClass;
    int ability;
    float score;
    bool ruledOut;
  };
  // clang-format off
  const Case cases[] = {
      {"ELF FIGHTER, constitution 7", race::kElf, cls::kFighter, ability::kConstitution, 7, true},
      {"ELF FIGHTER, constitution 8", race::kElf, cls::kFighter, ability::kConstitution, 8, false},
      {"ELF THIEF, constitution 7", race::kElf, cls::kThief, ability::kConstitution, 7, false},
      {"HALF-ORC CLERIC, charisma 7", race::kHalfOrc, cls::kCleric, ability::kCharisma, 7, true},
      {"HALF-ORC ASSASSIN, charisma 7", race::kHalfOrc, cls::kAssassin, ability::kCharisma, 7,
       false},
      {"HALF-ORC CLERIC, charisma 8", race::kHalfOrc, cls::kCleric, ability::kCharisma, 8, false},
      {"HALFLING FIGHTER, strength 9.5", race::kHalfling, cls::kFighter, ability::kStrength,
       9.5f, true},
      {"HALFLING FIGHTER, strength 10", race::kHalfling, cls::kFighter, ability::kStrength, 10,
       false},
      {"HALFLING THIEF, strength 6", race::kHalfling, cls::kThief, ability::kStrength, 6, true},
      {"HALFLING THIEF, strength 7", race::kHalfling, cls::kThief, ability::kStrength, 7, false},
      {"HUMAN FIGHTER, all 3", race::kHuman, cls::kFighter, ability::kStrength, 3, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The other scores sit at 12, high enough to keep them from deciding the outcome.
    Character character = withScores({0, 12, 12, 12, 12, 12, 12});
    character.abilities[c.ability] = c.score;
    EXPECT_EQ(adjustmentRulesOutRace(character, c.race, c.chosenClass), c.ruledOut) << c.what;
  }
}

}  // namespace
}  // namespace chargen
