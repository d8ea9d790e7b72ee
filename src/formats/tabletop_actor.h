// The parts of an actor file that both game systems share: the actor's
// shell (name, type, picture, linked token, the program's own flags), the
// shell of an embedded item, and the written file.
#pragma once

#include <string>
#include <vector>

#include "data/character.h"
#include "data/tables.h"
#include "formats/json_number.h"
#include "formats/tabletop_mapping.h"

namespace chargen {

namespace tabletop_image {
inline constexpr const char* kActor = "icons/svg/mystery-man.svg";
inline constexpr const char* kGoods = "icons/svg/item-bag.svg";
inline constexpr const char* kWeapon = "icons/svg/sword.svg";
inline constexpr const char* kArmour = "icons/svg/shield.svg";
inline constexpr const char* kCoins = "icons/svg/coins.svg";
}  // namespace tabletop_image

// An embedded item without its system part: derived id, name, type,
// picture, and in flags.chargen the place it has in the program (its
// department and item number, department 0 for what is no good).
Json embeddedItem(const Character& character, int department, int item, const std::string& name,
                  const char* type, const char* image);

// The actor of type "character": the name as the tabletop shows it, the
// system part and the items, the token linked to the actor, and
// flags.chargen with the format version and the record's indexes, so that
// the file can be read back.
Json characterActor(const Character& character, Json system, Json items);

// The character's sheet as the printer gets it, for a biography: every
// derived value the sheet shows, which neither system has fields for, in
// a preformatted block whose lines are parted by <br> (a line end is no
// visible character).
std::string sheetHtml(const Character& character, const NameTables& names);

// The file: two blanks an indent, ended by a line end; a byte that is not
// UTF-8 becomes U+FFFD.
std::string actorFile(const Json& actor);

// The goods of the character, each with its catalog entry and whether it
// is worn, in catalog order.
struct TabletopGood {
  int department = 0;
  int item = 0;
  const CatalogItem* entry = nullptr;
  float quantity = 0;
  bool worn = false;
};
std::vector<TabletopGood> tabletopGoods(const Character& character, const Catalog& catalog);

}  // namespace chargen
