// Which races and classes a character may take: the minimum scores of
// each, the table of race and class combinations, and the race's own
// adjustments that rule a race out when the class is chosen first.
#pragma once

#include "data/character.h"

namespace chargen {

// True when every score is at least the race's minimum (race index from 1).
bool meetsRaceMinimums(const Character& c, int raceIndex);

// True when every score is at least the class's minimum (class index from 1).
bool meetsClassMinimums(const Character& c, int classIndex);

// The table of race and class combinations, read in both orders; false for
// an index outside either list.
bool raceMayTakeClass(int raceIndex, int classIndex);

// With the class chosen first, true when the race's adjustment would take a
// score of this character below what the chosen class needs.
bool adjustmentRulesOutRace(const Character& c, int raceIndex, int chosenClass);

}  // namespace chargen
