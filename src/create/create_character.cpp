#include "create/create_character.h"

#include "console/program.h"
#include "create/ability_scores.h"
#include "create/alignment_and_name.h"
#include "create/class_selection.h"
#include "create/race_selection.h"
#include "rules/creation_sequence.h"
#include "sheet/character_sheet.h"

namespace chargen {

namespace {

// Every choice of the creation asked of the player, on the one screen.
class AskedChoices : public CreationChoices {
 public:
  explicit AskedChoices(Program& program) : program_(program) {}
  ScoresDecision decideScores(Character& c) override {
    showAbilities(program_.console, c, kTables.names);
    return askTryAgain(program_.console, c);
  }
  int chooseSex() override { return askSex(program_); }
  SelectionOrder chooseSelectionOrder() override { return askSelectionOrder(program_); }
  int chooseRace(const Character& /*c*/, const CreationState& state) override {
    return chargen::chooseRace(program_, state);
  }
  int chooseClass(const Character& /*c*/, const CreationState& state) override {
    return chargen::chooseClass(program_, state);
  }
  int chooseAlignment(const Character& /*c*/, const CreationState& state) override {
    return chargen::chooseAlignment(program_, state);
  }
  std::string chooseName(const Character& /*c*/) override { return askName(program_); }

 private:
  Program& program_;
};

}  // namespace

void createCharacter(Program& program) {
  AskedChoices asked(program);
  // The character before is replaced from the first roll on; the new one
  // is work to keep once it is whole.
  program.unsavedChanges = false;
  program.characterFile.reset();
  // The player never gives up: the dialogue ends with a character.
  createByRules(program.character, program.random, program.rollMethod, asked);
  program.unsavedChanges = true;
  showCharacterSheet(program);
}

}  // namespace chargen
