/*
 * Holds the game's fixed names and goods as compile-time tables and gives access to them by index
 * from 1. The arrays are gathered into kTables, whose catalog is checked at compile time against
 * the room a character has for quantities. Position carries the meaning throughout: the index
 * constants, the choice lists and the owned quantities all refer to a row by its number, so the
 * order of rows is part of the data. nameOf turns such a number into text, and resetOwned clears a
 * character's quantities department by department.
 */
#include "data/tables.h"

#include "data/whole_number.h"

namespace chargen {

namespace {

// Padded to one width so that the scores printed after the names line up. The order is that of the
// ability constants, strength first.
constexpr std::string_view kAbilityNames[] = {
    "STRENGTH            ", "INTELLIGENCE        ", "WISDOM              ",
    "DEXTERITY           ", "CONSTITUTION        ", "CHARISMA            ",
};
// The order must match the race constants: HUMAN stands seventh because race::kHuman is 7. The
// race list takes its length from race::kCount, so a name added here alone would not be offered.
constexpr std::string_view kRaceNames[] = {
    "DWARF", "ELF", "GNOME", "HALF-ELF", "HALFLING", "HALF-ORC", "HUMAN",
};
// The order must match the class constants, by which the rules recognise groups such as the
// fighters; swapping two names would show one class and apply the rules of another.
constexpr std::string_view kClassNames[] = {
    " CLERIC",     " DRUID",       " FIGHTER", " PALIDIN",  " RANGER",
    " MAGIC USER", " ILLUSIONIST", " THIEF",   " ASSASSIN", "MONK",
};
// The sixth place is also the default in the alignment choice, which holds that number in a
// constant of its own, so a change of order here has to be carried over there.
constexpr std::string_view kAlignmentNames[] = {
    "LAWFUL GOOD",     "NEUTRAL GOOD", "CHAOTIC GOOD", "LAWFUL NEUTRAL", "NEUTRAL",
    "CHAOTIC NEUTRAL", "LAWFUL EVIL",  "NEUTRAL EVIL", "CHAOTIC EVIL",
};
// MALE is 1 and FEMALE is 2, as askSex stores them.
constexpr std::string_view kSexNames[] = {
    "MALE",
    "FEMALE",
};

// An armour's row: its name, price and armour class.
constexpr CatalogItem armour(std::string_view name, float price, float armourClass) {
  // The values go in by position, with the armour class third; the members after it are not given.
  return {name, price, armourClass};
}

// An arm's row: its name, price, weight, and damage against small or
// medium and against large opponents.
constexpr CatalogItem arm(std::string_view name, float price, float weight, float smallMedium,
                          float large) {
  // The 0 fills the armour class place, so that the weight lands in the fourth member and the two
  // damage values after it.
  return {name, price, 0, weight, smallMedium, large};
}

// Row i is the item counted in owned[1][i], so BANDED is 1 and PLATE is 7. Inserting or moving a
// row would make quantities already held count for a different item; the same goes for every
// department below.
constexpr CatalogItem kArmour[] = {
    armour("BANDED     ", 90.0f, 4.0f),   armour("CHAIN      ", 75.0f, 5.0f),
    armour("HELMET,great", 15.0f, 10.0f), armour("HELMET,small", 10.0f, 10.0f),
    armour("LEATHER    ", 5.0f, 8.0f),    armour("PADDED      ", 4.0f, 8.0f),
    armour("PLATE       ", 400.0f, 3.0f), armour("RING        ", 30.0f, 7.0f),
    armour("SCALE        ", 45.0f, 6.0f), armour("SHIELD,large", 15.0f, 9.0f),
    armour("SHIELD,small", 10.0f, 9.0f),  armour("SHIELD,small,wooden", 1.0f, 9.0f),
    armour("SPLINTED     ", 80.0f, 4.0f), armour("STUDDED LEATHER", 15.0f, 7.0f),
};
// With 52 rows this department fills kMaxItems exactly. One more row stops the build at the check
// below until kMaxItems is raised, and raising it widens the owned array for all departments.
constexpr CatalogItem kArms[] = {
    arm("ARROW,normal,single", 0.1f, 2.0f, 1.6f, 1.6f),
    arm("ARROW,normal,dozen", 1.0f, 24.0f, 1.6f, 1.6f),
    arm("ARROW,silver,single", 1.0f, 2.0f, 1.6f, 1.6f),
    arm("AXE,battle     ", 5.0f, 75.0f, 1.8f, 1.8f),
    arm("AXE,hand or throwing", 1.0f, 50.0f, 1.6f, 1.4f),
    arm("BARDICHE     ", 7.0f, 125.0f, 2.8f, 3.12f),
    arm("BEC de corbin", 6.0f, 100.0f, 1.8f, 1.6f),
    arm("BILL-GUISARME", 6.0f, 150.0f, 2.8f, 1.1f),
    arm("BOW,composite short", 75.0f, 20.0f, 1.6f, 1.6f),
    arm("BOW,composite long", 100.0f, 25.0f, 1.6f, 1.6f),
    arm("BOW,long     ", 60.0f, 15.0f, 1.6f, 1.6f),
    arm("BOW,short     ", 15.0f, 10.0f, 1.6f, 1.6f),
    arm("CROSSBOW,heavy", 20.0f, 30.0f, 2.5f, 2.7f),
    arm("CROSSBOW,light", 12.0f, 25.0f, 1.4f, 1.4f),
    arm("DAGGER and scabbard", 2.0f, 10.0f, 1.4f, 1.3f),
    arm("DART       ", 0.25f, 5.0f, 1.3f, 1.2f),
    arm("FAUCHARD    ", 3.0f, 60.0f, 1.6f, 1.8f),
    arm("FAUCHARD--FORK", 8.0f, 80.0f, 1.8f, 1.1f),
    arm("FLAIL,footman's", 3.0f, 150.0f, 2.7f, 2.8f),
    arm("FLAIL,horseman's", 8.0f, 35.0f, 2.5f, 2.5f),
    arm("FORK,military", 4.0f, 75.0f, 1.8f, 2.8f),
    arm("GLAIVE      ", 6.0f, 75.0f, 1.6f, 1.1f),
    arm("GLAIVE-GUISARME", 10.0f, 100.0f, 2.8f, 2.12f),
    arm("GUISARME   ", 5.0f, 80.0f, 2.8f, 1.8f),
    arm("GUISARME--VOULGE", 7.0f, 150.0f, 2.8f, 2.8f),
    arm("HALBERD    ", 9.0f, 175.0f, 1.1f, 2.12f),
    arm("HAMMER,lucern", 7.0f, 150.0f, 2.8f, 1.6f),
    arm("HAMMER     ", 1.0f, 50.0f, 2.5f, 1.4f),
    arm("JAVELIN    ", 0.5f, 20.0f, 1.6f, 1.6f),
    arm("LANCE      ", 6.0f, 50.0f, 1.6f, 1.8f),
    arm("MACE,footman's", 8.0f, 100.0f, 2.7f, 1.6f),
    arm("MACE,horseman's", 4.0f, 50.0f, 1.6f, 1.4f),
    arm("MORNING STAR", 5.0f, 125.0f, 2.8f, 2.7f),
    arm("PARTISAN     ", 10.0f, 80.0f, 1.6f, 2.7f),
    arm("PICK,MILITARY,footman", 8.0f, 60.0f, 2.7f, 2.8f),
    arm("PICK,MILITARY,horseman", 5.0f, 40.0f, 2.5f, 1.4f),
    arm("PIKE,awl     ", 3.0f, 80.0f, 1.6f, 1.12f),
    arm("QUARREL(BOLT),lt,ea", 0.05f, 1.0f, 1.4f, 1.4f),
    arm("QUARREL(BOLT),hy,score", 2.0f, 2.0f, 2.5f, 2.7f),
    arm("RANSEUR   ", 4.0f, 50.0f, 2.8f, 2.8f),
    arm("SCIMITAR   ", 15.0f, 40.0f, 1.8f, 1.8f),
    arm("SLING & BULLETS,dozen", 0.75f, 28.0f, 2.5f, 2.7f),
    arm("SLING & BULLETS,score", 0.5f, 44.0f, 2.5f, 2.7f),
    arm("SPEAR      ", 1.0f, 50.0f, 1.6f, 1.8f),
    arm("SPETUM     ", 3.0f, 50.0f, 2.7f, 2.12f),
    arm("SWORD,Bastard&scabbard", 25.0f, 100.0f, 2.8f, 2.1f),
    arm("SWORD,broad,&scabbard", 10.0f, 75.0f, 2.8f, 2.7f),
    arm("SWORD,long & scabbard", 15.0f, 60.0f, 1.8f, 1.12f),
    arm("SWORD,short & scabbard", 8.0f, 35.0f, 1.6f, 1.8f),
    arm("SWORD,two-handed", 30.0f, 250.0f, 1.1f, 3.18f),
    arm("TRIDENT     ", 4.0f, 50.0f, 2.7f, 3.12f),
    arm("VOULGE     ", 2.0f, 125.0f, 2.8f, 2.8f),
};
// From here on a row gives only a name and a price; the members for armour class, weight and
// damage are not given.
constexpr CatalogItem kClothing[] = {
    {"BELT         ", 0.15f}, {"BOOTS,high,hard", 2.0f}, {"BOOTS,high,soft", 1.0f},
    {"BOOTS,low,hard", 1.0f}, {"BOOTS,low,soft", 0.4f},  {"CAP          ", 0.05f},
    {"CLOAK        ", 0.25f}, {"GIRDLE,broad", 2.0f},    {"GIRDLE,normal", 0.5f},
    {"HAT       ", 0.35f},    {"ROBE      ", 0.3f},
};
constexpr CatalogItem kHerbs[] = {
    {"BELLADONA,sprig", 0.2f},
    {"GARLIC,bud    ", 0.0125f},
    {"WOLVESBANE,sprig", 0.5f},
};
constexpr CatalogItem kLivestock[] = {
    {"CHICKEN    ", 0.015f},        {"COW        ", 10.0f},      {"DOG,guard   ", 25.0f},
    {"DOG,hunting", 17.0f},         {"DONKEY     ", 8.0f},       {"GOAT         ", 1.0f},
    {"HAWK,large   ", 40.0f},       {"HAWK,small   ", 18.0f},    {"HORSE,draft", 30.0f},
    {"HORSE,heavy war", 300.0f},    {"HORSE,light war", 150.0f}, {"HORSE,medium war", 225.0f},
    {"HORSE,riding(light)", 25.0f}, {"MULE         ", 20.0f},    {"OX        ", 15.0f},
    {"PIGEON    ", 0.01f},          {"PIGLET     ", 1.0f},       {"PIG       ", 3.0f},
    {"PONY      ", 15.0f},          {"SHEEP     ", 2.0f},        {"SONGBIRD", 0.02f},
};
// The cheapest rows cost 0.0049, which two decimals would show as 0.00, yet ten of them come to
// 0.049. Most such fractions have no exact float form, so totals built from them should not be
// compared for equality.
constexpr CatalogItem kMisc[] = {
    {"BACKPACK,leather", 2.0f},
    {"BOX,iron,large", 28.0f},
    {"BOX,iron,small", 9.0f},
    {"CANDLE,tallow", 0.01f},
    {"CANDLE,wax   ", 0.05f},
    {"CASE,bone,map or scroll", 5.0f},
    {"CASE,leather,map/scroll", 0.75f},
    {"CHEST,wooden,large", 0.851f},
    {"CHEST,wooden,small", 0.4f},
    {"LANTERN,bullseye", 12.0f},
    {"LANTERN,hooded", 7.0f},
    {"MIRROR,large,metal", 10.0f},
    {"MIRROR,small,silver", 20.0f},
    {"OIL,flask of", 1.0f},
    {"POLE,10'     ", 0.015f},
    {"POUCH,belt,large", 1.0f},
    {"POUCH,belt,small", 0.75f},
    {"QUIVER,12 arrows cap.", 0.4f},
    {"QUIVER,1 sc.arrows cap.", 0.6f},
    {"QUIVER,1 sc. bolts cap.", 0.75f},
    {"QUIVER,2 sc. bolts cap.", 1.0f},
    {"ROPE,50'      ", 0.2f},
    {"SACK,large   ", 0.08f},
    {"SACK,small    ", 0.05f},
    {"SKIN(for water or wine)", 0.75f},
    {"SPIKE,iron,large", 0.0049f},
    {"THIEVES' picks & tools", 30.0f},
    {"TINDER BOX,wFLINT&STEEL", 1.0f},
    {"TORCH     ", 0.0049f},
};
// Several names carry the amount sold, so a quantity counts those portions: 2 of "RATIONS,iron,1
// week" is two weeks of food.
constexpr CatalogItem kProvisions[] = {
    {"ALE,pint   ", 0.05f},
    {"BEER,small,pint", 0.025f},
    {"FOOD,merchant's meal", 0.05f},
    {"FOOD,rich meal", 1.0f},
    {"GRAIN,horse meal,1 day", 0.05f},
    {"MEAD,pint     ", 0.25f},
    {"RATIONS,iron,1 week", 5.0f},
    {"RATIONS,standard,1 week", 3.0f},
    {"WINE,pint,good", 0.5f},
    {"WINE,pint,watered", 0.25f},
};
constexpr CatalogItem kReligiousItems[] = {
    {"BEADS,prayer", 1.0f},
    {"INCENSE,stick", 1.0f},
    {"SYMBOL,(UN)HOLY,iron", 2.0f},
    {"SYMBOL,(UN)HOLY,silver", 50.0f},
    {"SYMBOL,(UN)HOLY,wooden", 0.35f},
    {"WATER,(UN)HOLY,vial", 25.0f},
};
constexpr CatalogItem kTackAndHarness[] = {
    {"BARDING,chain", 250.0f},   {"BARDING,leather", 100.0f}, {"BARDING,plate", 500.0f},
    {"BIT and BRIDLE", 0.75f},   {"HARNESS     ", 0.6f},      {"SADDLE     ", 10.0f},
    {"SADDLE BAGS,large", 4.0f}, {"SADDLE BAGS,small", 3.0f}, {"SADDLE BLANKET", 0.15f},
};
// Even the highest price, 25000, is exact in a float, which holds every whole number up to
// 16777216.
constexpr CatalogItem kTransport[] = {
    {"BARGE(or RAFT),small", 50.0f},   {"BOAT,small    ", 75.0f},
    {"BOAT,long     ", 150.0f},        {"CART         ", 50.0f},
    {"GALLEY,large", 25000.0f},        {"GALLEY,small", 10000.0f},
    {"SHIP,merchant,large", 15000.0f}, {"SHIP,merchant,small", 5000.0f},
    {"SHIP,war     ", 20000.0f},       {"WAGON      ", 150.0f},
};

}  // namespace

// A department's place in this list is the first index of owned: ARMOR is 1 and TRANSPORT is 10.
// The empty entry at 0 keeps the two numberings equal; without it each department would be read
// one place off.
constexpr Tables kTables = {
    .names = {kAbilityNames, kRaceNames, kClassNames, kAlignmentNames, kSexNames},
    .catalog = {{{
        {},  // departments count from 1
        {"ARMOR", kArmour},
        {"ARMS", kArms},
        {"CLOTHING", kClothing},
        {"HERBS", kHerbs},
        {"LIVESTOCK", kLivestock},
        {"MISC", kMisc},
        {"PROVISIONS", kProvisions},
        {"RELIGIOUS ITEMS", kReligiousItems},
        {"TACK AND HARNESS", kTackAndHarness},
        {"TRANSPORT", kTransport},
    }}},
};

// Every department fits the owned quantities a character holds.
static_assert([] {
  for (int k = 1; k <= kDepartments; ++k) {
    // Equality passes because each owned row has kMaxItems + 1 columns, column 0 being unused: 52
    // arms take columns 1 to 52.
    if (kTables.catalog.itemCount(k) > kMaxItems) return false;
  }
  return true;
}());

std::string_view nameOf(NameList list, float index) {
  // The index is a float because the character's fields are. It is rounded before the range test:
  // in the race names 6.6 becomes 7 and gives list[6], HUMAN, while 8 gives 0 and so an empty
  // name. Callers get no other sign that an index was out of range.
  const int k = tableIndex(index, 1, static_cast<int>(list.size()), IndexRule::RoundThenRange);
  return k == 0 ? std::string_view{} : list[static_cast<std::size_t>(k) - 1];
}

void resetOwned(Character& character, const Catalog& catalog) {
  for (int k = 1; k <= kDepartments; ++k) {
    // Clears only the columns that have a catalog row. HERBS has three, so owned[4][4] and beyond
    // keep whatever they held, as do row 0 and column 0.
    for (int i = 1; i <= catalog.itemCount(k); ++i) character.owned[k][i] = 0;
  }
}

}  // namespace chargen
