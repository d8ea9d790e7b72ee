#include "data/starting_kits.h"

#include "data/game_indexes.h"

namespace chargen {

namespace {

// Department numbers of the catalog.
constexpr int kArmor = 1;
constexpr int kArms = 2;
constexpr int kClothing = 3;
constexpr int kMisc = 6;
constexpr int kProvisions = 7;
constexpr int kReligious = 8;

// Every kit ends with what any traveller carries: a pack, a week's food
// and light. The classes that wear no armour get a robe.
constexpr KitItem kBackpack = {kMisc, 1, 1};
constexpr KitItem kRations = {kProvisions, 8, 1};
constexpr KitItem kTorches = {kMisc, 29, 3};

constexpr KitItem kCleric[] = {
    {kArms, 32, 1},      // MACE,horseman's
    {kArmor, 8, 1},      // RING
    {kReligious, 5, 1},  // SYMBOL,(UN)HOLY,wooden
    kBackpack,          kRations, kTorches,
};
constexpr KitItem kDruid[] = {
    {kArms, 41, 1},   // SCIMITAR
    {kArmor, 5, 1},   // LEATHER
    {kArmor, 12, 1},  // SHIELD,small,wooden
    kBackpack,       kRations, kTorches,
};
constexpr KitItem kFighter[] = {
    {kArms, 48, 1},   // SWORD,long & scabbard
    {kArmor, 2, 1},   // CHAIN
    {kArmor, 11, 1},  // SHIELD,small
    kBackpack,       kRations, kTorches,
};
constexpr KitItem kPaladin[] = {
    {kArms, 47, 1},   // SWORD,broad,&scabbard
    {kArmor, 2, 1},   // CHAIN
    {kArmor, 10, 1},  // SHIELD,large
    kBackpack,       kRations, kTorches,
};
constexpr KitItem kRanger[] = {
    {kArms, 48, 1},   // SWORD,long & scabbard
    {kArms, 12, 1},   // BOW,short
    {kArms, 2, 1},    // ARROW,normal,dozen
    {kArmor, 14, 1},  // STUDDED LEATHER
    kBackpack,       kRations, kTorches,
};
constexpr KitItem kMagicUser[] = {
    {kArms, 15, 1},      // DAGGER and scabbard
    {kClothing, 11, 1},  // ROBE
    kBackpack,          kRations, kTorches,
};
constexpr KitItem kThief[] = {
    {kArms, 49, 1},                                      // SWORD,short & scabbard
    {kArmor, 5, 1},                                      // LEATHER
    kBackpack,      kRations, kTorches, {kMisc, 27, 1},  // THIEVES' picks & tools
};
constexpr KitItem kAssassin[] = {
    {kArms, 49, 1},  // SWORD,short & scabbard
    {kArmor, 5, 1},  // LEATHER
    kBackpack,      kRations, kTorches,
};
constexpr KitItem kMonk[] = {
    {kArms, 44, 1},      // SPEAR
    {kClothing, 11, 1},  // ROBE
    kBackpack,          kRations, kTorches,
};

}  // namespace

// A switch rather than a table of spans, which would hold addresses the
// loader fixes up at every start.
std::span<const KitItem> startingKit(int classIndex) {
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
