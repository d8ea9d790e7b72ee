#include "create/race_selection.h"

#include <limits>

#include "console/program.h"
#include "console/reply_reader.h"
#include "create/list_choice.h"
#include "create/rule_table.h"
#include "data/game_indexes.h"

namespace chargen {

namespace {

constexpr float o = -kUnbounded;  // no minimum

// By race index from 1; columns -, STR, INT, WIS, DEX, CON, CHA.
// clang-format off
constexpr std::array<float, 7> kRaceMinimums[race::kCount + 1] = {
    {o, o, o, o, o, o, o},
    {o, 8, o, o, o, 12, o},  // DWARF
    {o, o, 8, o, 7, 6, 8},   // ELF
    {o, 6, 7, o, o, 8, o},   // GNOME
    {o, o, 4, o, 6, 6, o},   // HALF-ELF
    {o, 6, 5, o, 8, 10, o},  // HALFLING
    {o, 6, o, o, o, 13, o},  // HALF-ORC
    {o, o, o, o, o, o, o},   // HUMAN
};
// clang-format on

constexpr bool Y = true;
constexpr bool N = false;

// By class index from 1, then race index from 1.
// clang-format off
constexpr bool kCombinations[cls::kCount + 1][race::kCount + 1] = {
    //   DWARF ELF GNOME H-ELF HFLNG H-ORC HUMAN
    {N,  N, N, N, N, N, N, N},
    {N,  N, N, N, Y, N, Y, Y},  // CLERIC
    {N,  N, N, N, Y, N, N, Y},  // DRUID
    {N,  Y, Y, Y, Y, Y, Y, Y},  // FIGHTER
    {N,  N, N, N, N, N, N, Y},  // PALIDIN
    {N,  N, N, N, Y, N, N, Y},  // RANGER
    {N,  N, Y, N, Y, N, N, Y},  // MAGIC USER
    {N,  N, N, Y, N, N, N, Y},  // ILLUSIONIST
    {N,  Y, Y, Y, Y, Y, Y, Y},  // THIEF
    {N,  Y, Y, Y, Y, N, Y, Y},  // ASSASSIN
    {N,  N, N, N, N, N, N, Y},  // MONK
};
// clang-format on

// With the class chosen first, a race is also withheld where its own
// adjustment would take a score below the class's minimum.
enum class Holds { ForTheClass, ForEveryOtherClass };

struct ClassFirstRule {
  int race;
  int characterClass;
  Holds holds;
  int ability;
  Condition when;
};

constexpr ClassFirstRule kClassFirstRules[] = {
    {race::kElf, cls::kFighter, Holds::ForTheClass, ability::kConstitution, exactly(7)},
    {race::kHalfOrc, cls::kAssassin, Holds::ForEveryOtherClass, ability::kCharisma, below(8)},
    // The HALFLING's strength loss of 1 against the FIGHTER's 9 and the
    // THIEF's 6, its only two classes.
    {race::kHalfling, cls::kFighter, Holds::ForTheClass, ability::kStrength, below(10)},
    {race::kHalfling, cls::kThief, Holds::ForTheClass, ability::kStrength, below(7)},
};

}  // namespace

bool raceMayTakeClass(int raceIndex, int classIndex) {
  if (raceIndex < 1 || raceIndex > race::kCount || classIndex < 1 || classIndex > cls::kCount) {
    return false;
  }
  return kCombinations[classIndex][raceIndex];
}

void askSex(Program& program) {
  Console& console = program.console;
  console.line();
  const std::string reply = console.inputText("IS THIS CHARACTER (M)ALE OR (F)EMALE ");
  const bool female = replyLetter(reply) == 'F';
  program.character.sex = static_cast<float>(female ? sex::kFemale : sex::kMale);
  console.line(female ? "FEMALE" : "MALE");
}

void askSelectionOrder(Program& program, CreationState& state) {
  Console& console = program.console;
  console.line();
  console.line("RACE AND CLASS SELECTION INTERACT");
  console.line("THEREFORE YOU MUST DECIDE WHICH IS MORE IMPORTANT TO YOU");
  console.line();
  const std::string reply = console.inputText("WHICH WOULD YOU LIKE TO CHOOSE FIRST");
  const bool classFirst = replyLetter(reply) == 'C';
  state.selectionOrder = classFirst ? SelectionOrder::ClassFirst : SelectionOrder::RaceFirst;
  console.line(classFirst ? "CLASS" : "RACE");
}

void findAvailableRaces(const Character& c, CreationState& state) {
  for (int r = 1; r <= race::kCount; ++r) {
    for (int a = 1; a <= ability::kCount; ++a) {
      if (c.abilities[a] < kRaceMinimums[r][a]) state.raceUnavailable[r] = true;
    }
  }
  if (state.selectionOrder != SelectionOrder::ClassFirst) return;
  const int chosen = classIndexOf(c.characterClass);
  for (int r = 1; r <= race::kCount; ++r) {
    if (!raceMayTakeClass(r, chosen)) state.raceUnavailable[r] = true;
  }
  for (const ClassFirstRule& rule : kClassFirstRules) {
    const bool forThisClass = (chosen == rule.characterClass) == (rule.holds == Holds::ForTheClass);
    if (forThisClass && rule.when.holds(c.abilities[rule.ability])) {
      state.raceUnavailable[rule.race] = true;
    }
  }
}

void chooseRace(Program& program, const CreationState& state) {
  static constexpr ListChoice kRaces = {
      "RACES AVAILABLE TO THIS CHARACTER ARE:", "WHICH RACE DO YOU PREFER (1-7)",
      "THAT RACE IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN", race::kHuman, AfterRefusal::Entries};
  Console& console = program.console;
  console.clearScreen();
  console.line("RACES OTHER THAT HUMAN MAY REQUIRE DOWNWARD ADJUSTMENT OF CHARACTER ABILITIES");
  console.line("DUE TO RACE MAXIMUMS OF LESS THAN 18");
  program.character.race = static_cast<float>(
      chooseFromList(console, kRaces, program.tables.names.raceNames, state.raceUnavailable));
}

}  // namespace chargen
