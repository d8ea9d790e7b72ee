/*
 * Checks which races, classes and alignments are offered for given scores and earlier choices.
 * Each row fills a Character and a CreationState, calls one of the findAvailable functions, and
 * compares the flags it leaves in the state with a list of numbers. The flags mean "withheld", so
 * offered() lists those that are false. The selection order decides whether the choice already
 * made narrows the other: a class counts for races only when it was chosen first, and a race for
 * classes likewise.
 */
#include "rules/availability.h"

#include <gtest/gtest.h>

#include <string>

#include "data/game_indexes.h"

namespace chargen {
namespace {

using Scores = std::array<float, 7>;  // 0 unused, strength ... charisma

// The offered indexes, as "1 4 7".
template <std::size_t N>
std::string offered(const std::array<bool, N>& withheld) {
  std::string out;
  // Starts at 1 because index 0 stands for no choice. With eight flags, of which 1 and 6 are set,
  // the result is "2 3 4 5 7"; with all of 1 to 7 set it is empty.
  for (std::size_t k = 1; k < N; ++k) {
    if (!withheld[k]) out += (out.empty() ? "" : " ") + std::to_string(k);
  }
  return out;
}

struct RaceCase {
  const char* what;
  // In the order strength, intelligence, wisdom, dexterity, constitution, charisma, from index 1.
  Scores scores;
  SelectionOrder order;
  // 0 where no class has been chosen. One race-first row sets a class all the same, to show that
  // it is ignored.
  int characterClass;
  const char* races;
};

constexpr SelectionOrder kRaceFirst = SelectionOrder::RaceFirst;
constexpr SelectionOrder kClassFirst = SelectionOrder::ClassFirst;

// Neighbouring rows stand on both sides of a limit, so a minimum that moves by one fails a row:
// constitution 11 leaves out race 1, 12 lets it in, and 13 adds race 6. Fractions are not rounded
// up: strength 7.9 with constitution 12 still leaves out race 1, whose minimum is 8.
TEST(AvailableRaces, MinimumsAndTheClassChosenFirst) {
  // clang-format off
  const RaceCase cases[] = {
      {"strength 7 withholds DWARF", {0, 7, 10, 10, 10, 12, 10}, kRaceFirst, 0, "2 3 4 5 7"},
      {"strength 8, constitution 12", {0, 8, 10, 10, 10, 12, 10}, kRaceFirst, 0, "1 2 3 4 5 7"},
      {"constitution 11", {0, 8, 10, 10, 10, 11, 10}, kRaceFirst, 0, "2 3 4 5 7"},
      {"constitution 13", {0, 8, 10, 10, 10, 13, 10}, kRaceFirst, 0, "1 2 3 4 5 6 7"},
      {"intelligence 3", {0, 18, 3, 18, 18, 18, 18}, kRaceFirst, 0, "1 6 7"},
      {"all 18", {0, 18, 18, 18, 18, 18, 18}, kRaceFirst, 0, "1 2 3 4 5 6 7"},
      {"all 3", {0, 3, 3, 3, 3, 3, 3}, kRaceFirst, 0, "7"},
      {"typed fractions just below", {0, 7.9f, 7.9f, 3, 6.9f, 12, 7.9f}, kRaceFirst, 0,
       "3 4 7"},
      {"race first: no class rules", {0, 18, 18, 18, 18, 18, 18}, kRaceFirst, cls::kMonk,
       "1 2 3 4 5 6 7"},
      {"PALIDIN first", {0, 18, 18, 18, 18, 18, 18}, kClassFirst, cls::kPaladin, "7"},
      {"MONK first", {0, 18, 18, 18, 18, 18, 18}, kClassFirst, cls::kMonk, "7"},
      {"FIGHTER, constitution 7", {0, 12, 10, 10, 10, 7, 10}, kClassFirst, cls::kFighter,
       "4 7"},
      {"FIGHTER, constitution 8", {0, 12, 10, 10, 10, 8, 10}, kClassFirst, cls::kFighter,
       "2 3 4 7"},
      {"CLERIC, charisma 7", {0, 12, 10, 10, 10, 13, 7}, kClassFirst, cls::kCleric, "4 7"},
      {"CLERIC, charisma 8", {0, 12, 10, 10, 10, 13, 8}, kClassFirst, cls::kCleric, "4 6 7"},
      {"ASSASSIN, charisma 3", {0, 12, 11, 10, 12, 13, 3}, kClassFirst, cls::kAssassin,
       "1 3 4 6 7"},
      // A HALFLING's strength loss must leave the class minimum.
      {"FIGHTER, strength 9", {0, 9, 10, 10, 10, 10, 10}, kClassFirst, cls::kFighter,
       "2 3 4 7"},
      {"FIGHTER, strength 10", {0, 10, 10, 10, 10, 10, 10}, kClassFirst, cls::kFighter,
       "2 3 4 5 7"},
      {"THIEF, strength 6", {0, 6, 10, 10, 10, 10, 10}, kClassFirst, cls::kThief, "2 3 4 7"},
      {"THIEF, strength 7", {0, 7, 10, 10, 10, 10, 10}, kClassFirst, cls::kThief, "2 3 4 5 7"},
  };
  // clang-format on
  for (const RaceCase& k : cases) {
    // Character and state are new for each row, so no flag or score carries over.
    Character c;
    c.abilities = k.scores;
    c.characterClass = static_cast<float>(k.characterClass);
    CreationState state;
    // Must be set before the call, which reads it to decide whether the class counts.
    state.selectionOrder = k.order;
    findAvailableRaces(c, state);
    EXPECT_EQ(offered(state.raceUnavailable), k.races) << k.what;
  }
}

struct ClassCase {
  const char* what;
  Scores scores;
  SelectionOrder order;
  // 0 where no race has been chosen. The class-first row with all 18s names DWARF and still
  // expects all ten classes; the same scores with the race first leave "3 8 9".
  int race;
  const char* classes;
};

// The rows with a 0 score show that a class asks nothing of that ability: with charisma 0 the
// ASSASSIN, 9, is still offered. Charisma 16 and 17 stand on both sides of the limit for class 4.
// The last row meets no class's minimums and expects an empty list.
TEST(AvailableClasses, MinimumsAndTheRaceChosenFirst) {
  // clang-format off
  const ClassCase cases[] = {
      {"charisma 16", {0, 12, 9, 13, 6, 9, 16}, kClassFirst, 0, "1 2 3 6"},
      {"charisma 17", {0, 12, 9, 13, 6, 9, 17}, kClassFirst, 0, "1 2 3 4 6"},
      {"MAGIC USER needs no strength", {0, 3, 9, 6, 6, 6, 6}, kRaceFirst, race::kHuman, "6"},
      {"no charisma for ASSASSIN", {0, 12, 11, 6, 12, 6, 0}, kClassFirst, 0, "9"},
      {"no wisdom for THIEF", {0, 6, 5, 0, 9, 6, 6}, kClassFirst, 0, "8"},
      {"no dexterity for CLERIC", {0, 6, 5, 9, 0, 6, 6}, kClassFirst, 0, "1"},
      {"no intelligence for FIGHTER", {0, 9, 0, 6, 6, 7, 6}, kClassFirst, 0, "3"},
      {"no constitution for ILLUSIONIST", {0, 6, 15, 6, 16, 0, 6}, kClassFirst, 0, "7"},
      {"all 18, HALFLING", {0, 18, 18, 18, 18, 18, 18}, kRaceFirst, race::kHalfling, "3 8"},
      {"all 18, DWARF", {0, 18, 18, 18, 18, 18, 18}, kRaceFirst, race::kDwarf, "3 8 9"},
      {"all 18, HUMAN", {0, 18, 18, 18, 18, 18, 18}, kRaceFirst, race::kHuman,
       "1 2 3 4 5 6 7 8 9 10"},
      {"all 18, class first", {0, 18, 18, 18, 18, 18, 18}, kClassFirst, race::kDwarf,
       "1 2 3 4 5 6 7 8 9 10"},
      {"HALF-ORC left with charisma 4", {0, 15, 11, 10, 12, 14, 4}, kRaceFirst,
       race::kHalfOrc, "9"},
      {"nothing at all", {0, 5, 4, 5, 5, 5, 5}, kClassFirst, 0, ""},
  };
  // clang-format on
  for (const ClassCase& k : cases) {
    Character c;
    c.abilities = k.scores;
    c.race = static_cast<float>(k.race);
    CreationState state;
    // As with races, the order has to be in place before the call, or the race might be wrongly
    // counted or passed over.
    state.selectionOrder = k.order;
    findAvailableClasses(c, state);
    EXPECT_EQ(offered(state.classUnavailable), k.classes) << k.what;
  }
}

// Alignments are checked by class alone: the rows set neither scores nor a race nor a selection
// order.
TEST(AvailableAlignments, ByClassAndRenewedEachTime) {
  // clang-format off
  const std::pair<int, const char*> cases[] = {
      {cls::kCleric, "1 2 3 4 6 7 8 9"},  {cls::kDruid, "5"},
      {cls::kFighter, "1 2 3 4 6 7 8 9"}, {cls::kPaladin, "1"},
      {cls::kRanger, "1 2 3"},            {cls::kMagicUser, "1 2 3 4 6 7 8 9"},
      {cls::kIllusionist, "1 2 3 4 6 7 8 9"}, {cls::kThief, "2 4 6 7 8 9"},
      {cls::kAssassin, "7 8 9"},          {cls::kMonk, "1 4 7"},
  };
  // clang-format on
  CreationState state;  // one state for all: each class starts afresh
  // The order of the rows makes the shared state a real test. CLERIC withholds only 5 and DRUID
  // offers only 5, so the call must clear old flags as well as set new ones; if it only added to
  // them, DRUID would be left with nothing.
  for (const auto& [characterClass, alignments] : cases) {
    Character c;
    c.characterClass = static_cast<float>(characterClass);
    findAvailableAlignments(c, state);
    // The class number is printed on failure, since these rows have no description.
    EXPECT_EQ(offered(state.alignmentUnavailable), alignments) << characterClass;
  }
}

}  // namespace
}  // namespace chargen
