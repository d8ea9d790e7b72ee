// The player's choice among the classes the rules offer.
#pragma once

#include "rules/creation_state.h"

namespace chargen {

struct Program;

// Shows the offered classes and asks until an offered one is given;
// returns its index. When no class is offered it says so and returns 0,
// having asked nothing: the scores are then rolled again.
int chooseClass(Program& program, const CreationState& state);

}  // namespace chargen
