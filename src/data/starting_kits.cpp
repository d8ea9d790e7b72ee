#include "data/starting_kits.h"

#include "data/game_indexes.h"

namespace chargen {

namespace {

using namespace department;

// One piece of the first alternative the gold covers.
constexpr KitLine oneOf(KitChoice best, KitChoice next = {}, KitChoice last = {}) {
  return {1, {best, next, last}};
}

// The arms and armour, by what they are.
constexpr KitChoice kLongSword = {kArms, 48};       // SWORD,long & scabbard
constexpr KitChoice kShortSword = {kArms, 49};      // SWORD,short & scabbard
constexpr KitChoice kBroadSword = {kArms, 47};      // SWORD,broad,&scabbard
constexpr KitChoice kSpear = {kArms, 44};           // SPEAR
constexpr KitChoice kDagger = {kArms, 15};          // DAGGER and scabbard
constexpr KitChoice kChain = {kArmour, 2};          // CHAIN
constexpr KitChoice kScale = {kArmour, 9};          // SCALE
constexpr KitChoice kLeather = {kArmour, 5};        // LEATHER
constexpr KitChoice kPadded = {kArmour, 6};         // PADDED
constexpr KitChoice kWoodenShield = {kArmour, 12};  // SHIELD,small,wooden
constexpr KitChoice kSmallShield = {kArmour, 11};   // SHIELD,small
constexpr KitChoice kRobe = {kClothing, 11};        // ROBE

// Every kit ends with what any traveller carries: a pack, a week's food
// and light. The classes that wear no armour get a robe.
constexpr KitLine kPack = oneOf({kMisc, 1}, {kMisc, 23});             // BACKPACK, else SACK,large
constexpr KitLine kFood = oneOf({kProvisions, 8}, {kProvisions, 3});  // RATIONS, else a meal
constexpr KitLine kTorches = {3, {KitChoice{kMisc, 29}}};             // TORCH

constexpr KitLine kCleric[] = {
    oneOf({kArms, 32}, {kArms, 28}),         // MACE,horseman's, else HAMMER
    oneOf({kArmour, 8}, kLeather, kPadded),  // RING
    oneOf({kReligiousItems, 5}),             // SYMBOL,(UN)HOLY,wooden
    kPack,
    kFood,
    kTorches,
};
constexpr KitLine kDruid[] = {
    oneOf({kArms, 41}, kSpear),  // SCIMITAR
    oneOf(kLeather, kPadded),   oneOf(kWoodenShield), kPack, kFood, kTorches,
};
constexpr KitLine kFighter[] = {
    oneOf(kLongSword, kShortSword, kSpear),
    oneOf(kChain, kScale, kLeather),
    oneOf(kSmallShield, kWoodenShield),
    kPack,
    kFood,
    kTorches,
};
constexpr KitLine kPaladin[] = {
    oneOf(kBroadSword, kShortSword, kSpear),
    oneOf(kChain, kScale, kLeather),
    oneOf({kArmour, 10}, kSmallShield, kWoodenShield),  // SHIELD,large
    kPack,
    kFood,
    kTorches,
};
constexpr KitLine kRanger[] = {
    oneOf(kLongSword, kShortSword, kSpear),
    oneOf({kArms, 12}),              // BOW,short
    oneOf({kArms, 2}),               // ARROW,normal,dozen
    oneOf({kArmour, 14}, kLeather),  // STUDDED LEATHER
    kPack,
    kFood,
    kTorches,
};
constexpr KitLine kMagicUser[] = {
    oneOf(kDagger), oneOf(kRobe), kPack, kFood, kTorches,
};
constexpr KitLine kThief[] = {
    oneOf(kShortSword, kDagger), oneOf(kLeather, kPadded), kPack, kFood, kTorches,
    oneOf({kMisc, 27}),  // THIEVES' picks & tools
};
constexpr KitLine kAssassin[] = {
    oneOf(kShortSword, kDagger), oneOf(kLeather, kPadded), kPack, kFood, kTorches,
};
constexpr KitLine kMonk[] = {
    oneOf(kSpear), oneOf(kRobe), kPack, kFood, kTorches,
};

}  // namespace

// A switch rather than a table of spans, which would hold addresses the
// loader fixes up at every start.
std::span<const KitLine> startingKit(int classIndex) {
  switch (classIndex) {
    case cls::kCleric: return kCleric;
    case cls::kDruid: return kDruid;
    case cls::kFighter: return kFighter;
    case cls::kPaladin: return kPaladin;
    case cls::kRanger: return kRanger;
    case cls::kMagicUser:
    case cls::kIllusionist: return kMagicUser;
    case cls::kThief: return kThief;
    case cls::kAssassin: return kAssassin;
    case cls::kMonk: return kMonk;
    default: return {};
  }
}

}  // namespace chargen
