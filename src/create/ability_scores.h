// The six ability scores shown or typed in, and the choice to keep them,
// roll again or type them.
#pragma once

#include "console/console.h"
#include "data/character.h"
#include "data/tables.h"
#include "rules/creation_sequence.h"

namespace chargen {

void showAbilities(Console& console, const Character& c, const NameTables& names);

// Seven numeric prompts; nothing typed is checked or refused.
void typeInAbilities(Console& console, Character& c);

// Asks whether to try again; typing the scores in counts as keeping them.
ScoresDecision askTryAgain(Console& console, Character& c);

}  // namespace chargen
