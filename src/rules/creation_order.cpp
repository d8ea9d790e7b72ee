/*
 * Takes race and class in the creation's chosen order. Each step refreshes its availability flags,
 * asks the chooser, stores the answer and then adjusts the scores, so the second step judges
 * scores the first has already changed.
 */
#include "rules/creation_order.h"

#include "rules/availability.h"
#include "rules/racial_adjustments.h"

namespace chargen {

namespace {

bool takeRace(Character& c, CreationState& state, RandomSource& random,
              RaceAndClassChoices& choices) {
  findAvailableRaces(c, state);
  const int chosen = choices.chooseRace(c, state);
  // Zero means nothing was chosen: the character is left as it was, though the flags are already
  // updated.
  if (chosen == 0) return false;
  c.race = static_cast<float>(chosen);
  applyRacialAdjustments(c, random);
  return true;
}

bool takeClass(Character& c, CreationState& state, RaceAndClassChoices& choices) {
  findAvailableClasses(c, state);
  const int chosen = choices.chooseClass(c, state);
  if (chosen == 0) return false;
  c.characterClass = static_cast<float>(chosen);
  applyClassStrengthLimit(c);
  return true;
}

}  // namespace

bool takeRaceAndClass(Character& c, CreationState& state, RandomSource& random,
                      RaceAndClassChoices& choices) {
  if (state.selectionOrder == SelectionOrder::RaceFirst) {
    return takeRace(c, state, random, choices) && takeClass(c, state, choices);
  }
  // Stops at the first refusal; if the race is refused, the class and its strength limit remain on
  // the character.
  if (!takeClass(c, state, choices) || !takeRace(c, state, random, choices)) return false;
  // The race may have brought an 18 strength with a percentile.
  applyClassStrengthLimit(c);
  return true;
}

}  // namespace chargen
