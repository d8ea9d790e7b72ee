// A golden character file read as the export program reads it.
#pragma once

#include <string>

#include "data/character.h"
#include "data/tables.h"
#include "files/character_record.h"
#include "support/golden_characters.h"

namespace chargen::testing {

inline const Tables& loadedTables() { return kTables; }

inline Character loadedCharacter(const std::string& file, const Tables& tables) {
  Character c;
  resetOwned(c, tables.catalog);
  readCharacterRecord(goldenFile(file), c, tables.catalog);
  return c;
}

}  // namespace chargen::testing
