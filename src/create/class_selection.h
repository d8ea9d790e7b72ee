// The class: which classes the scores (and a race chosen first) allow, and
// the player's choice among them.
#pragma once

#include "create/creation_state.h"
#include "data/character.h"

namespace chargen {

struct Program;

// Withholds the classes whose minimum scores are not met and, when the race
// was chosen first, those the race may not take.
void findAvailableClasses(const Character& c, CreationState& state);

// Shows the offered classes, stores the choice and applies the class's
// strength rule. When no class is offered it says so and returns false,
// having asked nothing: the caller rolls the scores again.
bool chooseClass(Program& program, const CreationState& state);

}  // namespace chargen
