// The last two choices: an alignment the class allows, and the name.
#pragma once

#include <string>

#include "rules/creation_state.h"

namespace chargen {

struct Program;

// The offered alignment the player takes (index from 1).
int chooseAlignment(Program& program, const CreationState& state);
// The name typed, or "MR. E" for none.
std::string askName(Program& program);

}  // namespace chargen
