// A character as one actor of the OSE game system of the virtual
// tabletop, for its Import Data: the whole character part with the
// system's defaults, filled with the final scores, class and alignment;
// race, sex and the strength's percentile in the biography, which has no
// field for them; the gold as coin items and every good as an embedded
// item. doc/foundry-ose.schema.json describes the file.
#pragma once

#include <string>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

// The system counts 10 silver and 100 copper to the gold.
inline constexpr int kOseSilverPerGold = 10;

std::string foundryOseActor(const Character& character, const Tables& tables);

}  // namespace chargen
