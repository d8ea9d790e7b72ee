// The party maker against the rules and against the dialogue: every
// choice it draws is one the rules offer at that step, and a character it
// makes is the one the dialogue makes from the same dice and replies.
#include "rules/party_maker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "create/dialogue_script.h"
#include "data/character_names.h"
#include "data/game_indexes.h"
#include "files/character_record.h"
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
  std::vector<float> given;

 private:
  SeededRandom inner_;
};

// The drawn choices, checked against the rule functions as they are
// drawn, and written down as the replies the dialogue would be given.
class WatchedChoices : public DrawnChoices {
 public:
  WatchedChoices(RandomSource& random, const std::vector<Character>& party)
      : DrawnChoices(random, party) {}

  ScoresDecision decideScores(Character& c) override {
    replies.emplace_back("");  // keep the rolled scores
    ++attempts;
    return DrawnChoices::decideScores(c);
  }
  int chooseSex() override {
    const int s = DrawnChoices::chooseSex();
    replies.emplace_back(s == sex::kFemale ? "F" : "M");
    return s;
  }
  SelectionOrder chooseSelectionOrder() override {
    order_ = DrawnChoices::chooseSelectionOrder();
    replies.emplace_back(order_ == SelectionOrder::ClassFirst ? "C" : "R");
    return order_;
  }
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
  std::string chooseName(const Character& c) override {
    std::string name = DrawnChoices::chooseName(c);
    replies.push_back(name);
    return name;
  }

  std::vector<std::string> replies;
  std::vector<std::string> faults;
  int attempts = 0;

 private:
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
  EXPECT_EQ(h.random.draws, static_cast<int>(dice.size())) << "the dialogue rolled other dice";
  return h.program.character;
}

TEST(PartyMaker, EveryChoiceIsOfferedAndTheDialogueMakesTheSameCharacter) {
  std::set<int> races;
  std::set<int> classes;
  std::set<int> orders;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    RecordedDice dice(seed);
    SeededRandom choiceSource(seed + 1000);
    std::vector<Character> party;
    for (int member = 0; member < 3; ++member) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", member " + std::to_string(member));
      dice.given.clear();
      WatchedChoices choices(choiceSource, party);
      const Character made = makePartyMember(dice, RollMethod::BestOfThree, choices);
      EXPECT_EQ(choices.faults, std::vector<std::string>{});
      EXPECT_EQ(made, dialogueCharacter(dice.given, choices.replies));
      races.insert(raceIndexOf(made.race));
      classes.insert(classIndexOf(made.characterClass));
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
  pushRolledScores(dice, {3, 3, 3, 3, 3, 3});
  pushRolledScores(dice, {12, 12, 12, 12, 12, 12});
  SeededRandom choiceSource(5);
  const std::vector<Character> nobody;
  WatchedChoices choices(choiceSource, nobody);
  const Character made = makePartyMember(dice, RollMethod::BestOfThree, choices);
  EXPECT_EQ(choices.attempts, 2);
  EXPECT_EQ(choices.faults, std::vector<std::string>{});
  EXPECT_EQ(made.abilities[ability::kWisdom], 12);
  EXPECT_GT(made.characterClass, 0);
}

TEST(PartyMaker, EachOfferedEntryHasOneFaceOfTheDie) {
  const std::vector<Character> nobody;
  CreationState state;
  state.raceUnavailable = {false, true, false, true, true, false, true, false};  // 2 5 7
  for (const auto& [face, expected] : {std::pair{1, 2}, {2, 5}, {3, 7}}) {
    ScriptedRandom random;
    random.push(faceOf(face, 3));
    DrawnChoices choices(random, nobody);
    EXPECT_EQ(choices.chooseRace(Character{}, state), expected) << face;
  }
  state.classUnavailable.fill(true);
  ScriptedRandom random;
  DrawnChoices choices(random, nobody);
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
  random.push(faceOf(3, 30));
  DrawnChoices choices(random, party);
  Character human;
  human.race = race::kHuman;
  human.sex = sex::kFemale;
  EXPECT_EQ(choices.chooseName(human), party[2].name + " 2");
}

TEST(PartyMaker, TheSameSeedMakesTheSameParty) {
  SeededRandom first(7);
  SeededRandom again(7);
  SeededRandom other(8);
  const std::vector<Character> party = makeParty(4, first);
  EXPECT_EQ(party, makeParty(4, again));
  EXPECT_NE(party, makeParty(4, other));
}

