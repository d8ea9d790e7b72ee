// The character file's content: 177 lines of text items (the name, the
// scores and derived values on lines 1 to 10, the gold, one line per owned
// quantity, the closing 3) and the reading of it back, item for item.
#pragma once

#include <string>
#include <string_view>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// The file's bytes for the character, end-of-data byte included.
std::string characterFileBytes(const Character& character, const Catalog& catalog);

// Reads the bytes into the character. A file that ends after line 10 (the
// short file) leaves the gold and the owned quantities as they were. Any
// other early end raises input past end, part-way through the record: read
// into a copy when the record must stay whole.
void readCharacterRecord(std::string_view bytes, Character& character, const Catalog& catalog);

}  // namespace chargen
