/*
 * Rolls the ability scores by a chosen method and maps methods to and from their names. Each score
 * goes through rollScore, which picks the dice routine; name lookup compares against
 * rollMethodName, so the spellings live in one place. The dice come from the caller's RandomSource
 * in a fixed order.
 */
#include "rules/ability_rolls.h"

#include <algorithm>
#include <cctype>

#include "data/game_indexes.h"

namespace chargen {

namespace {

// The list that name lookup searches: a method left out here could not be found by name.
constexpr RollMethod kMethods[] = {RollMethod::BestOfThree, RollMethod::ThreeDice,
                                   RollMethod::FourDropLowest, RollMethod::BestOfSix};

// The best of `sums` sums of three dice, the dice in order.
int bestOfSums(RandomSource& random, int sums) {
  int best = 0;
  for (int s = 0; s < sums; ++s) {
    int sum = 0;
    for (int d = 0; d < 3; ++d) sum += random.rollDie(6);
    best = std::max(best, sum);
  }
  return best;
}

int fourDropLowest(RandomSource& random) {
  int sum = 0;
  // Starts at the highest face, so no die can exceed it: 3, 5, 2, 6 sum to 16, and dropping the 2
  // gives 14.
  int lowest = 6;
  for (int d = 0; d < 4; ++d) {
    const int die = random.rollDie(6);
    sum += die;
    lowest = std::min(lowest, die);
  }
  return sum - lowest;
}

int rollScore(RandomSource& random, RollMethod method) {
  switch (method) {
    case RollMethod::ThreeDice: return bestOfSums(random, 1);
    case RollMethod::FourDropLowest: return fourDropLowest(random);
    case RollMethod::BestOfSix: return bestOfSums(random, 6);
    case RollMethod::BestOfThree: break;
  }
  return bestOfSums(random, 3);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  // The unsigned char parameters matter: tolower is undefined for the negative values a plain char
  // may hold.
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

const char* rollMethodName(RollMethod method) {
  switch (method) {
    case RollMethod::ThreeDice: return "3d6";
    case RollMethod::FourDropLowest: return "4d6-drop-lowest";
    case RollMethod::BestOfSix: return "best-of-six";
    case RollMethod::BestOfThree: break;
  }
  return "best-of-three";
}

std::optional<RollMethod> rollMethodNamed(std::string_view name) {
  for (const RollMethod method : kMethods) {
    if (sameIgnoringCase(name, rollMethodName(method))) return method;
  }
  return std::nullopt;
}

void rollAbilities(Character& c, RandomSource& random, RollMethod method) {
  for (int a = 1; a <= ability::kCount; ++a) {
    c.abilities[a] = static_cast<float>(rollScore(random, method));
  }
  // Reset first, so rolling again without an 18 leaves no old percentile behind.
  c.exceptionalStrength = 0;
  if (c.abilities[ability::kStrength] == 18.0f) {
    c.exceptionalStrength = static_cast<float>(random.rollDie(100));
  }
}

}  // namespace chargen
