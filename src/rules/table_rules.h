// The table's own rules for a party: the alignments, races and classes a
// character may have, and whether no two may share a class. They narrow
// only what is drawn among what the game's rules offer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_indexes.h"

namespace chargen {

struct TableRules {
  // By index from 1; true allowed. Everything is allowed at first.
  std::array<bool, kAlignmentCount + 1> alignments = allAllowed<kAlignmentCount>();
  std::array<bool, race::kCount + 1> races = allAllowed<race::kCount>();
  std::array<bool, cls::kCount + 1> classes = allAllowed<cls::kCount>();
  // No two characters of one class while another possible class is open.
  bool distinct = false;

  template <int Count>
  static constexpr std::array<bool, Count + 1> allAllowed() {
    std::array<bool, Count + 1> allowed{};
    for (int k = 1; k <= Count; ++k) allowed[k] = true;
    return allowed;
  }
};

// Reads a list of names parted by commas into the flags, in any case, a
// hyphen standing for the blank of a name ("lawful-good", "magic-user",
// "half-elf"). For alignments the words good, evil, lawful and chaotic
// each stand for every alignment whose name holds the word. Returns the
// first entry that names nothing the game knows (the empty one included);
// nothing when every entry names something.
std::optional<std::string> readAlignmentList(std::string_view list,
                                             std::array<bool, kAlignmentCount + 1>& allowed);
std::optional<std::string> readRaceList(std::string_view list,
                                        std::array<bool, race::kCount + 1>& allowed);
std::optional<std::string> readClassList(std::string_view list,
                                         std::array<bool, cls::kCount + 1>& allowed);

// Whether a character of the class can be made under the table's rules:
// the class is allowed, and so are a race that may take it and an
// alignment that it may have.
bool classPossible(const TableRules& rules, int classIndex);

}  // namespace chargen
