/*
 * Buys a kit piece by piece and stops at the first one buyOnePiece refuses, so a cheaper piece
 * later in the kit is not tried.
 */
#include "trading/starting_kit.h"

#include "data/game_indexes.h"
#include "data/starting_kits.h"
#include "rules/purchase.h"

namespace chargen {

int buyStartingKit(Character& c, const Catalog& catalog) {
  int bought = 0;
  for (const KitItem& line : startingKit(classIndexOf(c.characterClass))) {
    for (int piece = 0; piece < line.pieces; ++piece) {
      if (!buyOnePiece(c, catalog, line.department, line.item)) return bought;
      ++bought;
    }
  }
  return bought;
}

}  // namespace chargen
