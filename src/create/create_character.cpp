#include "create/create_character.h"

#include "console/program.h"
#include "create/ability_scores.h"
#include "create/alignment_and_name.h"
#include "create/class_selection.h"
#include "create/race_selection.h"
#include "rules/ability_rolls.h"
#include "rules/availability.h"
#include "rules/creation_order.h"
#include "rules/creation_state.h"
#include "rules/derived_values.h"
#include "sheet/character_sheet.h"

namespace chargen {

namespace {

// Race and class asked of the player, in the order the rules take them.
class AskedRaceAndClass : public RaceAndClassChoices {
 public:
  explicit AskedRaceAndClass(Program& program) : program_(program) {}
  int chooseRace(const Character& /*c*/, const CreationState& state) override {
    return chargen::chooseRace(program_, state);
  }
  int chooseClass(const Character& /*c*/, const CreationState& state) override {
    return chargen::chooseClass(program_, state);
  }

 private:
  Program& program_;
};

}  // namespace

void createCharacter(Program& program) {
  Character& c = program.character;
  CreationState state;
  AskedRaceAndClass asked(program);
  // The character before is replaced from the first roll on; the new one
  // is work to keep once it is whole.
  program.unsavedChanges = false;
  program.characterFile.reset();
  for (;;) {
    // Every new roll renews the flags, the inventory and all the scores.
    state = CreationState{};
    resetOwned(c, kTables.catalog);
    rollAbilities(c, program.random);
    showAbilities(program.console, c, kTables.names);
    if (askTryAgain(program.console, c) == ScoresDecision::RollAgain) continue;
    askSex(program);
    askSelectionOrder(program, state);
    if (takeRaceAndClass(c, state, program.random, asked)) break;
  }
  findAvailableAlignments(c, state);
  chooseAlignment(program, state);
  askName(program);
  deriveCharacterValues(c, program.random);
  program.unsavedChanges = true;
  showCharacterSheet(program);
}

}  // namespace chargen
