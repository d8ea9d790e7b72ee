/*
 * Renders characters with sheetJson, parses the text back and compares it with the records it came
 * from. A table ties each JSON pointer to a Character field and to a condition saying when the
 * value must be present; one test walks that table over a range of class numbers, and the others
 * cover number formatting, bytes that are not UTF-8, and parties. The helpers sheetOf and only do
 * the round trip for a single character. Json::parse throws on malformed text, so each test that
 * parses also proves the output is valid JSON.
 */
#include "formats/sheet_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/game_indexes.h"
#include "support/loaded_character.h"

namespace chargen::testing {
namespace {

using Json = nlohmann::json;

// Where each number of the record stands in the document, and when the
// sheet shows it (the document holds it then and only then).
using Shown = bool (*)(const Character&);
// These conditions take the whole record so that they share the type Shown with the lambdas in
// kNumbers, which compare fields of it.
bool always(const Character&) { return true; }
bool magic(const Character& c) { return isMagicClass(c.characterClass); }
bool priest(const Character& c) { return isPriestClass(c.characterClass); }
bool thief(const Character& c) { return isThiefClass(c.characterClass); }
// Narrower than thief: a monk's document must lack pick_pockets and read_languages, the two rows
// that use this condition.
bool thiefButMonk(const Character& c) { return thief(c) && !isIndex(c.characterClass, cls::kMonk); }
// Rows with this condition assert absence: the record has the three dexterity adjustments, but the
// document must not hold them.
bool never(const Character&) { return false; }

// One expected number. The pointer to member lets a single loop read whichever float field a row
// names, through c.*placed.field.
struct Placed {
  const char* pointer;
  float Character::*field;
  Shown shown;
};
// The first three rows depend on scores and not on class: exceptional strength appears only at a
// strength of exactly 18, and a score before racial adjustment only when it differs from the
// present one. A row can name only a float member of Character; text such as the spell bonus has
// to be checked outside the table.
const Placed kNumbers[] = {
    {"/abilities/strength/exceptional_strength", &Character::exceptionalStrength,
     [](const Character& c) { return c.abilities[ability::kStrength] == 18.0f; }},
    {"/abilities/constitution/before_racial_adjustment", &Character::baseConstitution,
     [](const Character& c) { return c.abilities[ability::kConstitution] != c.baseConstitution; }},
    {"/abilities/charisma/before_racial_adjustment", &Character::baseCharisma,
     [](const Character& c) { return c.abilities[ability::kCharisma] != c.baseCharisma; }},
    {"/race/index", &Character::race, always},
    {"/class/index", &Character::characterClass, always},
    {"/sex/index", &Character::sex, always},
    {"/alignment/index", &Character::alignment, always},
    {"/adjustments/strength/hit_probability", &Character::hitProbability, always},
    {"/adjustments/strength/damage_adjustment", &Character::damageAdjustment, always},
    {"/adjustments/strength/weight_allowance", &Character::weightAllowance, always},
    {"/adjustments/strength/open_doors", &Character::openDoors, always},
    {"/adjustments/strength/bend_bars_lift_gates", &Character::bendBars, always},
    {"/adjustments/intelligence/chance_to_know_spell", &Character::chanceToKnowSpell, magic},
    {"/adjustments/intelligence/minimum_spells_per_level", &Character::minSpellsPerLevel, magic},
    {"/adjustments/intelligence/maximum_spells_per_level", &Character::maxSpellsPerLevel, magic},
    {"/adjustments/wisdom/magical_attack_adjustment", &Character::magicalAttackAdjustment, always},
    {"/adjustments/wisdom/chance_of_spell_failure", &Character::spellFailureChance, priest},
    {"/adjustments/dexterity/reaction_adjustment", &Character::dexReactionAdjustment, never},
    {"/adjustments/dexterity/missile_attack_adjustment", &Character::dexMissileAdjustment, never},
    {"/adjustments/dexterity/defensive_adjustment", &Character::dexDefenseAdjustment, never},
    {"/adjustments/constitution/hit_point_adjustment", &Character::hitPointAdjustment, always},
    {"/adjustments/constitution/system_shock_survival", &Character::systemShock, always},
    {"/adjustments/constitution/resurrection_survival", &Character::resurrectionSurvival, always},
    {"/adjustments/charisma/maximum_henchmen", &Character::maxHenchmen, always},
    {"/adjustments/charisma/loyalty_base", &Character::loyaltyBase, always},
    {"/adjustments/charisma/reaction_adjustment", &Character::chaReactionAdjustment, always},
    {"/thief_skills/pick_pockets", &Character::pickPockets, thiefButMonk},
    {"/thief_skills/open_locks", &Character::openLocks, thief},
    {"/thief_skills/find_remove_traps", &Character::findTraps, thief},
    {"/thief_skills/move_silently", &Character::moveSilently, thief},
    {"/thief_skills/hide_in_shadows", &Character::hideInShadows, thief},
    {"/thief_skills/hear_noise", &Character::hearNoise, thief},
    {"/thief_skills/climb_walls", &Character::climbWalls, thief},
    {"/thief_skills/read_languages", &Character::readLanguages, thiefButMonk},
    {"/gold", &Character::gold, always},
};
// Abilities count from 1, so the empty entry at 0 keeps kAbilities[k] in step with c.abilities[k].
const char* const kAbilities[] = {"",          "strength",     "intelligence", "wisdom",
                                  "dexterity", "constitution", "charisma"};

// The one character of a document.
Json only(const std::string& document) {
  const Json parsed = Json::parse(document);
  // These are EXPECT and not ASSERT because a fatal gtest assertion returns without a value, which
  // does not compile in a function that returns Json.
  EXPECT_EQ(parsed["format_version"], 3);
  EXPECT_EQ(parsed["characters"].size(), 1u);
  return parsed["characters"][0];
}

// A span of length 1 over the record makes a party of one without copying the character.
Json sheetOf(const Character& c, const Tables& tables) {
  return only(sheetJson(std::span(&c, 1), tables));
}

// Presence is checked in both directions: contains must equal the row's condition, so a missing
// value and a superfluous one both fail. The first half varies class and scores; the second uses
// the characters as loaded and compares name, scores, class name and goods.
TEST(SheetJson, HoldsWhatTheSheetShowsAndNothingElse) {
  const Tables tables = loadedTables();
  for (const char* file : {"FIGHTER.HRO", "TRADER.HRO"}) {
    const Character loaded = loadedCharacter(file, tables);
    // Every class, and scores on either side of what decides a value.
    for (int k = 0; k <= cls::kCount + 1; ++k) {
      for (const bool eighteen : {false, true}) {
        Character c = loaded;
        // The last pass uses 10.5, a class number that is not whole, so the document and the
        // conditions must agree on such a value too.
        c.characterClass = k == cls::kCount + 1 ? 10.5f : static_cast<float>(k);
        if (eighteen) c.abilities[ability::kStrength] = 18;
        // Without eighteen the two charisma values are equal and before_racial_adjustment must be
        // absent; with it they differ by 1 and the key must appear.
        c.baseCharisma = c.abilities[ability::kCharisma] + (eighteen ? 1.0f : 0.0f);
        const std::string what = std::string(file) + " class " + std::to_string(k);
        const Json sheet = sheetOf(c, tables);
        for (const Placed& placed : kNumbers) {
          const Json::json_pointer pointer(placed.pointer);
          // Fatal, because at() below would throw if the pointer led nowhere.
          ASSERT_EQ(sheet.contains(pointer), placed.shown(c)) << what << placed.pointer;
          if (!placed.shown(c)) continue;
          // The parser holds the number as a double or an integer; get<float> brings it back to
          // the record's type, so the exact comparison is between floats.
          EXPECT_EQ(sheet.at(pointer).get<float>(), c.*placed.field) << what << placed.pointer;
        }
        // The pointer checks above would still pass if an empty object such as "dexterity": {}
        // were left behind, so the groups themselves are checked here.
        EXPECT_EQ(sheet["adjustments"].contains("dexterity"), false) << what;
        EXPECT_EQ(sheet.contains("thief_skills"), thief(c)) << what;
        EXPECT_EQ(sheet["adjustments"].contains("intelligence"), magic(c)) << what;
        EXPECT_EQ(sheet["adjustments"]["wisdom"].contains("spell_bonus"), priest(c)) << what;
      }
    }
  }
  for (const char* file : {"FIGHTER.HRO", "TRADER.HRO"}) {
    const Character c = loadedCharacter(file, tables);
    const Json sheet = sheetOf(c, tables);
    EXPECT_EQ(sheet["name"], c.name) << file;
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(sheet["abilities"][kAbilities[k]]["score"].get<float>(), c.abilities[k]) << file;
    }
    EXPECT_EQ(
        sheet["class"]["name"],
        std::string(nameOf(tables.names.classNames, c.characterClass).substr(1)))  // no padding
        << file;

    // Every owned item once, in the catalog's order, and nothing else.
    std::size_t next = 0;
    for (int d = 1; d <= kDepartments; ++d) {
      for (int i = 1; i <= tables.catalog.itemCount(d); ++i) {
        if (c.owned[d][i] == 0) continue;
        // Here next is the place where the coming owned item must stand. The check is fatal
        // because indexing a const Json array past its end is undefined.
        ASSERT_LT(next, sheet["goods"].size()) << file;
        const Json& good = sheet["goods"][next++];
        EXPECT_EQ(good["department"], d) << file;
        EXPECT_EQ(good["department_name"], std::string(tables.catalog.departments[d].shortName))
            << file;
        EXPECT_EQ(good["item"], i) << file;
        EXPECT_EQ(good["quantity"].get<float>(), c.owned[d][i]) << file;
        EXPECT_EQ(good["price_each"].get<float>(), tables.catalog.item(d, i).price) << file;
      }
    }
    // Catches surplus entries: with 3 owned items and 4 goods in the document, next stops at 3 and
    // this fails.
    EXPECT_EQ(next, sheet["goods"].size()) << file;
  }
}

// The digits the program shows, not those of the widened double; whole
// numbers without a fraction.
TEST(SheetJson, WritesNumbersInTheFloatsShortestForm) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("TRADER.HRO", tables);
  // As a double .05f is about 0.0500000007 and 1e20f is 100000002004087734272, so writing the
  // widened value in full would not give the short forms expected below.
  c.hearNoise = .05f;
  c.weightAllowance = -100;
  c.bendBars = 1e20f;
  const std::string text = sheetJson(std::span(&c, 1), tables);
  // Where a comma or newline closes the expected text, it proves that the number ends there:
  // 32.50001 would not match "32.5,".
  for (const char* written :
       {"\"gold\": 71.72985,", "\"hear_noise\": 0.05,", "\"weight_allowance\": -100,",
        "\"bend_bars_lift_gates\": 1e+20\n", "\"price_each\": 0.0049", "\"open_locks\": 32.5,"}) {
    EXPECT_NE(text.find(written), std::string::npos) << written;
  }
}

