#include "rules/racial_adjustments.h"

#include "data/game_indexes.h"
#include "rules/rule_table.h"

namespace chargen {

namespace {

constexpr float kNone = kUnbounded;

// A sex's strength limit: a strength above the cap comes down to it and
// loses its percentile; with a strength of 18, a percentile above the
// percentile cap comes down to it.
struct StrengthLimit {
  float strengthCap;
  float percentileCap;
};

struct RaceAdjustment {
  std::array<float, 7> change;  // added to the scores, by ability from 1
  StrengthLimit male;
  StrengthLimit female;
  std::array<float, 7> maximum;  // cut after the changes, by ability from 1
  bool halfOrcStrength;          // the HALF-ORC's own strength step
};

constexpr float N = kNone;

// By race index from 1. Changes and maxima by ability from 1 (strength,
// intelligence, wisdom, dexterity, constitution, charisma); the limits as
// {strength cap, percentile cap}.
// clang-format off
constexpr RaceAdjustment kRaceAdjustments[race::kCount + 1] = {
    // change                   male     female   maximum                    half-orc
    {{0, 0, 0, 0, 0, 0, 0},   {N, N},  {N, N},  {N, N, N, N, N, N, N},     false},
    {{0, 0, 0, 0, 0, +1, -1}, {N, 99}, {17, N}, {N, N, N, N, N, N, 16},    false},  // DWARF
    {{0, 0, 0, 0, +1, -1, 0}, {N, 75}, {16, N}, {N, N, N, N, N, N, N},     false},  // ELF
    {{0, 0, 0, 0, 0, 0, 0},   {N, 50}, {15, N}, {N, N, N, N, N, N, N},     false},  // GNOME
    {{0, 0, 0, 0, 0, 0, 0},   {N, 90}, {17, N}, {N, N, N, N, N, N, N},     false},  // HALF-ELF
    {{0, -1, 0, 0, +1, 0, 0}, {17, N}, {14, N}, {N, N, N, 17, N, N, N},    false},  // HALFLING
    {{0, 0, 0, 0, 0, +1, -2}, {N, 99}, {N, 75}, {N, N, 17, 14, 14, N, 12}, true},  // HALF-ORC
    {{0, 0, 0, 0, 0, 0, 0},   {N, N},  {N, N},  {N, N, N, N, N, N, N},     false},  // HUMAN
};
// clang-format on

// An 18 goes to the top percentile (the sex limit cuts it next), a 17
// becomes an 18 with a fresh percentile, anything lower gains 1. A typed
// strength between 17 and 18, or above 18, stays.
void raiseHalfOrcStrength(Character& c, RandomSource& random) {
  float& strength = c.abilities[ability::kStrength];
  if (strength == 18.0f) {
    c.exceptionalStrength = 100;
  } else if (strength == 17.0f) {
    strength = 18;
    c.exceptionalStrength = static_cast<float>(random.rollDie(100));
  } else if (strength < 17.0f) {
    strength += 1;
  }
}

void applyStrengthLimit(Character& c, const StrengthLimit& limit) {
  float& strength = c.abilities[ability::kStrength];
  if (strength == 18.0f && c.exceptionalStrength > limit.percentileCap) {
    c.exceptionalStrength = limit.percentileCap;
  }
  if (strength > limit.strengthCap) {
    strength = limit.strengthCap;
    c.exceptionalStrength = 0;
  }
}

}  // namespace

void applyRacialAdjustments(Character& c, RandomSource& random) {
  c.baseConstitution = c.abilities[ability::kConstitution];
  c.baseCharisma = c.abilities[ability::kCharisma];
  const RaceAdjustment& race = kRaceAdjustments[raceIndexOf(c.race)];
  if (race.halfOrcStrength) raiseHalfOrcStrength(c, random);
  for (int a = 1; a <= ability::kCount; ++a) c.abilities[a] += race.change[a];
  if (c.sex == static_cast<float>(sex::kFemale)) {
    applyStrengthLimit(c, race.female);
  } else if (c.sex == static_cast<float>(sex::kMale)) {
    applyStrengthLimit(c, race.male);
  }
  for (int a = 1; a <= ability::kCount; ++a) {
    if (c.abilities[a] > race.maximum[a]) c.abilities[a] = race.maximum[a];
  }
}

void applyClassStrengthLimit(Character& c) {
  if (!isFighterClass(c.characterClass) && c.abilities[ability::kStrength] == 18.0f) {
    c.exceptionalStrength = 0;
  }
}

}  // namespace chargen
