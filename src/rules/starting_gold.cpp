#include "rules/starting_gold.h"

#include <algorithm>
#include <cmath>

#include "data/game_indexes.h"

namespace chargen {

namespace {

struct GoldDice {
  int count;     // n
  float factor;  // s: one die gives 1 to 10 s
};

// By class index from 1. The MONK's factor is a fraction: a plain 1 to 4.
// clang-format off
constexpr GoldDice kStartingGold[cls::kCount + 1] = {
    {0, 0},    // no class
    {3, 6},    // CLERIC
    {3, 6},    // DRUID
    {5, 4},    // FIGHTER
    {5, 4},    // PALIDIN
    {5, 4},    // RANGER
    {2, 4},    // MAGIC USER
    {2, 4},    // ILLUSIONIST
    {2, 6},    // THIEF
    {2, 6},    // ASSASSIN
    {5, 0.4f}, // MONK
};
// clang-format on

}  // namespace

void rollStartingGold(Character& c, RandomSource& random) {
  const GoldDice dice = kStartingGold[classIndexOf(c.characterClass)];
  c.gold = 0;
  for (int n = 0; n < dice.count; ++n) {
    // In float and in this order, so the dice are those of the rule.
    const float r = random.next();
    float die = r * dice.factor;
    die = die * 10.0f;
    die = die + 1.0f;
    // For the largest r below 1 the float products round up to a whole
    // 10 s (a MONK's 0.4 then gives a 5): a die never passes its top face.
    c.gold += std::min(std::floor(die), dice.factor * 10.0f);
  }
}

}  // namespace chargen
