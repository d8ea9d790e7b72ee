/*
 * Turns loaded character records into JSON text with sheetJson and checks that text against the
 * record and the tables it came from. Three tests parse the text and compare values, while the
 * number test searches the raw text, since parsing would lose how a number was spelled. Tests that
 * need unusual values overwrite a few fields of a loaded record first and leave the rest as
 * loaded.
 */
#include "sheet/sheet_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/game_indexes.h"
#include "support/loaded_character.h"

namespace chargen::testing {
namespace {

using Json = nlohmann::json;

// Where each number of the record stands in the document.
struct Placed {
  // A JSON pointer handed to Json::at, which throws when a step of the path is missing, so a
  // renamed or dropped key fails the test.
  const char* pointer;
  // A pointer to member lets one loop read all these fields. Indexes such as race and class are
  // floats too, so they share the table.
  float Character::*field;
};
const Placed kNumbers[] = {
    {"/abilities/strength/exceptional_strength", &Character::exceptionalStrength},
    {"/abilities/constitution/before_racial_adjustment", &Character::baseConstitution},
    {"/abilities/charisma/before_racial_adjustment", &Character::baseCharisma},
    {"/race/index", &Character::race},
    {"/class/index", &Character::characterClass},
    {"/sex/index", &Character::sex},
    {"/alignment/index", &Character::alignment},
    {"/adjustments/strength/hit_probability", &Character::hitProbability},
    {"/adjustments/strength/damage_adjustment", &Character::damageAdjustment},
    {"/adjustments/strength/weight_allowance", &Character::weightAllowance},
    {"/adjustments/strength/open_doors", &Character::openDoors},
    {"/adjustments/strength/bend_bars_lift_gates", &Character::bendBars},
    {"/adjustments/intelligence/chance_to_know_spell", &Character::chanceToKnowSpell},
    {"/adjustments/intelligence/minimum_spells_per_level", &Character::minSpellsPerLevel},
    {"/adjustments/intelligence/maximum_spells_per_level", &Character::maxSpellsPerLevel},
    {"/adjustments/wisdom/magical_attack_adjustment", &Character::magicalAttackAdjustment},
    {"/adjustments/wisdom/chance_of_spell_failure", &Character::spellFailureChance},
    {"/adjustments/dexterity/reaction_adjustment", &Character::dexReactionAdjustment},
    {"/adjustments/dexterity/missile_attack_adjustment", &Character::dexMissileAdjustment},
    {"/adjustments/dexterity/defensive_adjustment", &Character::dexDefenseAdjustment},
    {"/adjustments/constitution/hit_point_adjustment", &Character::hitPointAdjustment},
    {"/adjustments/constitution/system_shock_survival", &Character::systemShock},
    {"/adjustments/constitution/resurrection_survival", &Character::resurrectionSurvival},
    {"/adjustments/charisma/maximum_henchmen", &Character::maxHenchmen},
    {"/adjustments/charisma/loyalty_base", &Character::loyaltyBase},
    {"/adjustments/charisma/reaction_adjustment", &Character::chaReactionAdjustment},
    {"/thief_skills/pick_pockets", &Character::pickPockets},
    {"/thief_skills/open_locks", &Character::openLocks},
    {"/thief_skills/find_remove_traps", &Character::findTraps},
    {"/thief_skills/move_silently", &Character::moveSilently},
    {"/thief_skills/hide_in_shadows", &Character::hideInShadows},
    {"/thief_skills/hear_noise", &Character::hearNoise},
    {"/thief_skills/climb_walls", &Character::climbWalls},
    {"/thief_skills/read_languages", &Character::readLanguages},
    {"/gold", &Character::gold},
};
// Numbered from 1 like the record's scores, so the empty entry at 0 only fills the gap: 1 is
// strength and 6 is charisma.
const char* const kAbilities[] = {"",          "strength",     "intelligence", "wisdom",
                                  "dexterity", "constitution", "charisma"};

TEST(SheetJson, HoldsEveryValueOfTheRecord) {
  const Tables tables = loadedTables();
  for (const char* file : {"FIGHTER.HRO", "TRADER.HRO"}) {
    const Character c = loadedCharacter(file, tables);
    const Json sheet = Json::parse(sheetJson(c, tables));
    EXPECT_EQ(sheet["format_version"], 1) << file;
    EXPECT_EQ(sheet["name"], c.name) << file;
    for (const Placed& placed : kNumbers) {
      const Json& value = sheet.at(Json::json_pointer(placed.pointer));
      // The comparison is exact, with no tolerance: the digits written must lead back to the very
      // same float once the parsed number is narrowed.
      EXPECT_EQ(value.get<float>(), c.*placed.field) << file << placed.pointer;
    }
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(sheet["abilities"][kAbilities[k]]["score"].get<float>(), c.abilities[k]) << file;
    }
    EXPECT_EQ(sheet["adjustments"]["wisdom"]["spell_bonus"], c.spellBonus) << file;
    EXPECT_EQ(
        sheet["class"]["name"],
        std::string(nameOf(tables.names.classNames, c.characterClass).substr(1)))  // no padding
        << file;

    // Every owned item once, in the catalog's order, and nothing else.
    std::size_t next = 0;
    for (int d = 1; d <= kDepartments; ++d) {
      for (int i = 1; i <= tables.catalog.itemCount(d); ++i) {
        if (c.owned[d][i] == 0) continue;
        // ASSERT leaves the test here, before the next line could index past the end of a goods
        // array that is too short.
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
    // The loop alone would miss surplus entries: with three owned items and four goods it ends
    // with next at 3, and only this comparison with 4 fails.
    EXPECT_EQ(next, sheet["goods"].size()) << file;
  }
}

// The digits the program shows, not those of the widened double; whole
// numbers without a fraction.
TEST(SheetJson, WritesNumbersInTheFloatsShortestForm) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("TRADER.HRO", tables);
  // Widened to double, .05f reads 0.05000000074505806, so the plain 0.05 expected below shows that
  // the float itself was formatted.
  c.hearNoise = .05f;
  c.weightAllowance = -100;
  c.bendBars = 1e20f;
  const std::string text = sheetJson(c, tables);
  // The comma or line break after a number pins its last digit, so 32.50 would not pass for 32.5.
  // The bend bars entry ends in a line break because it closes its object.
  for (const char* written :
       {"\"gold\": 71.72985,", "\"hear_noise\": 0.05,", "\"weight_allowance\": -100,",
        "\"bend_bars_lift_gates\": 1e+20\n", "\"price_each\": 0.0049", "\"open_locks\": 32.5,"}) {
    EXPECT_NE(text.find(written), std::string::npos) << written;
  }
}

TEST(SheetJson, ReplacesBytesThatAreNotUtf8) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("FIGHTER.HRO", tables);
  // The byte ff occurs nowhere in UTF-8 and must become U+FFFD, written ef bf bd, while the valid
  // pair c3 96 must survive. A hex escape swallows every hex digit after it; the U that follows
  // here is none, so the escape ends in time.
  c.name = "BR\xffUNO \xc3\x96";
  // A lead byte whose second byte is missing at the end of the string must give one replacement
  // mark.
  c.spellBonus = "\xc3";
  const Json sheet = Json::parse(sheetJson(c, tables));  // throws on bytes that are not UTF-8
  EXPECT_EQ(sheet["name"], "BR\xef\xbf\xbdUNO \xc3\x96");
  EXPECT_EQ(sheet["adjustments"]["wisdom"]["spell_bonus"], "\xef\xbf\xbd");
}

// Which blocks the sheet shows for each class, as the class groups say.
TEST(SheetJson, SaysWhichValuesTheSheetShows) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("FIGHTER.HRO", tables);
  const struct {
    float characterClass;
    // The last two differ for the monk, whose thief skills are on the sheet without pocket picking
    // and languages.
    bool intelligence, wisdomSpells, thief, pocketsAndLanguages;
  } cases[] = {
      {0, false, false, false, false},
      {cls::kCleric, false, true, false, false},
      {cls::kFighter, false, false, false, false},
      {cls::kIllusionist, true, false, false, false},
      {cls::kAssassin, false, false, true, true},
      {cls::kMonk, false, false, true, false},
      {10.5f, false, false, false, false},
  };
  for (const auto& k : cases) {
    // Only the class changes between rows, so a flag that differs can only come from the class.
    c.characterClass = k.characterClass;
    const Json sheet = Json::parse(sheetJson(c, tables));
    EXPECT_EQ(sheet["adjustments"]["intelligence"]["on_sheet"], k.intelligence) << k.characterClass;
    EXPECT_EQ(sheet["adjustments"]["wisdom"]["spells_on_sheet"], k.wisdomSpells)
        << k.characterClass;
    EXPECT_EQ(sheet["adjustments"]["dexterity"]["on_sheet"], false) << k.characterClass;
    EXPECT_EQ(sheet["thief_skills"]["on_sheet"], k.thief) << k.characterClass;
    EXPECT_EQ(sheet["thief_skills"]["pick_pockets_and_read_languages_on_sheet"],
              k.pocketsAndLanguages)
        << k.characterClass;
  }
}

}  // namespace
}  // namespace chargen::testing
