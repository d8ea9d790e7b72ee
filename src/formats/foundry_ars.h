// A character as one actor of the ARS game system of the virtual
// tabletop, for its Import Data: the final scores with the percentile, the
// alignment's code, sex, the race as an embedded item, the class named in
// the biography (the game master adds the system's own), the gold as
// coins and every good as an embedded item. doc/foundry-ars.schema.json
// describes the file.
#pragma once

#include <string>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// silverPerGold: the world's coin rates, 10 or 20 silver to the gold.
std::string foundryArsActor(const Character& character, const Tables& tables, int silverPerGold);

}  // namespace chargen
