// A party member's starting kit, bought at the trading post without a
// visit: line by line in the kit's order, at list price, by the rule of
// every purchase.
#pragma once

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// Buys, for each line of the kit of the character's class, its pieces of
// the first alternative that the gold left still covers, and skips a line
// it cannot cover at all. Returns the pieces bought.
int buyStartingKit(Character& c, const Catalog& catalog);

}  // namespace chargen
