// The class's starting gold, rolled once when a character is created.
#pragma once

#include "console/random_source.h"
#include "data/character.h"

namespace chargen {

// Replaces gold with the sum of the class's dice; a class outside the table
// gets no dice and so no gold.
void rollStartingGold(Character& c, RandomSource& random);

}  // namespace chargen
