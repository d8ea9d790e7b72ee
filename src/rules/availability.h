// Which races, classes and alignments a creation offers at its step: the
// flags every way of choosing reads, the dialogue's lists and the party's
// draws alike.
#pragma once

#include "data/character.h"
#include "rules/creation_state.h"

namespace chargen {

// Withholds the races whose minimum scores are not met and, when the class
// was chosen first, those the class excludes. HUMAN is always offered.
void findAvailableRaces(const Character& c, CreationState& state);

// Withholds the classes whose minimum scores are not met and, when the race
// was chosen first, those the race may not take.
void findAvailableClasses(const Character& c, CreationState& state);

// Clears the alignment flags, then withholds those the class may not have.
void findAvailableAlignments(const Character& c, CreationState& state);

}  // namespace chargen
