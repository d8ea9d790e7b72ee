// The order in which a creation takes race and class: the race's
// adjustments right after the race, and the class's strength rule after
// the class and again after a race chosen second. The dialogue asks the
// player at each choice, the party draws; the order is this one.
#pragma once

#include "data/character.h"
#include "rules/creation_state.h"
#include "rules/random_source.h"

namespace chargen {

class RaceAndClassChoices {
 public:
  virtual ~RaceAndClassChoices() = default;
  // An offered race (index from 1); HUMAN is always offered. The scores
  // are those before the race's adjustments. 0 when none offered will do
  // (a table's own rules may allow none of them).
  virtual int chooseRace(const Character& c, const CreationState& state) = 0;
  // An offered class (index from 1), or 0 when none is offered.
  virtual int chooseClass(const Character& c, const CreationState& state) = 0;
};

// Finds and takes race and class in the state's order, storing each in
// the record. False when the scores leave no class, or the choices take
// no race: the creation then rolls them again.
bool takeRaceAndClass(Character& c, CreationState& state, RandomSource& random,
                      RaceAndClassChoices& choices);

}  // namespace chargen
