// Sex, the order of race and class, and the player's choice among the
// races the rules offer.
#pragma once

#include "rules/creation_state.h"

namespace chargen {

struct Program;

// Each shows its question and echoes the answer; returns the sex (1 MALE,
// 2 FEMALE) or the order taken.
int askSex(Program& program);
SelectionOrder askSelectionOrder(Program& program);

// Shows the offered races under the notice and asks until an offered one
// is given; returns its index.
int chooseRace(Program& program, const CreationState& state);

}  // namespace chargen
