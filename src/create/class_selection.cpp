#include "create/class_selection.h"

#include "console/program.h"
#include "create/list_choice.h"
#include "create/race_selection.h"
#include "create/racial_adjustments.h"
#include "create/rule_table.h"

namespace chargen {

namespace {

constexpr float o = -kUnbounded;  // no minimum

// By class index from 1; columns -, STR, INT, WIS, DEX, CON, CHA.
// clang-format off
constexpr std::array<float, 7> kClassMinimums[cls::kCount + 1] = {
    {o, o, o, o, o, o, o},
    {o, 6, 5, 9, o, 6, 6},       // CLERIC
    {o, 6, 5, 12, 6, 6, 15},     // DRUID
    {o, 9, o, 6, 6, 7, 6},       // FIGHTER
    {o, 12, 9, 13, 6, 9, 17},    // PALIDIN
    {o, 13, 13, 14, 6, 14, 6},   // RANGER
    {o, o, 9, 6, 6, 6, 6},       // MAGIC USER
    {o, 6, 15, 6, 16, o, 6},     // ILLUSIONIST
    {o, 6, 5, o, 9, 6, 6},       // THIEF
    {o, 12, 11, 6, 12, 6, o},    // ASSASSIN
    {o, 6, 5, 15, 15, 11, 6},    // MONK
};
// clang-format on

constexpr int kNoClassPause = 2000;

}  // namespace

void findAvailableClasses(const Character& c, CreationState& state) {
  for (int k = 1; k <= cls::kCount; ++k) {
    for (int a = 1; a <= ability::kCount; ++a) {
      if (c.abilities[a] < kClassMinimums[k][a]) state.classUnavailable[k] = true;
    }
  }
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
      chooseFromList(console, kClasses, program.tables.names.classNames, state.classUnavailable);
  if (chosen == 0) {
    // Every entry would be refused for ever: start over with new scores.
    console.line("NO CLASS IS AVAILABLE TO THIS CHARACTER.");
    console.line("THE ABILITIES WILL BE ROLLED AGAIN.");
    console.pause(kNoClassPause);
    return false;
  }
  program.character.characterClass = static_cast<float>(chosen);
  applyClassStrengthLimit(program.character);
  return true;
}

}  // namespace chargen
