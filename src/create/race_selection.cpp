/*
 * Asks for sex, for the order of race and class, and for the race. The first two look at one
 * letter of the reply and take a default for the rest, so neither repeats; the race goes through
 * the shared list dialogue, which repeats until an offered entry is given.
 */
#include "create/race_selection.h"

#include "console/program.h"
#include "console/reply_reader.h"
#include "create/list_choice.h"
#include "data/game_indexes.h"

namespace chargen {

int askSex(Program& program) {
  Console& console = program.console;
  console.line();
  const std::string reply = console.inputText("IS THIS CHARACTER (M)ALE OR (F)EMALE ");
  // Only F gives female; any other letter counts as male and is echoed so.
  const bool female = replyLetter(reply) == 'F';
  console.line(female ? "FEMALE" : "MALE");
  return female ? sex::kFemale : sex::kMale;
}

SelectionOrder askSelectionOrder(Program& program) {
  Console& console = program.console;
  console.line();
  console.line("RACE AND CLASS SELECTION INTERACT");
  console.line("THEREFORE YOU MUST DECIDE WHICH IS MORE IMPORTANT TO YOU");
  console.line();
  const std::string reply = console.inputText("WHICH WOULD YOU LIKE TO CHOOSE FIRST");
  // Race first is the default, and only C changes it.
  const bool classFirst = replyLetter(reply) == 'C';
  console.line(classFirst ? "CLASS" : "RACE");
  return classFirst ? SelectionOrder::ClassFirst : SelectionOrder::RaceFirst;
}

int chooseRace(Program& program, const CreationState& state) {
  static constexpr ListChoice kRaces = {
      "RACES AVAILABLE TO THIS CHARACTER ARE:", "WHICH RACE DO YOU PREFER (1-7)",
      "THAT RACE IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN", race::kHuman, AfterRefusal::Entries};
  Console& console = program.console;
  // Clearing comes before the notice so that the notice stays above the list.
  console.clearScreen();
  console.line("RACES OTHER THAT HUMAN MAY REQUIRE DOWNWARD ADJUSTMENT OF CHARACTER ABILITIES");
  console.line("DUE TO RACE MAXIMUMS OF LESS THAN 18");
  return chooseFromList(console, kRaces, kTables.names.raceNames, state.raceUnavailable);
}

}  // namespace chargen
