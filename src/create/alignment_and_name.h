// The last two choices: an alignment the class allows, and the name.
#pragma once

#include "rules/creation_state.h"

namespace chargen {

struct Program;

void chooseAlignment(Program& program, const CreationState& state);
void askName(Program& program);

}  // namespace chargen
