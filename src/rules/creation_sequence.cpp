/*
 * Runs one creation as a loop of attempts: a roll sent back, or choices that leave no race, class
 * or alignment, restarts it from cleared state, and only a completed attempt gets a name and
 * derived values.
 */
#include "rules/creation_sequence.h"

#include "data/tables.h"
#include "rules/availability.h"
#include "rules/derived_values.h"

namespace chargen {

bool createByRules(Character& c, RandomSource& random, RollMethod method,
                   CreationChoices& choices) {
  CreationState state;
  for (;;) {
    // Every new roll renews the flags, the inventory and all the scores.
    state = CreationState{};
    resetOwned(c, kTables.catalog);
    rollAbilities(c, random, method);
    const ScoresDecision decision = choices.decideScores(c);
    if (decision == ScoresDecision::GiveUp) return false;
    if (decision == ScoresDecision::RollAgain) continue;
    c.sex = static_cast<float>(choices.chooseSex());
    state.selectionOrder = choices.chooseSelectionOrder();
    if (!takeRaceAndClass(c, state, random, choices)) continue;
    findAvailableAlignments(c, state);
    const int alignment = choices.chooseAlignment(c, state);
    if (alignment == 0) continue;
    c.alignment = static_cast<float>(alignment);
    break;
  }
  // chooseName sees the finished sex, race, class and alignment but an empty name, even when `c`
  // held an earlier character.
  c.name.clear();
  c.name = choices.chooseName(c);
  deriveCharacterValues(c, random);
  return true;
}

}  // namespace chargen
