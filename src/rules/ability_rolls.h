// The six ability scores as the dice give them.
#pragma once

#include "data/character.h"
#include "rules/random_source.h"

namespace chargen {

// Each score the best of three sums of three dice, strength first; then
// the percentile when strength is 18. Draws 54 or 55 fractions.
void rollAbilities(Character& c, RandomSource& random);

}  // namespace chargen
