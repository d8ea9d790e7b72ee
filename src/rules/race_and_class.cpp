#include "rules/race_and_class.h"

#include <algorithm>
#include <array>

#include "data/game_indexes.h"
#include "rules/rule_table.h"

namespace chargen {

namespace {

constexpr float o = -kUnbounded;  // no minimum

// By race index from 1; columns -, STR, INT, WIS, DEX, CON, CHA.
// clang-format off
constexpr std::array<float, 7> kRaceMinimums[race::kCount + 1] = {
    {o, o, o, o, o, o, o},
    {o, 8, o, o, o, 12, o},  // DWARF
    {o, o, 8, o, 7, 6, 8},   // ELF
    {o, 6, 7, o, o, 8, o},   // GNOME
    {o, o, 4, o, 6, 6, o},   // HALF-ELF
    {o, 6, 5, o, 8, 10, o},  // HALFLING
    {o, 6, o, o, o, 13, o},  // HALF-ORC
    {o, o, o, o, o, o, o},   // HUMAN
};
// clang-format on

// By class index from 1; columns -, STR, INT, WIS, DEX, CON, CHA.
// clang-format off
constexpr std::array<float, 7> kClassMinimums[cls::kCount + 1] = {
    {o, o, o, o, o, o, o},
    {o, 6, 5, 9, o, 6, 6},       // CLERIC
    {o, 6, 5, 12, 6, 6, 15},     // DRUID
    {o, 9, o, 6, 6, 7, 6},       // FIGHTER
    {o, 12, 9, 13, 6, 9, 17},    // PALIDIN
    {o, 13, 13, 14, 6, 14, 6},   // RANGER
    {o, o, 9, 6, 6, 6, 6},       // MAGIC USER
    {o, 6, 15, 6, 16, o, 6},     // ILLUSIONIST
    {o, 6, 5, o, 9, 6, 6},       // THIEF
    {o, 12, 11, 6, 12, 6, o},    // ASSASSIN
    {o, 6, 5, 15, 15, 11, 6},    // MONK
};
// clang-format on

constexpr bool Y = true;
constexpr bool N = false;

// By class index from 1, then race index from 1.
// clang-format off
constexpr bool kCombinations[cls::kCount + 1][race::kCount + 1] = {
    //   DWARF ELF GNOME H-ELF HFLNG H-ORC HUMAN
    {N,  N, N, N, N, N, N, N},
    {N,  N, N, N, Y, N, Y, Y},  // CLERIC
    {N,  N, N, N, Y, N, N, Y},  // DRUID
    {N,  Y, Y, Y, Y, Y, Y, Y},  // FIGHTER
    {N,  N, N, N, N, N, N, Y},  // PALIDIN
    {N,  N, N, N, Y, N, N, Y},  // RANGER
    {N,  N, Y, N, Y, N, N, Y},  // MAGIC USER
    {N,  N, N, Y, N, N, N, Y},  // ILLUSIONIST
    {N,  Y, Y, Y, Y, Y, Y, Y},  // THIEF
    {N,  Y, Y, Y, Y, N, Y, Y},  // ASSASSIN
    {N,  N, N, N, N, N, N, Y},  // MONK
};
// clang-format on

enum class Holds { ForTheClass, ForEveryOtherClass };

struct ClassFirstRule {
  int race;
  int characterClass;
  Holds holds;
  int ability;
  Condition when;
};

constexpr ClassFirstRule kClassFirstRules[] = {
    {race::kElf, cls::kFighter, Holds::ForTheClass, ability::kConstitution, exactly(7)},
    {race::kHalfOrc, cls::kAssassin, Holds::ForEveryOtherClass, ability::kCharisma, below(8)},
    // The HALFLING's strength loss of 1 against the FIGHTER's 9 and the
    // THIEF's 6, its only two classes.
    {race::kHalfling, cls::kFighter, Holds::ForTheClass, ability::kStrength, below(10)},
    {race::kHalfling, cls::kThief, Holds::ForTheClass, ability::kStrength, below(7)},
};

bool meetsMinimums(const Character& c, const std::array<float, 7>& minimums) {
  for (int a = 1; a <= ability::kCount; ++a) {
    if (c.abilities[a] < minimums[a]) return false;
  }
  return true;
}

}  // namespace

bool meetsRaceMinimums(const Character& c, int raceIndex) {
  return meetsMinimums(c, kRaceMinimums[raceIndex]);
}

bool meetsClassMinimums(const Character& c, int classIndex) {
  return meetsMinimums(c, kClassMinimums[classIndex]);
}

bool raceMayTakeClass(int raceIndex, int classIndex) {
  if (raceIndex < 1 || raceIndex > race::kCount || classIndex < 1 || classIndex > cls::kCount) {
    return false;
  }
  return kCombinations[classIndex][raceIndex];
}

bool adjustmentRulesOutRace(const Character& c, int raceIndex, int chosenClass) {
  return std::ranges::any_of(kClassFirstRules, [&](const ClassFirstRule& rule) {
    const bool forThisClass =
        (chosenClass == rule.characterClass) == (rule.holds == Holds::ForTheClass);
    return rule.race == raceIndex && forThisClass && rule.when.holds(c.abilities[rule.ability]);
  });
}

}  // namespace chargen
