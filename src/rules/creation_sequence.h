// The creation of one character, its steps and their order written once:
// the owned quantities cleared, the scores rolled and kept or rolled
// again, sex, the order of race and class, race and class with the
// adjustments between, alignment, name, the derived values and the gold.
// Every choice is asked of a CreationChoices: the dialogue answers with
// the player's replies, the party with its draws and the table's rules.
#pragma once

#include <string>

#include "data/character.h"
#include "rules/ability_rolls.h"
#include "rules/creation_order.h"
#include "rules/creation_state.h"
#include "rules/random_source.h"

namespace chargen {

// What follows a roll of the scores.
enum class ScoresDecision {
  Keep,       // go on with these (typed in over them, perhaps)
  RollAgain,  // a new roll, from the cleared owned quantities on
  GiveUp,     // no more rolls: the creation ends unmade
};

class CreationChoices : public RaceAndClassChoices {
 public:
  // The scores just rolled (or the rolls so far): kept, rolled again, or
  // the end. The scores may be changed here (typed in).
  virtual ScoresDecision decideScores(Character& c) = 0;
  virtual int chooseSex() = 0;  // 1 MALE, 2 FEMALE
  virtual SelectionOrder chooseSelectionOrder() = 0;
  // An offered alignment (index from 1); 0 when none offered will do, and
  // the scores are then rolled again.
  virtual int chooseAlignment(const Character& c, const CreationState& state) = 0;
  // The name of the character whose every other choice is made.
  virtual std::string chooseName(const Character& c) = 0;
};

// Makes the character in `c` by the rules, drawing the dice from `random`
// and each score by `method`. False when the choices gave up, with `c`
// unfinished.
bool createByRules(Character& c, RandomSource& random, RollMethod method, CreationChoices& choices);

}  // namespace chargen
