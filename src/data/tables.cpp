#include "data/tables.h"

#include <span>
#include <string_view>

#include "data/whole_number.h"

namespace chargen {

namespace {

// One value of the built-in data: a name or a number.
struct Value {
  constexpr Value(const char* t) : text(t), isText(true) {}  // NOLINT: data rows read best bare
  constexpr Value(float n) : number(n) {}                    // NOLINT
  const char* text = "";
  float number = 0;
  bool isText = false;
};

// The built-in data as one sequence, in the order it is loaded: the five
// name lists, then department by department each item's name and numbers.
// clang-format off
constexpr Value kData[] = {
    "STRENGTH            ", "INTELLIGENCE        ", "WISDOM              ",
    "DEXTERITY           ", "CONSTITUTION        ", "CHARISMA            ",
    "DWARF", "ELF", "GNOME", "HALF-ELF", "HALFLING", "HALF-ORC", "HUMAN",
    " CLERIC", " DRUID", " FIGHTER", " PALIDIN", " RANGER", " MAGIC USER", " ILLUSIONIST",
    " THIEF", " ASSASSIN", "MONK",
    "LAWFUL GOOD", "NEUTRAL GOOD", "CHAOTIC GOOD", "LAWFUL NEUTRAL", "NEUTRAL",
    "CHAOTIC NEUTRAL", "LAWFUL EVIL", "NEUTRAL EVIL", "CHAOTIC EVIL",
    "MALE", "FEMALE",
    // 1 ARMOR
    "BANDED     ", 90.0f, 4.0f,
    "CHAIN      ", 75.0f, 5.0f,
    "HELMET,great", 15.0f, 10.0f,
    "HELMET,small", 10.0f, 10.0f,
    "LEATHER    ", 5.0f, 8.0f,
    "PADDED      ", 4.0f, 8.0f,
    "PLATE       ", 400.0f, 3.0f,
    "RING        ", 30.0f, 7.0f,
    "SCALE        ", 45.0f, 6.0f,
    "SHIELD,large", 15.0f, 9.0f,
    "SHIELD,small", 10.0f, 9.0f,
    "SHIELD,small,wooden", 1.0f, 9.0f,
    "SPLINTED     ", 80.0f, 4.0f,
    "STUDDED LEATHER", 15.0f, 7.0f,
    // 2 ARMS
    "ARROW,normal,single", 0.1f, 2.0f, 1.6f, 1.6f,
    "ARROW,normal,dozen", 1.0f, 24.0f, 1.6f, 1.6f,
    "ARROW,silver,single", 1.0f, 2.0f, 1.6f, 1.6f,
    "AXE,battle     ", 5.0f, 75.0f, 1.8f, 1.8f,
    "AXE,hand or throwing", 1.0f, 50.0f, 1.6f, 1.4f,
    "BARDICHE     ", 7.0f, 125.0f, 2.8f, 3.12f,
    "BEC de corbin", 6.0f, 100.0f, 1.8f, 1.6f,
    "BILL-GUISARME", 6.0f, 150.0f, 2.8f, 1.1f,
    "BOW,composite short", 75.0f, 20.0f, 1.6f, 1.6f,
    "BOW,composite long", 100.0f, 25.0f, 1.6f, 1.6f,
    "BOW,long     ", 60.0f, 15.0f, 1.6f, 1.6f,
    "BOW,short     ", 15.0f, 10.0f, 1.6f, 1.6f,
    "CROSSBOW,heavy", 20.0f, 30.0f, 2.5f, 2.7f,
    "CROSSBOW,light", 12.0f, 25.0f, 1.4f, 1.4f,
    "DAGGER and scabbard", 2.0f, 10.0f, 1.4f, 1.3f,
    "DART       ", 0.25f, 5.0f, 1.3f, 1.2f,
    "FAUCHARD    ", 3.0f, 60.0f, 1.6f, 1.8f,
    "FAUCHARD--FORK", 8.0f, 80.0f, 1.8f, 1.1f,
    "FLAIL,footman's", 3.0f, 150.0f, 2.7f, 2.8f,
    "FLAIL,horseman's", 8.0f, 35.0f, 2.5f, 2.5f,
    "FORK,military", 4.0f, 75.0f, 1.8f, 2.8f,
    "GLAIVE      ", 6.0f, 75.0f, 1.6f, 1.1f,
    "GLAIVE-GUISARME", 10.0f, 100.0f, 2.8f, 2.12f,
    "GUISARME   ", 5.0f, 80.0f, 2.8f, 1.8f,
    "GUISARME--VOULGE", 7.0f, 150.0f, 2.8f, 2.8f,
    "HALBERD    ", 9.0f, 175.0f, 1.1f, 2.12f,
    "HAMMER,lucern", 7.0f, 150.0f, 2.8f, 1.6f,
    "HAMMER     ", 1.0f, 50.0f, 2.5f, 1.4f,
    "JAVELIN    ", 0.5f, 20.0f, 1.6f, 1.6f,
    "LANCE      ", 6.0f, 50.0f, 1.6f, 1.8f,
    "MACE,footman's", 8.0f, 100.0f, 2.7f, 1.6f,
    "MACE,horseman's", 4.0f, 50.0f, 1.6f, 1.4f,
    "MORNING STAR", 5.0f, 125.0f, 2.8f, 2.7f,
    "PARTISAN     ", 10.0f, 80.0f, 1.6f, 2.7f,
    "PICK,MILITARY,footman", 8.0f, 60.0f, 2.7f, 2.8f,
    "PICK,MILITARY,horseman", 5.0f, 40.0f, 2.5f, 1.4f,
    "PIKE,awl     ", 3.0f, 80.0f, 1.6f, 1.12f,
    "QUARREL(BOLT),lt,ea", 0.05f, 1.0f, 1.4f, 1.4f,
    "QUARREL(BOLT),hy,score", 2.0f, 2.0f, 2.5f, 2.7f,
    "RANSEUR   ", 4.0f, 50.0f, 2.8f, 2.8f,
    "SCIMITAR   ", 15.0f, 40.0f, 1.8f, 1.8f,
    "SLING & BULLETS,dozen", 0.75f, 28.0f, 2.5f, 2.7f,
    "SLING & BULLETS,score", 0.5f, 44.0f, 2.5f, 2.7f,
    "SPEAR      ", 1.0f, 50.0f, 1.6f, 1.8f,
    "SPETUM     ", 3.0f, 50.0f, 2.7f, 2.12f,
    "SWORD,Bastard&scabbard", 25.0f, 100.0f, 2.8f, 2.1f,
    "SWORD,broad,&scabbard", 10.0f, 75.0f, 2.8f, 2.7f,
    "SWORD,long & scabbard", 15.0f, 60.0f, 1.8f, 1.12f,
    "SWORD,short & scabbard", 8.0f, 35.0f, 1.6f, 1.8f,
    "SWORD,two-handed", 30.0f, 250.0f, 1.1f, 3.18f,
    "TRIDENT     ", 4.0f, 50.0f, 2.7f, 3.12f,
    "VOULGE     ", 2.0f, 125.0f, 2.8f, 2.8f,
    // 3 CLOTHING
    "BELT         ", 0.15f,
    "BOOTS,high,hard", 2.0f,
    "BOOTS,high,soft", 1.0f,
    "BOOTS,low,hard", 1.0f,
    "BOOTS,low,soft", 0.4f,
    "CAP          ", 0.05f,
    "CLOAK        ", 0.25f,
    "GIRDLE,broad", 2.0f,
    "GIRDLE,normal", 0.5f,
    "HAT       ", 0.35f,
    "ROBE      ", 0.3f,
    // 4 HERBS
    "BELLADONA,sprig", 0.2f,
    "GARLIC,bud    ", 0.0125f,
    "WOLVESBANE,sprig", 0.5f,
    // 5 LIVESTOCK
    "CHICKEN    ", 0.015f,
    "COW        ", 10.0f,
    "DOG,guard   ", 25.0f,
    "DOG,hunting", 17.0f,
    "DONKEY     ", 8.0f,
    "GOAT         ", 1.0f,
    "HAWK,large   ", 40.0f,
    "HAWK,small   ", 18.0f,
    "HORSE,draft", 30.0f,
    "HORSE,heavy war", 300.0f,
    "HORSE,light war", 150.0f,
    "HORSE,medium war", 225.0f,
    "HORSE,riding(light)", 25.0f,
    "MULE         ", 20.0f,
    "OX        ", 15.0f,
    "PIGEON    ", 0.01f,
    "PIGLET     ", 1.0f,
    "PIG       ", 3.0f,
    "PONY      ", 15.0f,
    "SHEEP     ", 2.0f,
    "SONGBIRD", 0.02f,
    // 6 MISC
    "BACKPACK,leather", 2.0f,
    "BOX,iron,large", 28.0f,
    "BOX,iron,small", 9.0f,
    "CANDLE,tallow", 0.01f,
    "CANDLE,wax   ", 0.05f,
    "CASE,bone,map or scroll", 5.0f,
    "CASE,leather,map/scroll", 0.75f,
    "CHEST,wooden,large", 0.851f,
    "CHEST,wooden,small", 0.4f,
    "LANTERN,bullseye", 12.0f,
    "LANTERN,hooded", 7.0f,
    "MIRROR,large,metal", 10.0f,
    "MIRROR,small,silver", 20.0f,
    "OIL,flask of", 1.0f,
    "POLE,10'     ", 0.015f,
    "POUCH,belt,large", 1.0f,
    "POUCH,belt,small", 0.75f,
    "QUIVER,12 arrows cap.", 0.4f,
    "QUIVER,1 sc.arrows cap.", 0.6f,
    "QUIVER,1 sc. bolts cap.", 0.75f,
    "QUIVER,2 sc. bolts cap.", 1.0f,
    "ROPE,50'      ", 0.2f,
    "SACK,large   ", 0.08f,
    "SACK,small    ", 0.05f,
    "SKIN(for water or wine)", 0.75f,
    "SPIKE,iron,large", 0.0049f,
    "THIEVES' picks & tools", 30.0f,
    "TINDER BOX,wFLINT&STEEL", 1.0f,
    "TORCH     ", 0.0049f,
    // 7 PROVISIONS
    "ALE,pint   ", 0.05f,
    "BEER,small,pint", 0.025f,
    "FOOD,merchant's meal", 0.05f,
    "FOOD,rich meal", 1.0f,
    "GRAIN,horse meal,1 day", 0.05f,
    "MEAD,pint     ", 0.25f,
    "RATIONS,iron,1 week", 5.0f,
    "RATIONS,standard,1 week", 3.0f,
    "WINE,pint,good", 0.5f,
    "WINE,pint,watered", 0.25f,
    // 8 RELIGIOUS ITEMS
    "BEADS,prayer", 1.0f,
    "INCENSE,stick", 1.0f,
    "SYMBOL,(UN)HOLY,iron", 2.0f,
    "SYMBOL,(UN)HOLY,silver", 50.0f,
    "SYMBOL,(UN)HOLY,wooden", 0.35f,
    "WATER,(UN)HOLY,vial", 25.0f,
    // 9 TACK AND HARNESS
    "BARDING,chain", 250.0f,
    "BARDING,leather", 100.0f,
    "BARDING,plate", 500.0f,
    "BIT and BRIDLE", 0.75f,
    "HARNESS     ", 0.6f,
    "SADDLE     ", 10.0f,
    "SADDLE BAGS,large", 4.0f,
    "SADDLE BAGS,small", 3.0f,
    "SADDLE BLANKET", 0.15f,
    // 10 TRANSPORT
    "BARGE(or RAFT),small", 50.0f,
    "BOAT,small    ", 75.0f,
    "BOAT,long     ", 150.0f,
    "CART         ", 50.0f,
    "GALLEY,large", 25000.0f,
    "GALLEY,small", 10000.0f,
    "SHIP,merchant,large", 15000.0f,
    "SHIP,merchant,small", 5000.0f,
    "SHIP,war     ", 20000.0f,
    "WAGON      ", 150.0f,
};
// clang-format on

// Department shapes: short name, item count, numbers after the price.
struct DepartmentShape {
  const char* shortName;
  int items;
  int extraNumbers;
};
// clang-format off
constexpr DepartmentShape kShapes[kDepartments] = {
    {"ARMOR", 14, 1},     {"ARMS", 52, 3},        {"CLOTHING", 11, 0},
    {"HERBS", 3, 0},      {"LIVESTOCK", 21, 0},   {"MISC", 29, 0},
    {"PROVISIONS", 10, 0}, {"RELIGIOUS ITEMS", 6, 0}, {"TACK AND HARNESS", 9, 0},
    {"TRANSPORT", 10, 0},
};
// clang-format on

class Reader {
 public:
  explicit Reader(std::span<const Value> data) : data_(data) {}
  std::string text() { return data_[next_++].text; }
  float number() { return data_[next_++].number; }
  int consumed() const { return static_cast<int>(next_); }

