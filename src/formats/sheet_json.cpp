/*
 * Builds the JSON document from the character records. sheetJson walks the characters and has
 * characterJson assemble each one from smaller builders for the scores, the derived values, the
 * thief skills and the goods. When a party record is given, rosterEntry makes a second, shorter
 * view of the same characters. The builders only read the record and return fresh values, so they
 * share no state. Some keys depend on the class, a score or the party, and a reader has to expect
 * them to be absent.
 */
#include "formats/sheet_json.h"

#include <cctype>

#include "data/game_indexes.h"
#include "formats/json_number.h"
#include "formats/owned_goods.h"

namespace chargen {

namespace {

// The record's floats, indexes among them, pass through here, so how they are written in this
// document is settled in one place.
Json number(float value) { return jsonNumber(value); }

// The index stands beside the name so that a reader can match on the number and not on the
// wording.
Json named(float index, NameList names) {
  return Json{{"index", number(index)}, {"name", withoutPadding(nameOf(names, index))}};
}

// What the sheet shows of the scores: the percentile beside an 18
// strength, and the score before the racial adjustments where it differs.
Json abilities(const Character& c) {
  const auto score = [&c](int k) { return Json{{"score", number(c.abilities[k])}}; };
  Json strength = score(ability::kStrength);
  // 18 is exact in a float, so the comparison is reliable. A strength of 17 or 19 gets no key,
  // while an 18 gets one whatever the percentile holds.
  if (c.abilities[ability::kStrength] == 18.0f) {
    strength["exceptional_strength"] = number(c.exceptionalStrength);
  }
  Json constitution = score(ability::kConstitution);
  // A constitution of 15 with a base of 14 gives a score of 15 and 14 as the value before the
  // adjustment; with equal values the key is absent.
  if (c.abilities[ability::kConstitution] != c.baseConstitution) {
    constitution["before_racial_adjustment"] = number(c.baseConstitution);
  }
  Json charisma = score(ability::kCharisma);
  if (c.abilities[ability::kCharisma] != c.baseCharisma) {
    charisma["before_racial_adjustment"] = number(c.baseCharisma);
  }
  return Json{{"strength", strength},
              {"intelligence", score(ability::kIntelligence)},
              {"wisdom", score(ability::kWisdom)},
              {"dexterity", score(ability::kDexterity)},
              {"constitution", constitution},
              {"charisma", charisma}};
}

// The derived values the sheet shows for the class; a value it leaves out
// may be one an earlier character left in the record, so it is left out
// here too.
Json adjustments(const Character& c) {
  // The JSON library reads a braced list as an object when each element is a pair that starts with
  // a string, so the nesting of the braces decides the shape.
  Json values{{"strength",
               {{"hit_probability", number(c.hitProbability)},
                {"damage_adjustment", number(c.damageAdjustment)},
                {"weight_allowance", number(c.weightAllowance)},
                {"open_doors", number(c.openDoors)},
                {"bend_bars_lift_gates", number(c.bendBars)}}}};
  // For other classes the key is missing, not null or zero, so a stale number cannot pass for this
  // character's own.
  if (isMagicClass(c.characterClass)) {
    values["intelligence"] = {{"chance_to_know_spell", number(c.chanceToKnowSpell)},
                              {"minimum_spells_per_level", number(c.minSpellsPerLevel)},
                              {"maximum_spells_per_level", number(c.maxSpellsPerLevel)}};
  }
  // The attack adjustment is written for every class; only the two spell values wait for a priest
  // class.
  Json wisdom{{"magical_attack_adjustment", number(c.magicalAttackAdjustment)}};
  if (isPriestClass(c.characterClass)) {
    wisdom["spell_bonus"] = c.spellBonus;
    wisdom["chance_of_spell_failure"] = number(c.spellFailureChance);
  }
  values["wisdom"] = wisdom;
  values["constitution"] = {{"hit_point_adjustment", number(c.hitPointAdjustment)},
                            {"system_shock_survival", number(c.systemShock)},
                            {"resurrection_survival", number(c.resurrectionSurvival)}};
  values["charisma"] = {{"maximum_henchmen", number(c.maxHenchmen)},
                        {"loyalty_base", number(c.loyaltyBase)},
                        {"reaction_adjustment", number(c.chaReactionAdjustment)}};
  return values;
}

// The caller decides whether the class has these skills at all; here only the class's own
// exceptions are made.
Json thiefSkills(const Character& c) {
  Json skills{
      {"open_locks", number(c.openLocks)},       {"find_remove_traps", number(c.findTraps)},
      {"move_silently", number(c.moveSilently)}, {"hide_in_shadows", number(c.hideInShadows)},
      {"hear_noise", number(c.hearNoise)},       {"climb_walls", number(c.climbWalls)}};
  // A MONK's sheet leaves out the line of these two.
  if (!isIndex(c.characterClass, cls::kMonk)) {
    skills["pick_pockets"] = number(c.pickPockets);
    skills["read_languages"] = number(c.readLanguages);
  }
  return skills;
}

Json goods(const Character& c, const Catalog& catalog) {
  // Starting from an array makes a character without goods give [] where a default value would
  // give null.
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

Json characterJson(const Character& character, const Tables& tables) {
  const NameTables& names = tables.names;
  Json sheet{
      {"name", character.name},
      {"race", named(character.race, names.raceNames)},
      {"class", named(character.characterClass, names.classNames)},
      {"sex", named(character.sex, names.sexNames)},
      {"alignment", named(character.alignment, names.alignmentNames)},
      {"abilities", abilities(character)},
      {"adjustments", adjustments(character)},
  };
  // Other classes get no thief_skills key, since the record's numbers mean nothing for them.
  if (isThiefClass(character.characterClass)) sheet["thief_skills"] = thiefSkills(character);
  sheet["gold"] = number(character.gold);
  sheet["goods"] = goods(character, tables.catalog);
  return sheet;
}

// The roster's line of a character as data: who it is, its six scores and
// its gold, and its goods when the party bought kits.
Json rosterEntry(const Character& c, const Tables& tables, bool kit) {
  // Unlike the full sheet, the roster gives names without their indexes; the full entry in
  // "characters" has both.
  const NameTables& names = tables.names;
  Json scores = Json::object();
  // Ability indexes start at 1, and the last one, kCount, is included.
  for (int a = 1; a <= ability::kCount; ++a) {
    // The keys come from the ability name table, trimmed and in lower case, whereas the full sheet
    // has them fixed in the code. A change to a name in the table therefore changes the roster's
    // keys.
    std::string key = withoutPadding(nameOf(names.abilityNames, static_cast<float>(a)));
    // tolower is undefined for a negative char, so the byte is made unsigned first.
    for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    scores[key] = number(c.abilities[a]);
  }
  Json entry{{"name", c.name},
             {"sex", withoutPadding(nameOf(names.sexNames, c.sex))},
             {"race", withoutPadding(nameOf(names.raceNames, c.race))},
             {"class", withoutPadding(nameOf(names.classNames, c.characterClass))},
             {"alignment", withoutPadding(nameOf(names.alignmentNames, c.alignment))},
             {"scores", scores}};
  if (c.abilities[ability::kStrength] == 18.0f) {
    entry["exceptional_strength"] = number(c.exceptionalStrength);
  }
  entry["gold"] = number(c.gold);
  // A missing count says that the party bought no kits, which is different from a count of 0.
  if (kit) entry["goods_count"] = number(goodsCount(c, tables.catalog));
  return entry;
}

}  // namespace

std::string sheetJson(std::span<const Character> characters, const Tables& tables,
                      const PartyRecord* party) {
  Json list = Json::array();
  for (const Character& character : characters) list.push_back(characterJson(character, tables));
  Json document{{"format_version", kSheetFormatVersion}};
  // Without a party record both "party" and "roster" are left out, and the rest of the document
  // keeps its shape.
  if (party != nullptr) {
    document["party"] = {{"seed", party->seed}, {"method", party->method}, {"kits", party->kit}};
    Json roster = Json::array();
    // The roster follows the order of the span, as the full list does, so entry k of both is the
    // same character.
    for (const Character& c : characters) roster.push_back(rosterEntry(c, tables, party->kit));
    document["roster"] = roster;
  }
  document["characters"] = list;
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace chargen
