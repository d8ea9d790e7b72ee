// The last two choices: an alignment the class allows, and the name.
#pragma once

#include "create/creation_state.h"
#include "data/character.h"

namespace chargen {

struct Program;

// Clears the alignment flags, then withholds those the class may not have.
void findAvailableAlignments(const Character& c, CreationState& state);
void chooseAlignment(Program& program, const CreationState& state);
void askName(Program& program);

}  // namespace chargen
