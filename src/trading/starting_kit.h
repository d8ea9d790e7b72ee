// A party member's starting kit, bought at the trading post without a
// visit: piece by piece in the kit's order, at list price, by the rule of
// every purchase.
#pragma once

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// Buys the kit of the character's class until a piece costs more than the
// gold left; the pieces after it are not bought. Returns the pieces bought.
int buyStartingKit(Character& c, const Catalog& catalog);

}  // namespace chargen
