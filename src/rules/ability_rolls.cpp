#include "rules/ability_rolls.h"

#include "data/game_indexes.h"

namespace chargen {

namespace {

constexpr int kSums = 3;
constexpr int kDicePerSum = 3;

}  // namespace

void rollAbilities(Character& c, RandomSource& random) {
  for (int a = 1; a <= ability::kCount; ++a) {
    int best = 0;
    for (int s = 0; s < kSums; ++s) {
      int sum = 0;
      for (int d = 0; d < kDicePerSum; ++d) sum += random.rollDie(6);
      if (sum > best) best = sum;
    }
    c.abilities[a] = static_cast<float>(best);
  }
  c.exceptionalStrength = 0;
  if (c.abilities[ability::kStrength] == 18.0f) {
    c.exceptionalStrength = static_cast<float>(random.rollDie(100));
  }
}

}  // namespace chargen
