/*
 * Runs the table steps on one character, intelligence and thief skills only for the classes
 * concerned, and rolls the gold last.
 */
#include "rules/derived_values.h"

#include "data/game_indexes.h"
#include "rules/starting_gold.h"

namespace chargen {

void deriveCharacterValues(Character& c, RandomSource& random) {
  deriveStrengthValues(c);
  if (isMagicClass(c.characterClass)) deriveIntelligenceValues(c);
  deriveWisdomValues(c);
  if (isThiefClass(c.characterClass)) {
    deriveDexterityValues(c);
    // Adds to skills the line above has just set.
    applyRacialThiefAdjustments(c);
  }
  deriveConstitutionValues(c);
  deriveCharismaValues(c);
  rollStartingGold(c, random);
}

}  // namespace chargen
