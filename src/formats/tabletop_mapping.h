// What the virtual tabletop files make of a character, the same for both
// game systems: the damage ranges as dice, the gold as coins, the names in
// the systems' case, which goods are worn, and the ids of embedded items.
// Goods are known by department and item number, never by their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/character.h"
#include "data/game_indexes.h"
#include "data/tables.h"

namespace chargen {

// The version of the tabletop files' own part (flags.chargen): a change of
// what it holds is a new version.
inline constexpr int kTabletopFormatVersion = 1;

// A damage range, low to high.
struct DamageRange {
  int low = 0;
  int high = 0;
  bool operator==(const DamageRange&) const = default;
};

// The range an ARMS item's number writes as low.high. The catalog's 1.10
// is held as 1.1, so the ranges its data gives as 1.10 are read as 1 to
// 10; a range whose high end would lie below its low end lost its zero the
// same way (2.1 is 2 to 10).
DamageRange smallMediumRange(int item, const CatalogItem& entry);
DamageRange largeRange(int item, const CatalogItem& entry);
DamageRange rangeOf(float held, bool heldAsOneTen);

// The one rule from a range to dice: 1dH when the low end is 1, LdH/L when
// H divides evenly by L, otherwise 1d(H-L+1)+(L-1).
std::string diceOf(DamageRange range);

// How an ARMS item is used in a fight, and whether it is slow (two-handed
// or slow to load).
enum class WeaponUse { Melee, Missile, Thrown };
struct WeaponKind {
  WeaponUse use = WeaponUse::Melee;
  bool slow = false;
};
WeaponKind weaponKind(int item);

// What an ARMOR item is worn as.
enum class ArmourKind { Body, Shield, Helmet };
ArmourKind armourKind(int item);

// The ARMOR items a character wears: the best body armour it owns (the
// lowest class, the first of equals) and its first shield; 0 for none.
struct WornArmour {
  int body = 0;
  int shield = 0;
};
WornArmour wornArmour(const Character& character, const Catalog& catalog);

// The gold in whole coins at a rate of silver to the gold (10 or 20), 10
// copper to the silver, rounded down to the copper. The gold is taken as
// the decimal the sheet shows, so .29 is 29 copper and not 28.
struct Coins {
  std::int64_t gold = 0;
  std::int64_t silver = 0;
  std::int64_t copper = 0;
};
Coins coinsOf(float gold, int silverPerGold);
// The whole copper of that split (coinsOf's total); 0 for no or negative
// gold, capped far above any purse the game fills.
std::int64_t wholeCopper(float gold, int copperPerGold);

// The alignment's code in the ARS system (lg ... ce); nothing for an index
// outside the list.
std::optional<std::string_view> arsAlignmentCode(float alignment);

// A name of the tables as the systems write theirs: without its padding,
// each word capitalised ("MAGIC USER" is "Magic User", "HALF-ELF"
// "Half-Elf").
std::string titleCase(std::string_view name);

// The name as the tabletop shows it: visible characters only, without the
// blanks at either end; the program's "MR. E" where nothing is left.
std::string tabletopName(std::string_view name);

// Text for an HTML field: the name's visible characters with &, < and >
// escaped.
std::string htmlText(std::string_view text);

// The id of an embedded item: 16 letters and digits, from the character
// (name, scores and indexes) and the item's department and number, so
// that the same character gives the same ids and no two items of one
// character share one. Department 0 holds the items that are no goods.
std::string itemId(const Character& character, int department, int item);

}  // namespace chargen
