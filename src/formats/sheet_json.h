// Characters as one JSON document, for other tools to read: what the sheet
// shows of each, with the names of its indexes, the gold and the goods.
// doc/chargen-sheet.schema.json describes it; a change of its shape is a
// new format version.
#pragma once

#include <span>
#include <string>

#include "data/character.h"
#include "data/tables.h"
#include "formats/roster.h"

namespace chargen {

inline constexpr int kSheetFormatVersion = 3;

// Indented by two blanks, ended by a line end. Bytes of a text that are not
// UTF-8 become U+FFFD.
// A party's record adds the roster and the seed and method that made it.
std::string sheetJson(std::span<const Character> characters, const Tables& tables,
                      const PartyRecord* party = nullptr);

}  // namespace chargen
