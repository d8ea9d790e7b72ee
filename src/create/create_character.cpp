#include "create/create_character.h"

#include "console/program.h"
#include "create/ability_scores.h"
#include "create/alignment_and_name.h"
#include "create/class_selection.h"
#include "create/creation_state.h"
#include "create/race_selection.h"
#include "rules/derived_values.h"
#include "rules/racial_adjustments.h"
#include "sheet/character_sheet.h"

namespace chargen {

namespace {

// Race and class in the order the player chose, with the racial
// adjustments after the race. False when the scores leave no class.
bool chooseRaceAndClass(Program& program, CreationState& state) {
  Character& c = program.character;
  if (state.selectionOrder == SelectionOrder::RaceFirst) {
    findAvailableRaces(c, state);
    chooseRace(program, state);
    applyRacialAdjustments(c, program.random);
    findAvailableClasses(c, state);
    return chooseClass(program, state);
  }
  findAvailableClasses(c, state);
  if (!chooseClass(program, state)) return false;
  findAvailableRaces(c, state);
  chooseRace(program, state);
  applyRacialAdjustments(c, program.random);
  // The race may have brought an 18 strength with a percentile.
  applyClassStrengthLimit(c);
  return true;
}

}  // namespace

void createCharacter(Program& program) {
  Character& c = program.character;
  CreationState state;
  // The character before is replaced from the first roll on; the new one
  // is work to keep once it is whole.
  program.unsavedChanges = false;
  for (;;) {
    // Every new roll renews the flags, the inventory and all the scores.
    state = CreationState{};
    resetOwned(c, kTables.catalog);
    rollAbilities(c, program.random);
    showAbilities(program.console, c, kTables.names);
    if (askTryAgain(program.console, c) == ScoresDecision::RollAgain) continue;
    askSex(program);
    askSelectionOrder(program, state);
    if (chooseRaceAndClass(program, state)) break;
  }
  findAvailableAlignments(c, state);
  chooseAlignment(program, state);
  askName(program);
  deriveCharacterValues(c, program.random);
  program.unsavedChanges = true;
  showCharacterSheet(program);
}

}  // namespace chargen
