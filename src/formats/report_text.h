// The printer report as plain text: the bytes the printer gets, with LF
// line ends in place of CR LF. It is the sheet that the command line
// writes out, and the page every other sheet format starts from.
#pragma once

#include <string>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

std::string reportText(const Character& character, const NameTables& names);

// The screen sheet's savings line, which the paper leaves out, in the
// same text form: the formats that carry the gold show it this way.
std::string savingsText(const Character& character);

}  // namespace chargen
