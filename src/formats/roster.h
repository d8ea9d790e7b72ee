// The roster that opens a party's sheet: one line a character with its
// name, sex, race, class, alignment, six scores and gold (and its goods
// when the party bought kits), under a heading that names the seed and
// the method that made the party. The text, Markdown and PDF sheets show
// these lines; the JSON holds the same as data.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// How a party was made, for its sheet to say.
struct PartyRecord {
  std::uint32_t seed = 0;
  std::string method;  // as --method names it
  bool kit = false;    // each bought its class's starting kit
};

// The heading, the columns' heads and a line for each character, without
// line ends, each at most 80 columns for names of up to 12 characters.
std::vector<std::string> rosterLines(std::span<const Character> characters, const Tables& tables,
                                     const PartyRecord& record);

// The pieces a character owns, all items together.
float goodsCount(const Character& character, const Catalog& catalog);

// The short form of an alignment's name: the first letter of each word
// ("LG", "N", "CE").
std::string alignmentInitials(std::string_view name);

// The goods of a kitted character after its text sheet: a heading and a
// line for each item, without line ends.
std::vector<std::string> goodsLines(const Character& character, const Catalog& catalog);

}  // namespace chargen
