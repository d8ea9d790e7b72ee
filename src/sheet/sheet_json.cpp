/*
 * Builds the JSON text of a character from fragments, one helper for each part, which sheetJson
 * joins and writes out. The ordered JSON type keeps keys in the order they are listed, so the
 * order in the code is the order in the document. Float fields pass through number(), which
 * settles how they are written. Values are written even where the sheet would leave them out; the
 * "on_sheet" flags tell a reader which those are. The character is only read.
 */
#include "sheet/sheet_json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/game_indexes.h"
#include "sheet/owned_goods.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;

// The number the program holds, with the digits of the float's shortest
// form: 71.72985f is written 71.72985, not as the double it widens to.
// Whole numbers are written without a fraction.
Json number(float value) {
  // The shortest form of a float, with sign and exponent, takes far fewer than 32 characters, so
  // the conversion cannot run out of room and a place remains for the ending zero.
  char digits[32];
  // std::to_chars writes no ending zero, and strtod below needs one.
  auto* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  *end = '\0';
  // Reading the digits back gives the double nearest to that decimal, and the JSON writer then
  // prints the same short digits.
  const double shortest = std::strtod(digits, nullptr);
  // Within this range a double converts to a 64-bit integer without overflow. The bounds are
  // tested before the cast because casting a value that does not fit is undefined.
  constexpr double kExactWhole = 9007199254740992.0;  // 2^53
  // An integer has no negative zero, so that value stays a double to keep its sign.
  const bool negativeZero = value == 0 && std::signbit(value);
  // 18.0f reads back as 18 and becomes an integer; 0.5f casts to 0, differs from 0.5 and stays a
  // double. NaN fails both bounds and never reaches the cast.
  if (shortest > -kExactWhole && shortest < kExactWhole && !negativeZero &&
      shortest == static_cast<double>(static_cast<std::int64_t>(shortest))) {
    return static_cast<std::int64_t>(shortest);
  }
  // Infinities and NaN also leave here, and the JSON library writes them as null.
  return shortest;
}

// The index goes out beside its name, so a reader can compare numbers without relying on the
// spelling. Padding blanks are stripped from the name.
Json named(float index, NameList names) {
  return Json{{"index", number(index)}, {"name", withoutPadding(nameOf(names, index))}};
}

Json abilities(const Character& c) {
  // Each score is an object even when it holds one value, which lets strength, constitution and
  // charisma gain a second key below.
  const auto score = [&c](int k) { return Json{{"score", number(c.abilities[k])}}; };
  Json strength = score(ability::kStrength);
  strength["exceptional_strength"] = number(c.exceptionalStrength);
  Json constitution = score(ability::kConstitution);
  constitution["before_racial_adjustment"] = number(c.baseConstitution);
  Json charisma = score(ability::kCharisma);
  charisma["before_racial_adjustment"] = number(c.baseCharisma);
  return Json{{"strength", strength},
              {"intelligence", score(ability::kIntelligence)},
              {"wisdom", score(ability::kWisdom)},
              {"dexterity", score(ability::kDexterity)},
              {"constitution", constitution},
              {"charisma", charisma}};
}

// The wisdom flag covers only the two spell fields, so it is named apart from the plain "on_sheet"
// of the other blocks. Blocks without a flag have no condition. A maximum of -1 spells per level,
// meaning no limit, is written as -1.
Json adjustments(const Character& c) {
  return Json{
      {"strength",
       {{"hit_probability", number(c.hitProbability)},
        {"damage_adjustment", number(c.damageAdjustment)},
        {"weight_allowance", number(c.weightAllowance)},
        {"open_doors", number(c.openDoors)},
        {"bend_bars_lift_gates", number(c.bendBars)}}},
      {"intelligence",
       {{"on_sheet", isMagicClass(c.characterClass)},
        {"chance_to_know_spell", number(c.chanceToKnowSpell)},
        {"minimum_spells_per_level", number(c.minSpellsPerLevel)},
        {"maximum_spells_per_level", number(c.maxSpellsPerLevel)}}},
      {"wisdom",
       {{"magical_attack_adjustment", number(c.magicalAttackAdjustment)},
        {"spells_on_sheet", isPriestClass(c.characterClass)},
        {"spell_bonus", c.spellBonus},
        {"chance_of_spell_failure", number(c.spellFailureChance)}}},
      {"dexterity",
       {{"on_sheet", false},
        {"reaction_adjustment", number(c.dexReactionAdjustment)},
        {"missile_attack_adjustment", number(c.dexMissileAdjustment)},
        {"defensive_adjustment", number(c.dexDefenseAdjustment)}}},
      {"constitution",
       {{"hit_point_adjustment", number(c.hitPointAdjustment)},
        {"system_shock_survival", number(c.systemShock)},
        {"resurrection_survival", number(c.resurrectionSurvival)}}},
      {"charisma",
       {{"maximum_henchmen", number(c.maxHenchmen)},
        {"loyalty_base", number(c.loyaltyBase)},
        {"reaction_adjustment", number(c.chaReactionAdjustment)}}},
  };
}

// Two flags are needed because one line of the block has its own condition: for a MONK the second
// is false even when the first is true. The numbers are written in either case.
Json thiefSkills(const Character& c) {
  const bool thief = isThiefClass(c.characterClass);
  // A MONK's sheet leaves out the line of these two.
  const bool pocketsAndLanguages = thief && !isIndex(c.characterClass, cls::kMonk);
  return Json{{"on_sheet", thief},
              {"pick_pockets_and_read_languages_on_sheet", pocketsAndLanguages},
              {"pick_pockets", number(c.pickPockets)},
              {"open_locks", number(c.openLocks)},
              {"find_remove_traps", number(c.findTraps)},
              {"move_silently", number(c.moveSilently)},
              {"hide_in_shadows", number(c.hideInShadows)},
              {"hear_noise", number(c.hearNoise)},
              {"climb_walls", number(c.climbWalls)},
              {"read_languages", number(c.readLanguages)}};
}

Json goods(const Character& c, const Catalog& catalog) {
  // Starting from an explicit array makes a character without goods give an empty list; a default
  // value would be written as null.
  Json list = Json::array();
  for (const OwnedGood& good : ownedGoods(c, catalog)) {
    list.push_back({{"department", good.department},
                    {"department_name", good.departmentName},
                    {"item", good.item},
                    {"item_name", good.itemName},
                    {"quantity", number(good.quantity)},
                    {"price_each", number(good.priceEach)}});
  }
  return list;
}

}  // namespace

std::string sheetJson(const Character& character, const Tables& tables) {
  const NameTables& names = tables.names;
  // The format version comes first; keys added, renamed or dropped here or in the helpers change
  // the document's shape.
  const Json sheet{
      {"format_version", kSheetFormatVersion},
      {"name", character.name},
      {"race", named(character.race, names.raceNames)},
      {"class", named(character.characterClass, names.classNames)},
      {"sex", named(character.sex, names.sexNames)},
      {"alignment", named(character.alignment, names.alignmentNames)},
      {"abilities", abilities(character)},
      {"adjustments", adjustments(character)},
      {"thief_skills", thiefSkills(character)},
      {"gold", number(character.gold)},
      {"goods", goods(character, tables.catalog)},
  };
  // Without the replace handler, dump would throw on text that is not valid UTF-8. The false keeps
  // non-ASCII characters as they are instead of escaping them. dump adds no final line end, so it
  // is appended.
  return sheet.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace chargen
