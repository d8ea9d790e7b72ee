// The party maker against the rules and against the dialogue: every
// choice it draws is one the rules offer at that step, and a character it
// makes is the one the dialogue makes from the same dice and replies.
#include "create/party_maker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "create/dialogue_script.h"
#include "data/character_names.h"
#include "data/game_indexes.h"
#include "rules/alignments.h"
#include "rules/race_and_class.h"

namespace chargen::testing {
namespace {

// Seeded dice that keep every fraction they give, for the dialogue to
// roll the same ones.
class RecordedDice : public RandomSource {
 public:
  explicit RecordedDice(std::uint32_t seed) : inner_(seed) {}
  float next() override {
    given.push_back(inner_.next());
    return given.back();
  }
  // The test clears this before each member while inner_ runs on, so it holds one character's
  // rolls and not the whole party's.
  std::vector<float> given;

 private:
  SeededRandom inner_;
};

// The drawn choices, checked against the rule functions as they are
// drawn, and written down as the replies the dialogue would be given.
class WatchedChoices : public DrawnChoices {
 public:
  explicit WatchedChoices(RandomSource& random) : DrawnChoices(random) {}

  // Called once per attempt and adds two replies each time, so a character whose scores are rolled
  // again keeps the replies of every attempt.
  int sex() override {
    const int s = DrawnChoices::sex();
    replies.emplace_back("");  // keep the rolled scores
    replies.emplace_back(s == sex::kFemale ? "F" : "M");
    ++attempts;
    return s;
  }
  SelectionOrder selectionOrder() override {
    order_ = DrawnChoices::selectionOrder();
    replies.emplace_back(order_ == SelectionOrder::ClassFirst ? "C" : "R");
    return order_;
  }
  // The race minimums hold in both orders. With the class first, k is the class already taken, so
  // the race must also admit it and its adjustments must not rule it out; with the race first
  // there is no class to test against yet.
  int chooseRace(const Character& c, const CreationState& state) override {
    const int r = DrawnChoices::chooseRace(c, state);
    const int k = classIndexOf(c.characterClass);
    const bool lawful =
        meetsRaceMinimums(c, r) && (order_ == SelectionOrder::RaceFirst ||
                                    (raceMayTakeClass(r, k) && !adjustmentRulesOutRace(c, r, k)));
    if (!lawful) faults.push_back("race " + std::to_string(r));
    replies.push_back(std::to_string(r));
    return r;
  }
  int chooseClass(const Character& c, const CreationState& state) override {
    const int k = DrawnChoices::chooseClass(c, state);
    // Zero means no class was drawn. That is right only if every class is closed, so each one is
    // tried, and no reply is written because an extra one would shift all the later replies in the
    // dialogue.
    if (k == 0) {
      for (int other = 1; other <= cls::kCount; ++other) {
        if (openClass(c, other)) faults.push_back("no class drawn, yet " + std::to_string(other));
      }
      return k;  // the dialogue asks nothing
    }
    if (!openClass(c, k)) faults.push_back("class " + std::to_string(k));
    replies.push_back(std::to_string(k));
    return k;
  }
  int chooseAlignment(const Character& c, const CreationState& state) override {
    const int a = DrawnChoices::chooseAlignment(c, state);
    if (!classAllowsAlignment(classIndexOf(c.characterClass), a)) {
      faults.push_back("alignment " + std::to_string(a));
    }
    replies.push_back(std::to_string(a));
    return a;
  }
  std::string chooseName(int raceIndex, int sexIndex,
                         const std::vector<Character>& party) override {
    std::string name = DrawnChoices::chooseName(raceIndex, sexIndex, party);
    replies.push_back(name);
    return name;
  }

  std::vector<std::string> replies;
  // Collected instead of asserted here, so the test reports them under its seed and member trace.
  std::vector<std::string> faults;
  int attempts = 0;

 private:
  // The race counts only when it was chosen first; with the class first, c has no race yet for the
  // class to suit.
  bool openClass(const Character& c, int k) const {
    return meetsClassMinimums(c, k) &&
           (order_ == SelectionOrder::ClassFirst || raceMayTakeClass(raceIndexOf(c.race), k));
  }

