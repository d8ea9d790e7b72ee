// The class's starting gold, rolled once when a character is created.
#pragma once

#include "data/character.h"
#include "rules/random_source.h"

namespace chargen {

// Replaces gold with the sum of the class's dice; a class outside the table
// gets no dice and so no gold.
void rollStartingGold(Character& c, RandomSource& random);

}  // namespace chargen
