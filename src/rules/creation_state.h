// The working state of one creation, by dialogue or drawn for a party:
// which races, classes and alignments are withheld, and which of race and
// class is chosen first. It lives only as long as the creation and is
// never saved or shown.
#pragma once

#include <array>

#include "data/game_indexes.h"

namespace chargen {

enum class SelectionOrder { RaceFirst = 1, ClassFirst = 2 };

struct CreationState {
  // By index from 1; true means withheld. Only ever set during a dialogue.
  std::array<bool, race::kCount + 1> raceUnavailable{};
  std::array<bool, cls::kCount + 1> classUnavailable{};
  std::array<bool, kAlignmentCount + 1> alignmentUnavailable{};
  SelectionOrder selectionOrder = SelectionOrder::RaceFirst;
};

}  // namespace chargen
