// The rule values derived from the final scores, class and race, computed
// once when a character is created and kept in the record. Each function
// changes only the fields its table assigns; the others keep what the
// earlier character left there.
#pragma once

#include "data/character.h"
#include "rules/random_source.h"

namespace chargen {

// The whole step, in its fixed order, ending with the starting gold.
void deriveCharacterValues(Character& c, RandomSource& random);

void deriveStrengthValues(Character& c);  // the MONK rule included
void deriveIntelligenceValues(Character& c);
void deriveWisdomValues(Character& c);
void deriveDexterityValues(Character& c);
void applyRacialThiefAdjustments(Character& c);
void deriveConstitutionValues(Character& c);
void deriveCharismaValues(Character& c);

}  // namespace chargen
