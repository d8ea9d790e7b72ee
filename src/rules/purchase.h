// The trading post's rule for buying: one piece at the list price, when
// the gold covers the whole price.
#pragma once

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// Buys one piece of item `item` of department `department` (both from 1):
// its quantity rises by 1 and the gold falls by the price. False, with
// nothing changed, when the price is above the gold.
bool buyOnePiece(Character& c, const Catalog& catalog, int department, int item);

}  // namespace chargen
