// The hand-written character files under tests/files/golden and the
// records they hold, for the tests of reading and saving.
#pragma once

#include <string>
#include <vector>

#include "data/character.h"
#include "data/tables.h"

namespace chargen::testing {

// The bytes of a golden file, e.g. "FIGHTER.HRO".
std::string goldenFile(const std::string& name);

// FIGHTER.HRO: lines 1 to 10 alone, and the whole record.
Character fighterRecord();
Character fighter();
// SHORT.HRO read over the character given: its gold and goods stay.
Character pipOver(Character before);
// Every field set and different from every other, so that two swapped
// fields show; a name with commas and quotes, a negative field, a fraction.
Character everyFieldSet();

// The number fields that the rule tables derive from the scores, in the
// record's order.
std::vector<float*> derivedFields(Character& c);

}  // namespace chargen::testing
