// The index numbers of races, classes and sexes as the name tables hold
// them, and the groups of classes that the rules treat alike. A class
// number from a file may be anything, so the groups compare exactly.
#pragma once

#include "data/whole_number.h"

namespace chargen {

namespace race {
inline constexpr int kDwarf = 1;
inline constexpr int kElf = 2;
inline constexpr int kGnome = 3;
inline constexpr int kHalfElf = 4;
inline constexpr int kHalfling = 5;
inline constexpr int kHalfOrc = 6;
inline constexpr int kHuman = 7;
inline constexpr int kCount = 7;
}  // namespace race

namespace cls {
inline constexpr int kCleric = 1;
inline constexpr int kDruid = 2;
inline constexpr int kFighter = 3;
inline constexpr int kPaladin = 4;
inline constexpr int kRanger = 5;
inline constexpr int kMagicUser = 6;
inline constexpr int kIllusionist = 7;
inline constexpr int kThief = 8;
inline constexpr int kAssassin = 9;
inline constexpr int kMonk = 10;
inline constexpr int kCount = 10;
}  // namespace cls

namespace sex {
inline constexpr int kMale = 1;
inline constexpr int kFemale = 2;
}  // namespace sex

inline constexpr int kAlignmentCount = 9;

// The catalog's departments, as the goods are known by number.
namespace department {
inline constexpr int kArmour = 1;
inline constexpr int kArms = 2;
inline constexpr int kClothing = 3;
inline constexpr int kHerbs = 4;
inline constexpr int kLivestock = 5;
inline constexpr int kMisc = 6;
inline constexpr int kProvisions = 7;
inline constexpr int kReligiousItems = 8;
inline constexpr int kTackAndHarness = 9;
inline constexpr int kTransport = 10;
}  // namespace department

namespace ability {
inline constexpr int kStrength = 1;
inline constexpr int kIntelligence = 2;
inline constexpr int kWisdom = 3;
inline constexpr int kDexterity = 4;
inline constexpr int kConstitution = 5;
inline constexpr int kCharisma = 6;
inline constexpr int kCount = 6;
}  // namespace ability

// Exact: a number from a file that is not this whole index is another.
inline bool isIndex(float value, int index) { return value == static_cast<float>(index); }

// The race or class a record's field names, or 0 where it names none.
inline int raceIndexOf(float value) { return tableIndex(value, 1, race::kCount, IndexRule::Exact); }
inline int classIndexOf(float value) { return tableIndex(value, 1, cls::kCount, IndexRule::Exact); }

// FIGHTER, PALIDIN, RANGER: keep exceptional strength, higher hit point bonus.
inline bool isFighterClass(float c) {
  return isIndex(c, cls::kFighter) || isIndex(c, cls::kPaladin) || isIndex(c, cls::kRanger);
}
// MAGIC USER, ILLUSIONIST: the intelligence spell values.
inline bool isMagicClass(float c) {
  return isIndex(c, cls::kMagicUser) || isIndex(c, cls::kIllusionist);
}
// CLERIC, DRUID: the wisdom spell lines.
inline bool isPriestClass(float c) { return isIndex(c, cls::kCleric) || isIndex(c, cls::kDruid); }
// THIEF, ASSASSIN, MONK: dexterity values and thief skills.
inline bool isThiefClass(float c) {
  return isIndex(c, cls::kThief) || isIndex(c, cls::kAssassin) || isIndex(c, cls::kMonk);
}

}  // namespace chargen