TEST(SheetJson, ReplacesBytesThatAreNotUtf8) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("FIGHTER.HRO", tables);
  // The byte ff can never occur in UTF-8, and a c3 alone lacks its second byte, so each becomes
  // U+FFFD, written ef bf bd. The complete pair c3 96 must come through unchanged.
  c.name = "BR\xffUNO \xc3\x96";
  c.spellBonus = "\xc3";
  // The document has a spell_bonus only for a priest class, so the class is changed before looking
  // for it.
  c.characterClass = cls::kCleric;
  const Json sheet = sheetOf(c, tables);  // throws on bytes that are not UTF-8
  EXPECT_EQ(sheet["name"], "BR\xef\xbf\xbdUNO \xc3\x96");
  EXPECT_EQ(sheet["adjustments"]["wisdom"]["spell_bonus"], "\xef\xbf\xbd");
}

// A party is one document, its characters in order.
TEST(SheetJson, HoldsEveryCharacterOfAPartyInOneDocument) {
  const Tables tables = loadedTables();
  const std::vector<Character> party = {loadedCharacter("FIGHTER.HRO", tables),
                                        loadedCharacter("TRADER.HRO", tables)};
  const Json document = Json::parse(sheetJson(party, tables));
  EXPECT_EQ(document["format_version"], 3);
  ASSERT_EQ(document["characters"].size(), 2u);
  for (std::size_t k = 0; k < party.size(); ++k) {
    // An entry must equal the one the character gets alone, so neither its place in the party nor
    // its companions may influence it.
    EXPECT_EQ(document["characters"][k], sheetOf(party[k], tables)) << k;
  }
}

}  // namespace
}  // namespace chargen::testing
