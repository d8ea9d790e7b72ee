// A party made without a question: each character created by the one
// creation sequence, with every choice drawn evenly among those the rules
// offer where the dialogue asks the player, and narrowed by the table's
// own rules.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/character.h"
#include "rules/ability_rolls.h"
#include "rules/creation_sequence.h"
#include "rules/random_source.h"
#include "rules/table_rules.h"

namespace chargen {

// The most rolls of the scores one character is given to meet the table's
// rules: far more than any rules that can be met need.
inline constexpr int kRollLimit = 100000;

// The choices a party member's creation draws, each evenly among the
// offered ones that the table allows, by a die of the random source (so a
// seed gives the same party with every compiler). A test may watch or
// replace a choice.
class DrawnChoices : public CreationChoices {
 public:
  // The party is the one being made, which the choices look at as it
  // grows; it must outlive them.
  DrawnChoices(RandomSource& random, const std::vector<Character>& party, TableRules rules = {});
  DrawnChoices(RandomSource& random, std::vector<Character>&& party,
               TableRules rules = {}) = delete;
  // Keeps every roll, up to kRollLimit of them.
  ScoresDecision decideScores(Character& c) override;
  int chooseSex() override;
  SelectionOrder chooseSelectionOrder() override;
  int chooseRace(const Character& c, const CreationState& state) override;
  // With `distinct`, a class no one in the party has yet while one that
  // the table makes possible is left.
  int chooseClass(const Character& c, const CreationState& state) override;
  int chooseAlignment(const Character& c, const CreationState& state) override;
  // A name of the race and sex that the party does not hold yet; when
  // every one is taken, one of them followed by the first number that
  // makes it new.
  std::string chooseName(const Character& c) override;

  int rolls() const { return rolls_; }

 protected:
  RandomSource& random_;
  const std::vector<Character>& party_;
  TableRules rules_;
  int rolls_ = 0;
};

// The table's rules cannot be met; what() says why.
class PartyNotMade : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One character as the creation dialogue would make it from the choices:
// the scores rolled by the method (and rolled again while no class, race
// or alignment is left), a name new to the party, the derived values and
// the starting gold. Nothing is owned. PartyNotMade when the choices gave
// up.
Character makePartyMember(RandomSource& dice, RollMethod method, DrawnChoices& choices);

// `count` characters under the table's rules, dice and choices from the
// one random source. PartyNotMade, having made none, when the rules allow
// no class at all or a character is not met in kRollLimit rolls.
std::vector<Character> makeParty(int count, RandomSource& random, const TableRules& rules = {},
                                 RollMethod method = RollMethod::BestOfThree);

}  // namespace chargen
