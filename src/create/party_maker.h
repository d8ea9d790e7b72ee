// A party made without a question: each character created by the rules of
// the dialogue, with every choice drawn evenly among those the rules
// offer where the dialogue asks the player.
#pragma once

#include <string>
#include <vector>

#include "data/character.h"
#include "rules/creation_order.h"
#include "rules/creation_state.h"
#include "rules/random_source.h"

namespace chargen {

// The choices a party member's creation draws, each evenly among the
// offered ones by a die of the random source (so a seed gives the same
// party with every compiler). A test may watch or replace a choice.
class DrawnChoices : public RaceAndClassChoices {
 public:
  explicit DrawnChoices(RandomSource& random) : random_(random) {}
  virtual int sex();
  virtual SelectionOrder selectionOrder();
  int chooseRace(const Character& c, const CreationState& state) override;
  int chooseClass(const Character& c, const CreationState& state) override;
  virtual int chooseAlignment(const Character& c, const CreationState& state);
  // A name of the race and sex that the party does not hold yet; when
  // every one is taken, one of them followed by the first number that
  // makes it new.
  virtual std::string chooseName(int raceIndex, int sexIndex, const std::vector<Character>& party);

 protected:
  RandomSource& random_;
};

// One character as the creation dialogue would make it: the scores rolled
// (and rolled again while no class is open), sex, order, race, class and
// alignment drawn, a name new to the party, the derived values and the
// starting gold. Nothing is owned.
Character makePartyMember(RandomSource& dice, DrawnChoices& choices,
                          const std::vector<Character>& party);

// `count` characters, dice and choices from the one random source.
std::vector<Character> makeParty(int count, RandomSource& random);

}  // namespace chargen
