// What the chosen race does to the scores, and the class rule that takes
// exceptional strength away from the classes that may not have it.
#pragma once

#include "data/character.h"
#include "rules/random_source.h"

namespace chargen {

// Keeps the constitution and charisma from before, then changes and cuts
// the scores by race and sex. Draws once, for a HALF-ORC of strength 17.
void applyRacialAdjustments(Character& c, RandomSource& random);

// Only FIGHTER, PALIDIN and RANGER keep the percentile of an 18 strength.
void applyClassStrengthLimit(Character& c);

}  // namespace chargen
