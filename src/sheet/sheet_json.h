// The character as a JSON document, for other tools to read: every field
// of the record with the names of its indexes, the gold and the goods.
// doc/chargen-sheet.schema.json describes it; a change of its shape is a
// new format version.
#pragma once

#include <string>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

inline constexpr int kSheetFormatVersion = 1;

// Indented by two blanks, ended by a line end. Bytes of a text that are not
// UTF-8 become U+FFFD.
std::string sheetJson(const Character& character, const Tables& tables);

}  // namespace chargen
