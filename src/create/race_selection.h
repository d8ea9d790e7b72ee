// Sex, the order of race and class, and the race: which races the scores
// (and a class chosen first) allow, and the player's choice among them.
#pragma once

#include "create/creation_state.h"
#include "data/character.h"

namespace chargen {

struct Program;

void askSex(Program& program);
void askSelectionOrder(Program& program, CreationState& state);

// Withholds the races whose minimum scores are not met and, when the class
// was chosen first, those the class excludes. HUMAN is always offered.
void findAvailableRaces(const Character& c, CreationState& state);
void chooseRace(Program& program, const CreationState& state);

}  // namespace chargen
