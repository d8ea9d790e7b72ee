/*
 * Turns one character into the text of a tabletop actor whose system part has every group filled
 * in. foundryOseActor lists the coins first, then the goods, and joins them to the result of
 * character() through characterActor and actorFile. Coins and goods both take their common fields
 * from itemSystem, and the caller then adds or overwrites what its kind needs. That order matters,
 * because setting an item's system replaces the whole of it.
 */
#include "formats/foundry_ose.h"

#include <cstdint>

#include "data/game_indexes.h"
#include "data/whole_number.h"
#include "formats/owned_goods.h"
#include "formats/tabletop_actor.h"

namespace chargen {

namespace {

Json scores(const Character& c) {
  const auto score = [&c](int k) {
    return Json{{"value", roundToWhole(c.abilities[k])}, {"bonus", 0}};
  };
  return Json{{"str", score(ability::kStrength)},     {"int", score(ability::kIntelligence)},
              {"wis", score(ability::kWisdom)},       {"dex", score(ability::kDexterity)},
              {"con", score(ability::kConstitution)}, {"cha", score(ability::kCharisma)}};
}

std::string biography(const Character& c, const NameTables& names) {
  std::string html;
  // Appends to html through the reference and skips an empty text, so a race or sex without a name
  // leaves no bare label behind.
  const auto line = [&html](const char* label, const std::string& text) {
    if (!text.empty()) html += std::string("<p>") + label + ": " + htmlText(text) + "</p>";
  };
  line("Race", titleCase(nameOf(names.raceNames, c.race)));
  line("Sex", titleCase(nameOf(names.sexNames, c.sex)));
  const int percentile = roundToWhole(c.exceptionalStrength);
  if (c.abilities[ability::kStrength] == 18.0f && percentile >= 1 && percentile <= 100) {
    // Percentile 76 reads 18/76 and 100 reads 18/00. Any other strength, or a percentile outside 1
    // to 100, gets no line, and the plain score stands in the scores group alone.
    line("Strength", "18/" + (percentile == 100 ? std::string("00") : std::to_string(percentile)));
  }
  return html + sheetHtml(c, names);
}

// Every group of the character with the system's defaults: a group left
// out reads as nothing, and the sheet's sums become NaN.
Json character(const Character& c, const NameTables& names) {
  // Copied into each of the five saves, so they share no value afterwards.
  const Json zero{{"value", 0}};
  return Json{
      {"scores", scores(c)},
      {"details",
       {{"class", titleCase(nameOf(names.classNames, c.characterClass))},
        {"alignment", titleCase(nameOf(names.alignmentNames, c.alignment))},
        {"level", 1},
        {"xp", {{"value", 0}, {"bonus", 0}, {"share", 100}, {"next", 0}}},
        {"title", ""},
        {"biography", biography(c, names)},
        {"notes", ""}}},
      {"hp", {{"hd", "1d8"}, {"value", 0}, {"max", 0}}},
      {"ac", {{"naked", 9}, {"value", 9}, {"mod", 0}}},
      {"aac", {{"naked", 10}, {"value", 10}, {"mod", 0}}},
      {"thac0", {{"value", 19}, {"bba", 0}, {"mod", {{"missile", 0}, {"melee", 0}}}}},
      {"saves",
       {{"death", zero}, {"wand", zero}, {"paralysis", zero}, {"breath", zero}, {"spell", zero}}},
      {"movement", {{"base", 120}}},
      {"encumbrance", {{"max", 1600}}},
      {"exploration", {{"ft", 1}, {"ld", 1}, {"od", 2}, {"sd", 1}}},
      {"retainer", {{"enabled", false}, {"loyalty", 0}, {"wage", ""}}},
      {"languages", {{"value", Json::array()}}},
      {"spells", {{"enabled", false}}},
      {"config", {{"movementAuto", true}}},
      {"initiative", {{"value", 0}, {"mod", 0}}}};
}

// Quantity, weight and cost come as Json, so the caller decides whether each is a whole number or
// a fraction. Treasure starts as false; addCoins sets it afterwards.
Json itemSystem(const Json& quantity, const Json& weight, const Json& cost, bool equipped) {
  return Json{{"quantity", {{"value", quantity}, {"max", 0}}},
              {"weight", weight},
              {"cost", cost},
              {"equipped", equipped},
              {"treasure", false}};
}

// Gold, silver and copper as the system's own creation makes them: items
// that are treasure, one coin a unit of weight, priced in gold.
void addCoins(const Character& c, Json& items) {
  const Coins coins = coinsOf(c.gold, kOseSilverPerGold);
  // Each cost is the worth of one coin in gold: 10 SP at 0.1 or 100 CP at 0.01 make 1. These must
  // agree with kOseSilverPerGold, by which the gold is split above.
  const struct {
    const char* name;
    std::int64_t count;
    Json cost;
  } kinds[] = {{"GP", coins.gold, 1}, {"SP", coins.silver, 0.1}, {"CP", coins.copper, 0.01}};
  int item = 0;
  for (const auto& kind : kinds) {
    // The order of kinds numbers the coins 1, 2 and 3 under department 0, which no catalog good
    // has. A kind with a count of 0 still gets its item.
    Json coin = embeddedItem(c, 0, ++item, kind.name, "item", tabletop_image::kCoins);
    coin["system"] = itemSystem(kind.count, 1, kind.cost, false);
    // Has to follow itemSystem, which writes false here.
    coin["system"]["treasure"] = true;
    items.push_back(std::move(coin));
  }
}

const char* armourType(const TabletopGood& good) {
  // Only body armour leaves the switch and is judged by its class, where a lower number protects
  // better: class 8 is light, class 5 heavy.
  switch (armourKind(good.item)) {
    case ArmourKind::Shield: return "shield";
    case ArmourKind::Helmet: return "unarmored";
    case ArmourKind::Body: break;
  }
  // Leather, padded, ring and studded leather are the light ones.
  return good.entry->armourClass >= 7 ? "light" : "heavy";
}

Json goodsItem(const Character& character, const TabletopGood& good) {
  const CatalogItem& entry = *good.entry;
  const std::string name = withoutPadding(entry.name);
  // The weight stays in the catalog's coins, the unit in which addCoins gives a coin the weight 1;
  // it is not divided into pounds.
  const Json system = itemSystem(jsonNumber(good.quantity), jsonNumber(entry.weight),
                                 jsonNumber(entry.price), good.worn);
  if (good.department == department::kArmour) {
    Json item =
        embeddedItem(character, good.department, good.item, name, "armor", tabletop_image::kArmour);
    // Replaces the whole system part, so type, ac and aac must be set after it.
    item["system"] = system;
    const bool shield = armourKind(good.item) == ArmourKind::Shield;
    const int ac = shield ? 1 : roundToWhole(entry.armourClass);
    item["system"]["type"] = armourType(good);
    item["system"]["ac"] = {{"value", ac}};
    // Descending and ascending class add up to 19, as the unarmoured 9 and 10 do in character():
    // class 4 becomes 15. A shield is a bonus, not a class, so it is 1 on both scales.
    item["system"]["aac"] = {{"value", shield ? 1 : 19 - ac}};
    return item;
  }
  if (good.department == department::kArms) {
    Json item = embeddedItem(character, good.department, good.item, name, "weapon",
                             tabletop_image::kWeapon);
    item["system"] = system;
    const WeaponKind kind = weaponKind(good.item);
    item["system"]["damage"] = diceOf(smallMediumRange(good.item, entry));
    // Two exclusions instead of two matches, so a weapon fit for both uses gets both flags.
    item["system"]["melee"] = kind.use != WeaponUse::Missile;
    item["system"]["missile"] = kind.use != WeaponUse::Melee;
    item["system"]["slow"] = kind.slow;
    return item;
  }
  Json item =
      embeddedItem(character, good.department, good.item, name, "item", tabletop_image::kGoods);
  item["system"] = system;
  return item;
}

}  // namespace

std::string foundryOseActor(const Character& c, const Tables& tables) {
  Json items = Json::array();
  addCoins(c, items);
  for (const TabletopGood& good : tabletopGoods(c, tables.catalog)) {
    items.push_back(goodsItem(c, good));
  }
  // Here character is the function above; a parameter of that name would hide it and the call
  // would not compile.
  return actorFile(characterActor(c, character(c, tables.names), std::move(items)));
}

}  // namespace chargen
