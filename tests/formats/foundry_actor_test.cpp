/*
 * Checks the two actor files, ARS and OSE, made from a character. A table of cases is turned into
 * full characters by the rule functions and the starting kit, and both files are compared byte for
 * byte with stored golden files. The other tests parse the files as JSON and check what a golden
 * file can't prove by itself: that goods, coins, worn armour, names and flags agree with the
 * record and the catalog. Those checks still hold the output to account when the golden files are
 * written anew.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "console/utf8.h"
#include "console/visible_char.h"
#include "data/game_indexes.h"
#include "formats/foundry_ars.h"
#include "formats/foundry_ose.h"
#include "formats/json_number.h"
#include "formats/sheet_json.h"
#include "formats/tabletop_mapping.h"
#include "rules/derived_values.h"
#include "rules/starting_kit.h"

namespace chargen::testing {
namespace {

using Json = nlohmann::json;

// One character of every class, and with them one of every race and
// alignment, each with its class's kit; some with more goods, so that
// every department, worn and unworn armour, a helmet and an 18 strength
// with and without its percentile are in a file.
struct GoldenCase {
  const char* file;  // tests/formats/golden/FILE.ars.json and .ose.json
  const char* name;
  int race;
  int characterClass;
  int alignment;
  int sex;
  // Scores stand at indexes 1 to 6, as the ability constants count them; index 0 is a filler and
  // is 0 in every case.
  std::array<float, 7> abilities;
  // Only the fighter, with 76, and the ranger, with 100, have a percentile, both on a strength of
  // 18.
  float exceptionalStrength;
  float gold;
  std::vector<std::array<int, 3>> extra;  // department, item, quantity
};

// Other tests pick cases by position: 0 is the cleric, 2 the fighter with all the armour, 7 the
// thief. Add new cases at the end, or those tests run on another character.
const GoldenCase kCases[] = {
    {"cleric",
     "Osric",
     race::kHalfOrc,
     cls::kCleric,
     4,
     sex::kMale,
     {0, 14, 10, 16, 9, 15, 7},
     0,
     141.3f,
     {{8, 4, 1}, {8, 6, 2}, {4, 2, 12}}},
    {"druid",
     "Fenna",
     race::kHalfElf,
     cls::kDruid,
     5,
     sex::kFemale,
     {0, 11, 12, 14, 13, 10, 15},
     0,
     88.29f,
     {{4, 1, 3}, {5, 6, 1}}},
    {"fighter",
     "Bruno",
     race::kDwarf,
     cls::kFighter,
     9,
     sex::kMale,
     {0, 18, 9, 11, 13, 17, 8},
     76,
     212.55f,
     {{1, 7, 1}, {1, 5, 1}, {1, 3, 1}, {1, 12, 1}, {2, 50, 1}, {5, 11, 1}, {9, 6, 1}, {10, 4, 1}}},
    {"paladin",
     "Aldric",
     race::kHuman,
     cls::kPaladin,
     1,
     sex::kMale,
     {0, 17, 10, 13, 12, 15, 17},
     0,
     150.0049f,
     {{2, 26, 1}}},
    {"ranger",
     "Wren",
     race::kHalfElf,
     cls::kRanger,
     2,
     sex::kFemale,
     {0, 18, 13, 14, 15, 16, 11},
     100,
     60.75f,
     {{2, 46, 1}, {2, 3, 6}}},
    {"magic_user",
     "Ilsa",
     race::kElf,
     cls::kMagicUser,
     3,
     sex::kFemale,
     {0, 8, 17, 12, 16, 13, 12},
     0,
     31.1f,
     {{6, 6, 1}, {7, 9, 4}}},
    {"illusionist",
     "Tobble",
     race::kGnome,
     cls::kIllusionist,
     6,
     sex::kMale,
     {0, 9, 16, 11, 17, 12, 10},
     0,
     22.47f,
     {{3, 10, 1}}},
    {"thief",
     "Pip, the Quick",
     race::kHalfling,
     cls::kThief,
     8,
     sex::kFemale,
     {0, 10, 12, 9, 18, 13, 11},
     0,
     48.02f,
     {{2, 42, 1}, {6, 26, 10}}},
    {"assassin",
     "Grask",
     race::kHalfOrc,
     cls::kAssassin,
     7,
     sex::kMale,
     {0, 15, 13, 10, 16, 14, 6},
     0,
     77.7f,
     {{2, 16, 12}, {2, 13, 1}, {2, 39, 1}}},
    {"monk",
     "Brother Amon",
     race::kHuman,
     cls::kMonk,
     4,
     sex::kMale,
     {0, 15, 11, 15, 15, 11, 10},
     0,
     5.5f,
     {{2, 44, 1}}},
};

Character characterOf(const GoldenCase& golden) {
  Character c;
  c.name = golden.name;
  c.abilities = golden.abilities;
  c.exceptionalStrength = golden.exceptionalStrength;
  // The base scores are copied before the derive steps run, since those take the record by
  // reference and may change it.
  c.baseConstitution = c.abilities[ability::kConstitution];
  c.baseCharisma = c.abilities[ability::kCharisma];
  c.race = static_cast<float>(golden.race);
  c.characterClass = static_cast<float>(golden.characterClass);
  c.alignment = static_cast<float>(golden.alignment);
  c.sex = static_cast<float>(golden.sex);
  // The sheet's values as the rule tables give them, for the biography.
  for (void (*derive)(Character&) :
       {deriveStrengthValues, deriveIntelligenceValues, deriveWisdomValues, deriveDexterityValues,
        applyRacialThiefAdjustments, deriveConstitutionValues, deriveCharismaValues}) {
    derive(c);
  }
  c.gold = golden.gold;
  buyStartingKit(c, kTables.catalog);
  for (const auto& [department, item, quantity] : golden.extra) {
    // Added to what the kit bought, so a good that is in both ends with the sum of the two
    // quantities.
    c.owned[department][item] += static_cast<float>(quantity);
  }
  return c;
}

std::string goldenPath(const std::string& name) {
  // Built on the source directory, so an update writes into the source tree and not beside the
  // test program.
  return std::string(CHARGEN_SOURCE_DIR) + "/tests/formats/golden/" + name;
}

// The golden file's bytes; with CHARGEN_UPDATE_GOLDEN=1 in the
// environment the file is written from the program first.
std::string golden(const std::string& name, const std::string& made) {
  // Only the first character is looked at, so any value that begins with 1 updates. The comparison
  // that follows then passes as long as the file could be written, because it reads back the same
  // bytes.
  if (const char* update = std::getenv("CHARGEN_UPDATE_GOLDEN"); update && *update == '1') {
    // The stream is a temporary and closes at the end of this statement, so the read below sees
    // all the bytes.
    std::ofstream(goldenPath(name), std::ios::binary) << made;
  }
  std::ifstream in(goldenPath(name), std::ios::binary);
  // An ASSERT can't be used in a function that returns a value. A missing file is reported here
  // and gives an empty text, so the caller's comparison fails too.
  EXPECT_TRUE(in) << "no golden file " << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FoundryActor, EveryClassAndRaceGivesItsGoldenFileByteForByte) {
  for (const GoldenCase& goldenCase : kCases) {
    const Character c = characterOf(goldenCase);
    const std::string ars = foundryArsActor(c, kTables, 10);
    const std::string ose = foundryOseActor(c, kTables);
    EXPECT_EQ(ars, golden(std::string(goldenCase.file) + ".ars.json", ars)) << goldenCase.file;
    EXPECT_EQ(ose, golden(std::string(goldenCase.file) + ".ose.json", ose)) << goldenCase.file;
  }
}

// The goods' worth as the JSON sheet lists it, in double.
double sheetWorth(const Character& c) {
  // The sheet must be a copy, not a reference, because the parsed document is a temporary that is
  // gone after this line.
  const Json sheet = Json::parse(sheetJson(std::span(&c, 1), kTables))["characters"][0];
  double worth = 0;
  for (const Json& good : sheet["goods"]) {
    worth += good["quantity"].get<double>() * good["price_each"].get<double>();
  }
  return worth;
}

TEST(FoundryActor, EveryGoodIsAnItemOfItsCatalogPlaceQuantityAndCost) {
  for (const GoldenCase& goldenCase : kCases) {
    const Character c = characterOf(goldenCase);
    const Json ars = Json::parse(foundryArsActor(c, kTables, 10));
    const Json ose = Json::parse(foundryOseActor(c, kTables));
    double arsWorth = 0;
    double oseWorth = 0;
    int arsGoods = 0;
    for (const Json& item : ars["items"]) {
      const int department = item["flags"]["chargen"]["department"];
      const int number = item["flags"]["chargen"]["item"];
      // Department 0 marks items that are not goods from the catalog; they would spoil both the
      // count and the worth.
      if (department == 0) continue;
      ++arsGoods;
      // The record holds quantities as floats; the JSON library compares numbers by value, whether
      // they were written as integers or not.
      EXPECT_EQ(item["system"]["quantity"], c.owned[department][number]);
      // A float price widened to double shows its rounding, as .1 becomes 0.100000001, so the
      // expected price goes through shortestForm instead.
      EXPECT_EQ(item["system"]["cost"]["value"].get<double>(),
                shortestForm(kTables.catalog.item(department, number).price));
      arsWorth +=
          item["system"]["quantity"].get<double>() * item["system"]["cost"]["value"].get<double>();
    }
    for (const Json& item : ose["items"]) {
      if (item["flags"]["chargen"]["department"] == 0) continue;
      // The OSE file keeps the quantity in an object and the cost as a plain number, the other way
      // round from the ARS file.
      oseWorth +=
          item["system"]["quantity"]["value"].get<double>() * item["system"]["cost"].get<double>();
    }
    int owned = 0;
    for (const auto& department : c.owned) {
      // Counts the different goods, not the pieces: each quantity other than 0 adds one, just as
      // each good is one item in the file.
      for (const float quantity : department) owned += quantity != 0;
    }
    EXPECT_EQ(arsGoods, owned) << goldenCase.file;
    // The sums may add the goods in different orders, so they are compared within a few units in
    // the last place and not exactly.
    EXPECT_DOUBLE_EQ(arsWorth, sheetWorth(c)) << goldenCase.file;
    EXPECT_DOUBLE_EQ(oseWorth, sheetWorth(c)) << goldenCase.file;
  }
}

TEST(FoundryActor, CoinsAddUpToTheGoldAtTheWorldsRates) {
  Character c = characterOf(kCases[2]);
  // Set again after the kit, so that the sums below don't depend on what buying it did to the
  // gold.
  c.gold = 212.55f;
  for (const int rate : {10, 20}) {
    const Json currency = Json::parse(foundryArsActor(c, kTables, rate))["system"]["currency"];
    // Everything is counted in copper, with ten to a silver piece and rate silver to a gold piece.
    // 212.55 gold is 21255 copper at rate 10 and 42510 at rate 20. The product on the right is
    // taken before the division, as 21255 / 10 would drop the last digit.
    EXPECT_EQ(currency["gp"].get<int>() * rate * 10 + currency["sp"].get<int>() * 10 +
                  currency["cp"].get<int>(),
              21255 * rate / 10);
    EXPECT_EQ(currency["pp"], 0);
    EXPECT_EQ(currency["ep"], 0);
  }
  const Json ose = Json::parse(foundryOseActor(c, kTables));
  std::map<std::string, Json> coins;
  for (const Json& item : ose["items"]) {
    // The items are const here, and reading a const JSON object by a key it lacks is undefined, so
    // every item must carry this key.
    if (item["system"]["treasure"] == true) coins[item["name"].get<std::string>()] = item["system"];
  }
  // Stops the test when a coin is absent, since the lookups below would add an empty entry for it
  // and fail less clearly.
  ASSERT_EQ(coins.size(), 3u);
  EXPECT_EQ(coins["GP"]["quantity"]["value"], 212);
  EXPECT_EQ(coins["SP"]["quantity"]["value"], 5);
  EXPECT_EQ(coins["CP"]["quantity"]["value"], 5);
  EXPECT_EQ(coins["SP"]["cost"], 0.1);
}

TEST(FoundryActor, WearsBodyArmourAndTheFirstShieldOnly) {
  const Character c = characterOf(kCases[2]);  // chain, plate, leather, helmet, two shields
  std::map<std::string, std::string> arsState;
  const Json ars = Json::parse(foundryArsActor(c, kTables, 10));
  for (const Json& item : ars["items"]) {
    // The race item is passed over; every other item must have a location with a state.
    if (item["type"] == "race") continue;
    arsState[item["name"].get<std::string>()] = item["system"]["location"]["state"];
  }
  EXPECT_EQ(arsState["PLATE"], "equipped");
  EXPECT_EQ(arsState["CHAIN"], "carried");
  EXPECT_EQ(arsState["HELMET,great"], "carried");
  EXPECT_EQ(arsState["SHIELD,small"], "equipped");
  EXPECT_EQ(arsState["SHIELD,small,wooden"], "carried");
  EXPECT_EQ(arsState["HORSE,light war"], "nocarried");
  std::map<std::string, Json> ose;
  const Json oseActor = Json::parse(foundryOseActor(c, kTables));
  for (const Json& item : oseActor["items"]) {
    ose[item["name"].get<std::string>()] = item["system"];
  }
  int worn = 0;
  // Counts over all items, so anything worn beside the plate and the small shield fails the test
  // even if no line here names it.
  for (const auto& [name, system] : ose) worn += system["equipped"] == true;
  EXPECT_EQ(worn, 2);
  EXPECT_EQ(ose["PLATE"]["type"], "heavy");
  EXPECT_EQ(ose["LEATHER"]["type"], "light");
  EXPECT_EQ(ose["PLATE"]["aac"]["value"], 16);
  EXPECT_EQ(ose["SHIELD,small"]["ac"]["value"], 1);
  EXPECT_EQ(ose["SHIELD,small"]["aac"]["value"], 1);
}

// Every string in the document, keys included.
void allStrings(const Json& value, std::vector<std::string>& strings) {
  if (value.is_string()) strings.push_back(value.get<std::string>());
  if (value.is_object()) {
    for (const auto& [key, inner] : value.items()) {
      strings.push_back(key);
      // Goes down through nested objects and arrays, so text at any depth is collected.
      allStrings(inner, strings);
    }
  }
  if (value.is_array()) {
    for (const Json& inner : value) allStrings(inner, strings);
  }
}

TEST(FoundryActor, HostileNamesGiveVisibleTextAndAFallbackName) {
  // An ASCII control character is shown by its picture, 0x2400 above it, so escape, U+001B,
  // becomes U+241B. Direction and zero width characters become U+FFFD. A name that is empty or all
  // blanks gives the fallback.
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"\x1b]0;owned\x07Jem\r\n", "\xe2\x90\x9b]0;owned\xe2\x90\x87Jem\xe2\x90\x8d\xe2\x90\x8a"},
      {"\xe2\x80\xaeJem\xe2\x80\x8b", "\xef\xbf\xbdJem\xef\xbf\xbd"},
      {"", "MR. E"},
      {"   ", "MR. E"},
  };
  for (const auto& c : cases) {
    Character character = characterOf(kCases[0]);
    character.name = c.name;
    for (const std::string& file :
         {foundryArsActor(character, kTables, 10), foundryOseActor(character, kTables)}) {
      const Json actor = Json::parse(file);
      EXPECT_EQ(actor["name"], c.shown);
      EXPECT_EQ(actor["prototypeToken"]["name"], c.shown);
      std::vector<std::string> strings;
      // The whole document is searched and not just the two name fields, so that a raw name copied
      // into any other text is found as well.
      allStrings(actor, strings);
      for (const std::string& text : strings) {
        // Decoded first, because the characters looked for beyond ASCII take several bytes in
        // UTF-8 and can't be told from single ones.
        for (const char32_t ch : utf8::decode(text)) {
          EXPECT_FALSE(isControlChar(ch) || isInvisibleFormatChar(ch))
              << "U+" << std::hex << static_cast<unsigned>(ch) << " in " << text;
        }
      }
    }
  }
}

// A record that no creation filled (every index 0, as after start-up)
// still gives an actor the import takes: a name, an alignment code, no
// race item, no class.
TEST(FoundryActor, ARecordNobodyFilledGivesACompleteActor) {
  const Character empty;
  const Json ars = Json::parse(foundryArsActor(empty, kTables, 10));
  EXPECT_EQ(ars["name"], "MR. E");
  EXPECT_EQ(ars["system"]["details"]["alignment"], "n");
  EXPECT_EQ(ars["system"]["details"]["sex"], "");
  // The parentheses around the JSON value are needed: braces don't shield commas from the
  // preprocessor, which would split it into more macro arguments.
  EXPECT_EQ(ars["system"]["abilities"]["str"], (Json{{"value", 0}, {"percent", 0}}));
  EXPECT_TRUE(ars["items"].empty());
  const Json ose = Json::parse(foundryOseActor(empty, kTables));
  EXPECT_EQ(ose["system"]["details"]["class"], "");
  EXPECT_EQ(ose["items"].size(), 3u);  // the coins, none of them
  for (const Json& coin : ose["items"]) EXPECT_EQ(coin["system"]["quantity"]["value"], 0);
}

TEST(FoundryActor, FlagsHoldTheRecordsIndexesAndTheFormatVersion) {
  const Character c = characterOf(kCases[7]);
  for (const std::string& file : {foundryArsActor(c, kTables, 10), foundryOseActor(c, kTables)}) {
    const Json flags = Json::parse(file)["flags"]["chargen"];
    // The whole object is compared, so a flag added to the files fails here until it is listed;
    // the order of the keys doesn't matter.
    EXPECT_EQ(flags, (Json{{"formatVersion", kTabletopFormatVersion},
                           {"race", race::kHalfling},
                           {"class", cls::kThief},
                           {"alignment", 8},
                           {"sex", sex::kFemale}}));
  }
}

}  // namespace
}  // namespace chargen::testing
