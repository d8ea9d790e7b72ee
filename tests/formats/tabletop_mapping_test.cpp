/*
 * Pins down how character data becomes what tabletop formats take: damage ranges to dice, gold to
 * coins, alignment numbers to codes, names to displayable text, owned items to ids, and owned
 * armour to what is worn. Small tables of input and expected output cover the special cases, while
 * the dice and the ids are also run over the whole arms list and the whole grid of item numbers.
 * The tests share kTables and otherwise build their own input.
 */
#include "formats/tabletop_mapping.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <set>

#include "formats/owned_goods.h"

namespace chargen::testing {
namespace {

TEST(TabletopDice, OneRuleFromARangeToDice) {
  // If the high end is a multiple of the low end, the low end is the number of dice: 3-18 is 3d6,
  // and 2-8 is 2d4 rather than 1d7+1. Otherwise one die is shifted: 2-7 has six values, so it is
  // 1d6+1.
  const struct {
    DamageRange range;
    const char* dice;
  } cases[] = {
      {{1, 8}, "1d8"},  {{1, 10}, "1d10"}, {{2, 8}, "2d4"},   {{3, 18}, "3d6"}, {{2, 12}, "2d6"},
      {{3, 12}, "3d4"}, {{2, 7}, "1d6+1"}, {{2, 5}, "1d4+1"}, {{2, 10}, "2d5"}, {{1, 1}, "1d1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(diceOf(c.range), c.dice) << c.range.low << "-" << c.range.high;
  }
}

TEST(TabletopDice, ReadsTheCatalogsLowDotHigh) {
  // Without the written return type the lambda would return the item by value.
  const auto arms = [](int item) -> const CatalogItem& {
    return kTables.catalog.item(department::kArms, item);
  };
  // 2.12 and 3.18 keep their digits; the data's 1.10, held as 1.1, is 1
  // to 10 where the data gives it; the bastard sword's 2.1 for large foes
  // would end below its start, and is 2 to 10.
  EXPECT_EQ(smallMediumRange(23, arms(23)), (DamageRange{2, 8}));
  EXPECT_EQ(largeRange(23, arms(23)), (DamageRange{2, 12}));
  EXPECT_EQ(largeRange(50, arms(50)), (DamageRange{3, 18}));
  EXPECT_EQ(smallMediumRange(50, arms(50)), (DamageRange{1, 10}));
  EXPECT_EQ(smallMediumRange(26, arms(26)), (DamageRange{1, 10}));
  for (const int item : {8, 18, 22}) {
    EXPECT_EQ(largeRange(item, arms(item)), (DamageRange{1, 10})) << item;
  }
  EXPECT_EQ(largeRange(46, arms(46)), (DamageRange{2, 10}));
  EXPECT_EQ(largeRange(16, arms(16)), (DamageRange{1, 2}));
}

// The lowest and highest roll of dice written NdS or NdS+K.
DamageRange rollsOf(const std::string& dice) {
  int count = 0;
  int sides = 0;
  int plus = 0;
  // For "2d4" the reading stops after two numbers and plus keeps its 0; "1d6+1" fills all three
  // and gives 1+1 = 2 to 1*6+1 = 7.
  const int read = std::sscanf(dice.c_str(), "%dd%d+%d", &count, &sides, &plus);
  EXPECT_GE(read, 2) << dice;
  return {count + plus, count * sides + plus};
}

TEST(TabletopDice, EveryArmsItemsDiceRollItsRange) {
  const Catalog& catalog = kTables.catalog;
  for (int item = 1; item <= catalog.itemCount(department::kArms); ++item) {
    const CatalogItem& entry = catalog.item(department::kArms, item);
    for (const DamageRange range : {smallMediumRange(item, entry), largeRange(item, entry)}) {
      // A range that starts below 1 or runs backwards has no dice, so the test stops before diceOf
      // is asked.
      ASSERT_GE(range.low, 1) << item;
      ASSERT_GE(range.high, range.low) << item;
      EXPECT_EQ(rollsOf(diceOf(range)), range) << item << ": " << diceOf(range);
    }
  }
}

TEST(TabletopCoins, SplitsTheGoldAsShownRoundedDownToTheCopper) {
  // A silver is 10 copper, so silverPerGold sets the copper in a gold piece. At 10, the .72985 is
  // 72.985 copper, cut to 72: 7 silver, 2 copper. At 20 it is 145.97, cut to 145: 14 silver, 5
  // copper.
  const struct {
    float gold;
    int silverPerGold;
    Coins coins;
  } cases[] = {
      {71.72985f, 10, {71, 7, 2}},
      {71.72985f, 20, {71, 14, 5}},
      {.29f, 10, {0, 2, 9}},  // .29f is a little below .29 as a float
      {.29f, 20, {0, 5, 8}},
      {140, 10, {140, 0, 0}},
      {.0049f, 10, {0, 0, 0}},
      {1e-30f, 10, {0, 0, 0}},
      {0, 10, {0, 0, 0}},
      {-5, 10, {0, 0, 0}},
      {12345678, 20, {12345678, 0, 0}},
  };
  for (const auto& c : cases) {
    const Coins coins = coinsOf(c.gold, c.silverPerGold);
    EXPECT_EQ(coins.gold, c.coins.gold) << c.gold << " at " << c.silverPerGold;
    EXPECT_EQ(coins.silver, c.coins.silver) << c.gold << " at " << c.silverPerGold;
    EXPECT_EQ(coins.copper, c.coins.copper) << c.gold << " at " << c.silverPerGold;
  }
  // Gold no purse holds, and no number at all, give a bounded sum.
  EXPECT_EQ(wholeCopper(3e38f, 200), wholeCopper(1e30f, 200));
  // NaN has no defined conversion to an integer, so it must be caught beforehand and count as 0.
  EXPECT_EQ(wholeCopper(__builtin_nanf(""), 100), 0);
}

TEST(TabletopAlignment, EveryIndexHasTheCodeOfItsName) {
  for (int index = 1; index <= 9; ++index) {
    // The code is the initials of the name, NEUTRAL alone being "n".
    std::string initials;
    // True at the start and after each space, so padding before a name adds no letter and each
    // word gives one.
    bool wordStart = true;
    for (const char ch : nameOf(kTables.names.alignmentNames, static_cast<float>(index))) {
      if (wordStart && ch != ' ') initials += static_cast<char>(std::tolower(ch));
      wordStart = ch == ' ';
    }
    EXPECT_EQ(arsAlignmentCode(static_cast<float>(index)), initials) << index;
  }
  // 0 and 10 lie just outside the nine indexes, and 1.5 must be refused, not cut down to 1.
  EXPECT_FALSE(arsAlignmentCode(0));
  EXPECT_FALSE(arsAlignmentCode(10));
  EXPECT_FALSE(arsAlignmentCode(1.5f));
}

TEST(TabletopNames, ShowOnlyVisibleCharactersAndNeverNothing) {
  // Spaces alone count as no name once trimmed. A control code is shown as the character at U+2400
  // plus its value: 1b becomes U+241B, written e2 90 9b.
  const struct {
    std::string given;
    std::string shown;
  } cases[] = {
      {"Jem", "Jem"},
      {"  Jem  ", "Jem"},
      {"", "MR. E"},
      {"     ", "MR. E"},
      {"A\x1b[2JB", "A\xe2\x90\x9b[2JB"},        // ESC as its picture
      {"\xe2\x80\xaeLIVE", "\xef\xbf\xbdLIVE"},  // U+202E as U+FFFD
      {"\xff", "\xef\xbf\xbd"},                  // not UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(tabletopName(c.given), c.shown) << c.given;
  EXPECT_EQ(htmlText("<b>&\x07"), "&lt;b&gt;&amp;\xe2\x90\x87");
  EXPECT_EQ(titleCase(" MAGIC USER"), "Magic User");
  // A hyphen starts a new word just as a space does.
  EXPECT_EQ(titleCase("HALF-ELF"), "Half-Elf");
  EXPECT_EQ(titleCase(""), "");
}

TEST(TabletopIds, DerivedFromTheCharacterAndUniqueInIt) {
  Character jem;
  jem.name = "Jem";
  jem.abilities = {0, 12, 13, 14, 15, 16, 17};
  std::set<std::string> ids;
  for (int department = 0; department <= kDepartments; ++department) {
    for (int item = 0; item <= kMaxItems; ++item) {
      const std::string id = itemId(jem, department, item);
      ASSERT_EQ(id.size(), 16u);
      for (const char ch : id) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << id;
      // Asking again must give the same id, which rules out a counter or a random source.
      EXPECT_EQ(itemId(jem, department, item), id);
      ids.insert(id);
    }
  }
  // The set drops duplicates, so it reaches the number of pairs only if no two items share an id.
  EXPECT_EQ(ids.size(), (kDepartments + 1u) * (kMaxItems + 1u));
  Character other = jem;
  // One score going from 15 to 9, or one letter of the name, must be enough to change the id.
  other.abilities[4] = 9;
  EXPECT_NE(itemId(other, 2, 48), itemId(jem, 2, 48));
  other = jem;
  other.name = "Jen";
  EXPECT_NE(itemId(other, 2, 48), itemId(jem, 2, 48));
}

TEST(TabletopArmour, WearsTheBestBodyArmourAndTheFirstShield) {
  Character c;
  // 0 stands for nothing worn; the item numbers of real armour start at 1.
  EXPECT_EQ(wornArmour(c, kTables.catalog).body, 0);
  EXPECT_EQ(wornArmour(c, kTables.catalog).shield, 0);
  c.owned[department::kArmour][3] = 1;   // HELMET,great: never body armour
  c.owned[department::kArmour][5] = 1;   // LEATHER, 8
  c.owned[department::kArmour][7] = 2;   // PLATE, 3
  c.owned[department::kArmour][11] = 1;  // SHIELD,small
  c.owned[department::kArmour][12] = 1;  // SHIELD,small,wooden
  c.owned[department::kArmour][13] = 1;  // SPLINTED, 4
  // The lower armour number is the better one: PLATE at 3 wins over SPLINTED at 4 and LEATHER at
  // 8, although it stands between them in the list.
  const WornArmour worn = wornArmour(c, kTables.catalog);
  EXPECT_EQ(worn.body, 7);
  EXPECT_EQ(worn.shield, 11);
  c.owned[department::kArmour][7] = 0;
  c.owned[department::kArmour][1] = 1;  // BANDED, 4 like SPLINTED, before it
  EXPECT_EQ(wornArmour(c, kTables.catalog).body, 1);
}

}  // namespace
}  // namespace chargen::testing