// The parties of a table of seeds, by the game's own method and with no
// rules of the table, are byte for byte those the party maker made before
// the table's rules and methods came (each digest over twelve files).
TEST(PartyMaker, TheDefaultPartyIsTodaysForEverySeedOfTheTable) {
  const std::pair<std::uint32_t, std::uint64_t> kDigests[] = {
      {1u, 0xc910c936b464b6adull},          {7u, 0x45f9e4cd3720aeceull},
      {99u, 0xacd4bc2b91b78397ull},         {2026u, 0xc38a6f708d2fd2deull},
      {4000000000u, 0x22b889644d405a0full},
  };
  for (const auto& [seed, digest] : kDigests) {
    SeededRandom random(seed);
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const Character& c : makeParty(12, random)) {
      for (const unsigned char byte : characterFileBytes(c, kTables.catalog)) {
        hash = (hash ^ byte) * 1099511628211ull;
      }
    }
    EXPECT_EQ(hash, digest) << seed;
  }
}

TableRules rulesOf(const char* alignments, const char* races, const char* classes, bool distinct) {
  TableRules rules;
  if (alignments != nullptr) {
    EXPECT_EQ(readAlignmentList(alignments, rules.alignments), std::nullopt);
  }
  if (races != nullptr) {
    EXPECT_EQ(readRaceList(races, rules.races), std::nullopt);
  }
  if (classes != nullptr) {
    EXPECT_EQ(readClassList(classes, rules.classes), std::nullopt);
  }
  rules.distinct = distinct;
  return rules;
}

// Every character of a table of seeds is lawful and inside the table's
// rules, by each method.
TEST(PartyMaker, EveryCharacterKeepsTheRulesAndTheTables) {
  const struct {
    const char* what;
    TableRules rules;
  } tables[] = {
      {"good only", rulesOf("good", nullptr, nullptr, false)},
      {"fighters and thieves", rulesOf(nullptr, nullptr, "fighter,thief", false)},
      {"dwarves and elves", rulesOf(nullptr, "dwarf,elf", nullptr, false)},
      {"lawful humans and half-elves, no two alike",
       rulesOf("lawful", "human,half-elf", "cleric,fighter,magic-user,monk", true)},
  };
  for (const auto& table : tables) {
    for (const RollMethod method : {RollMethod::BestOfThree, RollMethod::ThreeDice,
                                    RollMethod::FourDropLowest, RollMethod::BestOfSix}) {
      for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(std::string(table.what) + ", " + rollMethodName(method) + ", seed " +
                     std::to_string(seed));
        SeededRandom random(seed);
        const std::vector<Character> party = makeParty(6, random, table.rules, method);
        std::set<int> classes;
        for (const Character& c : party) {
          const int r = raceIndexOf(c.race);
          const int k = classIndexOf(c.characterClass);
          const int a = static_cast<int>(c.alignment);
          ASSERT_TRUE(table.rules.races[r] && table.rules.classes[k] && table.rules.alignments[a])
              << c.name << ": " << r << " " << k << " " << a;
          EXPECT_TRUE(raceMayTakeClass(r, k)) << c.name;
          EXPECT_TRUE(classAllowsAlignment(k, a)) << c.name;
          classes.insert(k);
        }
        // Four classes for six: each of them before any comes twice.
        if (table.rules.distinct) {
          EXPECT_EQ(classes.size(), 4u);
        }
      }
    }
  }
}

TEST(PartyMaker, DistinctGivesOneOfEachClassBeforeAnyTwice) {
  TableRules rules;
  rules.distinct = true;
  for (const std::uint32_t seed : {1u, 2u}) {
    SeededRandom random(seed);
    const std::vector<Character> party = makeParty(12, random, rules);
    std::set<int> first;
    for (std::size_t n = 0; n < 10; ++n) first.insert(classIndexOf(party[n].characterClass));
    EXPECT_EQ(first.size(), 10u) << seed;
  }
}

// Rules that no character can meet end the party, made or not, with the
// reason: at once when no class is possible, else after the rolls' limit.
TEST(PartyMaker, RulesThatCannotBeMetMakeNoParty) {
  SeededRandom random(3);
  try {
    makeParty(2, random, rulesOf("evil", nullptr, "palidin,ranger", false));
    ADD_FAILURE() << "a party of evil paladins and rangers";
  } catch (const PartyNotMade& error) {
    EXPECT_STREQ(error.what(),
                 "no class the table allows may be of a race and an alignment it allows");
  }
  // Dice that always show 1: no roll ever leaves a class.
  class Ones : public RandomSource {
   public:
    float next() override { return 0; }
  } ones;
  const std::vector<Character> nobody;
  DrawnChoices choices(ones, nobody);
  EXPECT_THROW(makePartyMember(ones, RollMethod::BestOfThree, choices), PartyNotMade);
  EXPECT_EQ(choices.rolls(), kRollLimit + 1);
}

}  // namespace
}  // namespace chargen::testing
