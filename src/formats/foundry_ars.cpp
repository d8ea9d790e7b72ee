/*
 * Turns one character into the text of a tabletop actor. foundryArsActor builds the system part
 * from the scores, details and coins, then the item list with the race ahead of the goods, and
 * hands both to characterActor, whose result actorFile turns into the returned string. The helpers
 * above it keep no state: each reads the character, the name tables or one good and returns its
 * piece. Names pass through titleCase, and an empty one leaves out its class line or race item.
 */
#include "formats/foundry_ars.h"

#include "data/game_indexes.h"
#include "data/whole_number.h"
#include "formats/owned_goods.h"
#include "formats/tabletop_actor.h"

namespace chargen {

namespace {

Json abilities(const Character& c) {
  const auto score = [&c](int k) { return Json{{"value", roundToWhole(c.abilities[k])}}; };
  // Held apart from the other scores because it alone gets a second field, percent, beside value.
  Json strength = score(ability::kStrength);
  // The percentile belongs to an 18 strength; 100 stands for 00.
  const int percentile = roundToWhole(c.exceptionalStrength);
  // The test takes the strength as held, before rounding. Strength 18 with percentile 76 writes
  // 76, while 17 with 76 writes 0, as does 18 with a percentile outside 1 to 100.
  const bool exceptional =
      c.abilities[ability::kStrength] == 18.0f && percentile >= 1 && percentile <= 100;
  strength["percent"] = exceptional ? percentile : 0;
  return Json{{"str", strength},
              {"int", score(ability::kIntelligence)},
              {"wis", score(ability::kWisdom)},
              {"dex", score(ability::kDexterity)},
              {"con", score(ability::kConstitution)},
              {"cha", score(ability::kCharisma)}};
}

// The class has no item of its own here: the system's level buttons need
// the compendium's class, which the game master drops on the actor.
std::string biography(const Character& c, const NameTables& names) {
  std::string html;
  // The name goes through htmlText before it is set between tags; sheetHtml's result is joined on
  // as markup, so it must not be escaped again here.
  if (const std::string klass = titleCase(nameOf(names.classNames, c.characterClass));
      !klass.empty()) {
    html += "<p>Class: " + htmlText(klass) + "</p>";
  }
  return html + sheetHtml(c, names);
}

// What the goods' departments are, as the system's goods say it.
const char* goodsType(int department) {
  switch (department) {
    case department::kArmour: return "Armor";
    case department::kArms: return "Weapon";
    case department::kClothing: return "Clothing";
    case department::kHerbs: return "Herb or Spice";
    case department::kLivestock: return "Animal";
    case department::kProvisions: return "Provisions";
    case department::kTackAndHarness: return "Tack and Harness";
    case department::kTransport: return "Transport";
    default: return "Gear";
  }
}

const char* locationOf(const TabletopGood& good) {
  // Asked before the department, so a worn good is equipped whatever it is.
  if (good.worn) return "equipped";
  // Beasts and vehicles go beside the character, not in its pack.
  if (good.department == department::kLivestock || good.department == department::kTransport) {
    return "nocarried";
  }
  return "carried";
}

// Type and image are settled first because embeddedItem needs them; the fields common to all goods
// follow, then those that only armour or arms have.
Json goodsItem(const Character& character, const TabletopGood& good) {
  const CatalogItem& entry = *good.entry;
  const char* type = "item";
  const char* image = tabletop_image::kGoods;
  if (good.department == department::kArmour) {
    type = "armor";
    image = tabletop_image::kArmour;
  } else if (good.department == department::kArms) {
    type = "weapon";
    image = tabletop_image::kWeapon;
  }
  Json item =
      embeddedItem(character, good.department, good.item, withoutPadding(entry.name), type, image);
  // A reference into item, so what is set below lands in the item itself. An ordered_json object
  // keeps its members in a vector: adding another key to item while this reference is in use could
  // move them and leave it dangling.
  Json& system = item["system"];
  system["quantity"] = jsonNumber(good.quantity);
  system["weight"] = jsonNumber(entry.weight / 10);  // pounds of 10 coins
  system["cost"] = {{"value", jsonNumber(entry.price)}, {"currency", "gp"}};
  system["location"] = {{"state", locationOf(good)}};
  system["attributes"] = {{"type", goodsType(good.department)}};
  if (good.department == department::kArmour) {
    // A shield adds its ac and modifier to the armour's class.
    const bool shield = armourKind(good.item) == ArmourKind::Shield;
    // A shield gets ac 1 whatever class the catalog gives it; a helmet goes the way of body
    // armour, with its rounded class.
    system["protection"] = {{"type", shield ? "shield" : "armor"},
                            {"ac", shield ? 1 : roundToWhole(entry.armourClass)},
                            {"modifier", 0}};
  } else if (good.department == department::kArms) {
    // Only a purely missile weapon is ranged; one that serves for both uses is written as melee.
    system["attack"] = {
        {"type", weaponKind(good.item).use == WeaponUse::Missile ? "ranged" : "melee"}};
    system["damage"] = {{"normal", diceOf(smallMediumRange(good.item, entry))},
                        {"large", diceOf(largeRange(good.item, entry))}};
  }
  return item;
}

}  // namespace

std::string foundryArsActor(const Character& character, const Tables& tables, int silverPerGold) {
  const Coins coins = coinsOf(character.gold, silverPerGold);
  // An alignment without a code is written as "n", so the field is never left empty.
  Json details{{"alignment", std::string(arsAlignmentCode(character.alignment).value_or("n"))},
               {"sex", titleCase(nameOf(tables.names.sexNames, character.sex))},
               {"biography", {{"value", biography(character, tables.names)}}}};
  Json system{
      {"abilities", abilities(character)},
      {"details", std::move(details)},
      {"currency",
       {{"pp", 0}, {"gp", coins.gold}, {"ep", 0}, {"sp", coins.silver}, {"cp", coins.copper}}}};
  Json items = Json::array();
  if (const std::string race = titleCase(nameOf(tables.names.raceNames, character.race));
      !race.empty()) {
    // Department 0 and item 0 lie outside the catalog's numbering, which starts at 1, so the race
    // does not share its numbers with a good.
    items.push_back(embeddedItem(character, 0, 0, race, "race", tabletop_image::kActor));
  }
  for (const TabletopGood& good : tabletopGoods(character, tables.catalog)) {
    items.push_back(goodsItem(character, good));
  }
  return actorFile(characterActor(character, std::move(system), std::move(items)));
}

}  // namespace chargen
