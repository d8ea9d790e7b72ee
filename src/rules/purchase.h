// The trading post's rules for buying, one piece at the list price when
// the gold covers the whole price, and for selling one piece back.
#pragma once

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// Buys one piece of item `item` of department `department` (both from 1):
// its quantity rises by 1 and the gold falls by the price. False, with
// nothing changed, when the price is above the gold.
bool buyOnePiece(Character& c, const Catalog& catalog, int department, int item);

// Sells one piece of the item back for the offer: its quantity falls by 1
// and the gold rises by the offer, unchanged. False, with nothing changed,
// when none of it is owned.
bool sellOnePiece(Character& c, int department, int item, float offer);

}  // namespace chargen
