#include "rules/creation_order.h"

#include "rules/availability.h"
#include "rules/racial_adjustments.h"

namespace chargen {

namespace {

void takeRace(Character& c, CreationState& state, RandomSource& random,
              RaceAndClassChoices& choices) {
  findAvailableRaces(c, state);
  c.race = static_cast<float>(choices.chooseRace(c, state));
  applyRacialAdjustments(c, random);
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
    takeRace(c, state, random, choices);
    return takeClass(c, state, choices);
  }
  if (!takeClass(c, state, choices)) return false;
  takeRace(c, state, random, choices);
  // The race may have brought an 18 strength with a percentile.
  applyClassStrengthLimit(c);
  return true;
}

}  // namespace chargen
