/*
 * Turns gold into the class's kit, trying each alternative on a copy of the record so that a
 * partly covered one costs nothing.
 */
#include "rules/starting_kit.h"

#include "data/game_indexes.h"
#include "data/starting_kits.h"
#include "rules/purchase.h"

namespace chargen {

namespace {

// All the line's pieces of one alternative, or none of them.
bool buyPieces(Character& c, const Catalog& catalog, const KitChoice& choice, int pieces) {
  Character trial = c;
  for (int piece = 0; piece < pieces; ++piece) {
    // With 10 gold and three pieces at 4, the third fails with 2 left, and `c` still has its 10.
    if (!buyOnePiece(trial, catalog, choice.department, choice.item)) return false;
  }
  c = std::move(trial);
  return true;
}

}  // namespace

int buyStartingKit(Character& c, const Catalog& catalog) {
  int bought = 0;
  for (const KitLine& line : startingKit(classIndexOf(c.characterClass))) {
    for (const KitChoice& choice : line.alternatives) {
      // Departments count from 1, so a 0 ends the alternatives.
      if (choice.department == 0) break;
      if (buyPieces(c, catalog, choice, line.pieces)) {
        bought += line.pieces;
        break;
      }
    }
  }
  return bought;
}

}  // namespace chargen
