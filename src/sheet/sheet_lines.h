// The character sheet's content as output statements, written once for
// both the screen and the printer: the identity block of the first page
// and the adjustment block of the second.
#pragma once

#include "console/output.h"
#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// From the name line down to the ALIGNMENT line, each line ended.
void writeIdentityLines(Output& out, const Character& c, const NameTables& names);

// From the HIT PROBILITY line down to the thief block (when the class has
// one), each line ended. The heading above and the savings line below are
// the caller's.
void writeAdjustmentLines(Output& out, const Character& c);

// The screen's last line, the gold, ended.
void writeSavingsLine(Output& out, const Character& c);

}  // namespace chargen
