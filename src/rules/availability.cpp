/*
 * Turns the rules on scores, race and class into the "unavailable" flags of a creation. The race
 * and class passes only raise flags, so one already raised stays raised; the alignment pass writes
 * each flag afresh.
 */
#include "rules/availability.h"

#include "data/game_indexes.h"
#include "rules/alignments.h"
#include "rules/race_and_class.h"

namespace chargen {

void findAvailableRaces(const Character& c, CreationState& state) {
  for (int r = 1; r <= race::kCount; ++r) {
    if (!meetsRaceMinimums(c, r)) state.raceUnavailable[r] = true;
  }
  // Only with the class chosen first does characterClass hold a choice to test races against.
  if (state.selectionOrder != SelectionOrder::ClassFirst) return;
  const int chosen = classIndexOf(c.characterClass);
  for (int r = 1; r <= race::kCount; ++r) {
    if (!raceMayTakeClass(r, chosen) || adjustmentRulesOutRace(c, r, chosen)) {
      state.raceUnavailable[r] = true;
    }
  }
}

void findAvailableClasses(const Character& c, CreationState& state) {
  for (int k = 1; k <= cls::kCount; ++k) {
    if (!meetsClassMinimums(c, k)) state.classUnavailable[k] = true;
  }
  if (state.selectionOrder != SelectionOrder::RaceFirst) return;
  const int chosen = raceIndexOf(c.race);
  for (int k = 1; k <= cls::kCount; ++k) {
    if (!raceMayTakeClass(chosen, k)) state.classUnavailable[k] = true;
  }
}

void findAvailableAlignments(const Character& c, CreationState& state) {
  const int chosen = classIndexOf(c.characterClass);
  for (int a = 1; a <= kAlignmentCount; ++a) {
    // For class index 2 the table allows alignment 5 alone, so the other eight are withheld.
    state.alignmentUnavailable[a] = !classAllowsAlignment(chosen, a);
  }
}

}  // namespace chargen
