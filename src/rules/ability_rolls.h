// The six ability scores as the dice give them, by the table's way of
// rolling.
#pragma once

#include <optional>
#include <string_view>

#include "data/character.h"
#include "rules/random_source.h"

namespace chargen {

// How each score is rolled. Only the dice differ: the percentile of an 18
// strength is rolled the same way after every method.
enum class RollMethod {
  BestOfThree,     // the best of three sums of 3d6 (the game's own)
  ThreeDice,       // one sum of 3d6
  FourDropLowest,  // 4d6, the lowest die left out
  BestOfSix,       // the best of six sums of 3d6
};

// The name as --method takes it ("best-of-three", "3d6",
// "4d6-drop-lowest", "best-of-six").
const char* rollMethodName(RollMethod method);
// The method of a name in any case; nothing for another name.
std::optional<RollMethod> rollMethodNamed(std::string_view name);

// Each score by the method, strength first; then the percentile when
// strength is 18. The game's own method draws 54 or 55 fractions.
void rollAbilities(Character& c, RandomSource& random, RollMethod method = RollMethod::BestOfThree);

}  // namespace chargen