 private:
  std::span<const Value> data_;
  std::size_t next_ = 0;
};

void readNames(Reader& reader, std::vector<std::string>& list, int count) {
  list.clear();
  for (int i = 0; i < count; ++i) list.push_back(reader.text());
}

}  // namespace

const std::string& nameOf(const std::vector<std::string>& list, float index) {
  static const std::string kEmpty;
  const int k = tableIndex(index, 1, static_cast<int>(list.size()), IndexRule::RoundThenRange);
  return k == 0 ? kEmpty : list[static_cast<std::size_t>(k) - 1];
}

int loadTables(Tables& tables) {
  Reader reader(kData);
  readNames(reader, tables.names.abilityNames, 6);
  readNames(reader, tables.names.raceNames, 7);
  readNames(reader, tables.names.classNames, 10);
  readNames(reader, tables.names.alignmentNames, 9);
  readNames(reader, tables.names.sexNames, 2);
  for (int k = 1; k <= kDepartments; ++k) {
    const DepartmentShape& shape = kShapes[k - 1];
    Department& department = tables.catalog.departments[k];
    department.shortName = shape.shortName;
    department.items.clear();
    for (int i = 0; i < shape.items; ++i) {
      CatalogItem item;
      item.name = reader.text();
      item.price = reader.number();
      if (shape.extraNumbers == 1) {
        item.armourClass = reader.number();
      } else if (shape.extraNumbers == 3) {
        item.weight = reader.number();
        item.damageSmallMedium = reader.number();
        item.damageLarge = reader.number();
      }
      department.items.push_back(std::move(item));
    }
  }
  return reader.consumed();
}

void resetOwned(Character& character, const Catalog& catalog) {
  for (int k = 1; k <= kDepartments; ++k) {
    for (int i = 1; i <= catalog.itemCount(k); ++i) character.owned[k][i] = 0;
  }
}

static_assert(std::size(kData) == 534, "the built-in data holds 534 values");

}  // namespace chargen
