/*
 * Runs the class list over the flags in the creation state and adds a message for the case where
 * no class is open.
 */
#include "create/class_selection.h"

#include "console/program.h"
#include "create/list_choice.h"
#include "data/game_indexes.h"

namespace chargen {

namespace {

constexpr int kNoClassPause = 2000;

}  // namespace

int chooseClass(Program& program, const CreationState& state) {
  static constexpr ListChoice kClasses = {
      "CLASSES AVAILABLE TO THIS CHARACTER ARE:", "WHICH CLASS DO YOU PREFER (1-10)",
      "THAT CLASS IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN", cls::kFighter,
      AfterRefusal::Entries};
  Console& console = program.console;
  const int chosen =
      chooseFromList(console, kClasses, kTables.names.classNames, state.classUnavailable);
  // Indexes start at 1, so 0 can only mean that nothing was offered.
  if (chosen == 0) {
    // Every entry would be refused for ever: start over with new scores.
    console.line("NO CLASS IS AVAILABLE TO THIS CHARACTER.");
    console.line("THE ABILITIES WILL BE ROLLED AGAIN.");
    // Gives time to read the two lines before showAbilities clears the screen for the new scores.
    console.pause(kNoClassPause);
  }
  return chosen;
}

}  // namespace chargen
