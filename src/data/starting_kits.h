// The starting kit of each class, as the party buys it at the trading
// post: lines of the catalog's items in the order they are bought, each
// line with its alternatives, best first.
#pragma once

#include <array>
#include <span>

namespace chargen {

struct KitChoice {
  int department = 0;  // from 1, as in the catalog; 0 ends a line's alternatives
  int item = 0;        // from 1 in its department
};

inline constexpr int kMostAlternatives = 3;

struct KitLine {
  int pieces;  // bought one at a time, all of one alternative
  std::array<KitChoice, kMostAlternatives> alternatives;
};

// The kit of a class (index from 1); empty for any other index.
std::span<const KitLine> startingKit(int classIndex);

}  // namespace chargen
