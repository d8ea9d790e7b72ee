// Sex, the order of race and class, and the player's choice among the
// races the rules offer.
#pragma once

#include "rules/creation_state.h"

namespace chargen {

struct Program;

void askSex(Program& program);
void askSelectionOrder(Program& program, CreationState& state);

// Shows the offered races under the notice and asks until an offered one
// is given; returns its index.
int chooseRace(Program& program, const CreationState& state);

}  // namespace chargen
