#include "formats/sheet_json.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "console/utf8.h"
#include "console/visible_char.h"
#include "data/game_indexes.h"
#include "formats/owned_goods.h"

namespace chargen {

namespace {

using Json = nlohmann::ordered_json;

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastSingleUnit = 0xFFFF;  // the last character one \u escape holds
constexpr char32_t kFirstPairedChar = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;

// The float's shortest decimal form that reads back as the same float,
// as a double: the fewest digits printf's correct rounding gives that
// strtof takes back to the value. (The C++ library's float to_chars would
// give the same but bring in the maths library, a third of a mebibyte at
// start-up, into the game.)
double shortestForm(float value) {
  char digits[32];
  for (int precision = 1; precision < 9; ++precision) {
    std::snprintf(digits, sizeof digits, "%.*g", precision, static_cast<double>(value));
    if (std::strtof(digits, nullptr) == value) return std::strtod(digits, nullptr);
  }
  std::snprintf(digits, sizeof digits, "%.9g", static_cast<double>(value));  // always enough
  return std::strtod(digits, nullptr);
}

// The number the program holds, with the digits of the float's shortest
// form: 71.72985f is written 71.72985, not as the double it widens to.
// Whole numbers are written without a fraction.
Json number(float value) {
  constexpr float kExactWhole = 16777216.0f;  // 2^24: every float below is exact as a whole
  const bool negativeZero = value == 0 && std::signbit(value);
  if (value > -kExactWhole && value < kExactWhole && !negativeZero &&
      value == static_cast<float>(static_cast<std::int32_t>(value))) {
    return static_cast<std::int64_t>(value);
  }
  const double shortest = shortestForm(value);
  constexpr double kExactDouble = 9007199254740992.0;  // 2^53
  if (shortest > -kExactDouble && shortest < kExactDouble && !negativeZero &&
      shortest == static_cast<double>(static_cast<std::int64_t>(shortest))) {
    return static_cast<std::int64_t>(shortest);
  }
  return shortest;
}

Json named(float index, NameList names) {
  return Json{{"index", number(index)}, {"name", withoutPadding(nameOf(names, index))}};
}

// What the sheet shows of the scores: the percentile beside an 18
// strength, and the score before the racial adjustments where it differs.
Json abilities(const Character& c) {
  const auto score = [&c](int k) { return Json{{"score", number(c.abilities[k])}}; };
  Json strength = score(ability::kStrength);
  if (c.abilities[ability::kStrength] == 18.0f) {
    strength["exceptional_strength"] = number(c.exceptionalStrength);
  }
  Json constitution = score(ability::kConstitution);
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
  Json values{{"strength",
               {{"hit_probability", number(c.hitProbability)},
                {"damage_adjustment", number(c.damageAdjustment)},
                {"weight_allowance", number(c.weightAllowance)},
                {"open_doors", number(c.openDoors)},
                {"bend_bars_lift_gates", number(c.bendBars)}}}};
  if (isMagicClass(c.characterClass)) {
    values["intelligence"] = {{"chance_to_know_spell", number(c.chanceToKnowSpell)},
                              {"minimum_spells_per_level", number(c.minSpellsPerLevel)},
                              {"maximum_spells_per_level", number(c.maxSpellsPerLevel)}};
  }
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
  if (isThiefClass(character.characterClass)) sheet["thief_skills"] = thiefSkills(character);
  sheet["gold"] = number(character.gold);
  sheet["goods"] = goods(character, tables.catalog);
  return sheet;
}

// The library escapes only C0 in texts; DEL, C1 and the format characters
// it writes as they are. Outside the texts the document is ASCII, so each
// character beyond it stands in a text and may be written as an escape.
std::string escapedForOutput(std::string_view dumped, const TextEncoding& output) {
  std::string out;
  out.reserve(dumped.size());
  for (std::size_t pos = 0; pos < dumped.size();) {
    const std::size_t start = pos;
    const char32_t ch = utf8::next(dumped, pos);
    const bool escaped =
        ch >= kDelete && (isControlChar(ch) || isInvisibleFormatChar(ch) || !output.isUtf8());
    if (!escaped) {
      out.append(dumped.substr(start, pos - start));
      continue;
    }
    const auto unit = [&out](char32_t value) {
      char text[12];
      std::snprintf(text, sizeof text, "\\u%04x", static_cast<unsigned>(value));
      out += text;
    };
    if (ch <= kLastSingleUnit) {
      unit(ch);
    } else {  // beyond the first plane: a surrogate pair
      unit(kHighSurrogate + ((ch - kFirstPairedChar) >> 10));
      unit(kLowSurrogate + ((ch - kFirstPairedChar) & 0x3FF));
    }
  }
  return out;
}

}  // namespace

std::string sheetJson(std::span<const Character> characters, const Tables& tables,
                      const TextEncoding& output) {
  Json list = Json::array();
  for (const Character& character : characters) list.push_back(characterJson(character, tables));
  const Json document{{"format_version", kSheetFormatVersion}, {"characters", list}};
  return escapedForOutput(document.dump(2, ' ', false, Json::error_handler_t::replace), output) +
         "\n";
}

}  // namespace chargen
