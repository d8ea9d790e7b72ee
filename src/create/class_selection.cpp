/*
 * Narrows the classes by score and race, then stores the player's pick. The flags in CreationState
 * carry the result from findAvailableClasses to chooseClass, so the first must run before the
 * second. A false return sends the creation loop back to a new roll.
 */
#include "create/class_selection.h"

#include "console/program.h"
#include "create/list_choice.h"
#include "rules/race_and_class.h"
#include "rules/racial_adjustments.h"

namespace chargen {

namespace {

constexpr int kNoClassPause = 2000;

}  // namespace

void findAvailableClasses(const Character& c, CreationState& state) {
  for (int k = 1; k <= cls::kCount; ++k) {
    // Only sets flags, relying on the fresh CreationState made for each roll.
    if (!meetsClassMinimums(c, k)) state.classUnavailable[k] = true;
  }
  // With the class first, c.race may still hold the previous character's race, so it must not be
  // read.
  if (state.selectionOrder != SelectionOrder::RaceFirst) return;
  const int chosen = raceIndexOf(c.race);
  for (int k = 1; k <= cls::kCount; ++k) {
    if (!raceMayTakeClass(chosen, k)) state.classUnavailable[k] = true;
  }
}

bool chooseClass(Program& program, const CreationState& state) {
  static constexpr ListChoice kClasses = {
      "CLASSES AVAILABLE TO THIS CHARACTER ARE:", "WHICH CLASS DO YOU PREFER (1-10)",
      "THAT CLASS IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN", cls::kFighter,
      AfterRefusal::Entries};
  Console& console = program.console;
  const int chosen =
      chooseFromList(console, kClasses, kTables.names.classNames, state.classUnavailable);
  if (chosen == 0) {
    // Every entry would be refused for ever: start over with new scores.
    console.line("NO CLASS IS AVAILABLE TO THIS CHARACTER.");
    console.line("THE ABILITIES WILL BE ROLLED AGAIN.");
    // The next roll clears the screen in showAbilities, which would wipe the message at once
    // without this pause.
    console.pause(kNoClassPause);
    return false;
  }
  program.character.characterClass = static_cast<float>(chosen);
  applyClassStrengthLimit(program.character);
  return true;
}

}  // namespace chargen
