// The starting kit of each class, as the party buys it at the trading
// post: the catalog's items in the order they are bought.
#pragma once

#include <span>

namespace chargen {

struct KitItem {
  int department;  // from 1, as in the catalog
  int item;        // from 1 in its department
  int pieces;      // bought one at a time
};

// The kit of a class (index from 1); empty for any other index.
std::span<const KitItem> startingKit(int classIndex);

}  // namespace chargen