  SelectionOrder order_ = SelectionOrder::RaceFirst;
};

// The dialogue played with the member's dice and replies.
Character dialogueCharacter(const std::vector<float>& dice,
                            const std::vector<std::string>& replies) {
  Harness h;
  for (const float r : dice) h.random.push(r);
  h.reply("1");
  for (const std::string& r : replies) h.reply(r);
  h.replies({"", "", "6"});  // the sheet's two pages, the end
  EXPECT_EQ(h.run(), Outcome::Exited);
  // Equal counts show that the dialogue neither left a fraction unused nor drew beyond the
  // recorded ones.
  EXPECT_EQ(h.random.draws, static_cast<int>(dice.size())) << "the dialogue rolled other dice";
  return h.program.character;
}

TEST(PartyMaker, EveryChoiceIsOfferedAndTheDialogueMakesTheSameCharacter) {
  std::set<int> races;
  std::set<int> classes;
  std::set<int> orders;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    RecordedDice dice(seed);
    // Choices draw from their own source, so dice.given holds only the fractions for rolls. Adding
    // 1000 keeps the seeds apart: 1 to 200 and 1001 to 1200.
    SeededRandom choiceSource(seed + 1000);
    std::vector<Character> party;
    for (int member = 0; member < 3; ++member) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", member " + std::to_string(member));
      dice.given.clear();
      WatchedChoices choices(choiceSource);
      const Character made = makePartyMember(dice, choices, party);
      EXPECT_EQ(choices.faults, std::vector<std::string>{});
      EXPECT_EQ(made, dialogueCharacter(dice.given, choices.replies));
      races.insert(raceIndexOf(made.race));
      classes.insert(classIndexOf(made.characterClass));
      // sex() writes replies 0 and 1, so index 2 is the order chosen in the first attempt.
      orders.insert(choices.replies[2] == "C" ? 2 : 1);
      party.push_back(made);
    }
  }
  // The seeds reach every race, every class and both orders.
  EXPECT_EQ(races.size(), static_cast<std::size_t>(race::kCount));
  EXPECT_EQ(classes.size(), static_cast<std::size_t>(cls::kCount));
  EXPECT_EQ(orders.size(), 2u);
}

TEST(PartyMaker, ScoresThatLeaveNoClassAreRolledAgainAsTheDialogueDoes) {
  ScriptedRandom dice;
  // Each score of 3 is dice 1, 1, 1; each 12 below is 6, 5, 1. The first set meets no class, so a
  // second attempt must use the second set.
  pushRolledScores(dice, {3, 3, 3, 3, 3, 3});
  pushRolledScores(dice, {12, 12, 12, 12, 12, 12});
  SeededRandom choiceSource(5);
  WatchedChoices choices(choiceSource);
  const Character made = makePartyMember(dice, choices, {});
  EXPECT_EQ(choices.attempts, 2);
  EXPECT_EQ(choices.faults, std::vector<std::string>{});
  EXPECT_EQ(made.abilities[ability::kWisdom], 12);
  EXPECT_GT(made.characterClass, 0);
}

TEST(PartyMaker, EachOfferedEntryHasOneFaceOfTheDie) {
  CreationState state;
  // Entry 0 is false too but stands for no race, so it must not be drawn.
  state.raceUnavailable = {false, true, false, true, true, false, true, false};  // 2 5 7
  for (const auto& [face, expected] : {std::pair{1, 2}, {2, 5}, {3, 7}}) {
    ScriptedRandom random;
    // The middle of each third: 0.5/3, 1.5/3 and 2.5/3 pick the first, second and third open race.
    random.push(faceOf(face, 3));
    DrawnChoices choices(random);
    EXPECT_EQ(choices.chooseRace(Character{}, state), expected) << face;
  }
  // With every class closed the answer is 0, and no fraction is used up on it.
  state.classUnavailable.fill(true);
  ScriptedRandom random;
  DrawnChoices choices(random);
  EXPECT_EQ(choices.chooseClass(Character{}, state), 0);
  EXPECT_EQ(random.draws, 0);
}

TEST(PartyMaker, NoTwoCharactersOfAPartyShareAName) {
  for (const std::uint32_t seed : {1u, 7u, 99u}) {
    SeededRandom random(seed);
    const std::vector<Character> party = makeParty(100, random);
    std::set<std::string> names;
    for (const Character& c : party) names.insert(c.name);
    EXPECT_EQ(names.size(), party.size()) << seed;
  }
  // With every name of the race and sex taken, one comes back numbered.
  std::vector<Character> party;
  for (const std::string_view name : characterNames(race::kHuman, sex::kFemale)) {
    party.emplace_back().name = name;
  }
  ScriptedRandom random;
  // 2.5/30 is about 0.083, which picks the third name, the one at party[2]; since it is taken, 2
  // is added to it.
  random.push(faceOf(3, 30));
  DrawnChoices choices(random);
  EXPECT_EQ(choices.chooseName(race::kHuman, sex::kFemale, party), party[2].name + " 2");
}

TEST(PartyMaker, TheSameSeedMakesTheSameParty) {
  SeededRandom first(7);
  // A second source is needed because making a party moves the source on.
  SeededRandom again(7);
  SeededRandom other(8);
  const std::vector<Character> party = makeParty(4, first);
  EXPECT_EQ(party, makeParty(4, again));
  EXPECT_NE(party, makeParty(4, other));
}

}  // namespace
}  // namespace chargen::testing
