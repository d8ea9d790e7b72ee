/*
 * Checks the fixed name lists and item catalogue in kTables by counting their values and comparing
 * sample rows, so a lost row or a changed number shows. Names, departments and items are numbered
 * from 1. The last test checks that clearing a character's owned quantities leaves the gold alone.
 */
#include "data/tables.h"

#include <gtest/gtest.h>

#include "console/number_text.h"

namespace chargen {
namespace {

const Tables& tables = kTables;

// The values the tables hold: each name, and each item's name and price,
// with the armour class of ARMOR and the weight and two damages of ARMS.
int heldValues(const Tables& t) {
  const NameTables& n = t.names;
  int values = static_cast<int>(n.abilityNames.size() + n.raceNames.size() + n.classNames.size() +
                                n.alignmentNames.size() + n.sexNames.size());
  for (int k = 1; k <= kDepartments; ++k) {
    // Department 1 gives 14 * 3 = 42 values, department 2 gives 52 * 5 = 260, and the other 99
    // items give 198. With the 34 names that makes 534.
    values += t.catalog.itemCount(k) * (2 + (k == 1 ? 1 : k == 2 ? 3 : 0));
  }
  return values;
}

TEST(TablesTest, TheTablesHoldEveryValueOfTheData) {
  EXPECT_EQ(heldValues(tables), 534);
  const int counts[] = {14, 52, 11, 3, 21, 29, 10, 6, 9, 10};
  int total = 0;
  for (int k = 1; k <= kDepartments; ++k) {
    EXPECT_EQ(tables.catalog.itemCount(k), counts[k - 1]) << k;
    total += tables.catalog.itemCount(k);
  }
  EXPECT_EQ(total, 165);
}

TEST(TablesTest, NamesAreHeldExactly) {
  const NameTables& n = tables.names;
  EXPECT_EQ(n.abilityNames.front(), "STRENGTH            ");
  // The padding lines up the scores in the score list and on the sheet.
  for (std::string_view name : n.abilityNames) EXPECT_EQ(name.size(), 20u);
  EXPECT_EQ(nameOf(n.classNames, 1), " CLERIC");
  EXPECT_EQ(nameOf(n.classNames, 10), "MONK");
  EXPECT_EQ(nameOf(n.raceNames, 7), "HUMAN");
  EXPECT_EQ(nameOf(n.alignmentNames, 9), "CHAOTIC EVIL");
  EXPECT_EQ(nameOf(n.sexNames, 2), "FEMALE");
}

TEST(TablesTest, AnIndexOutsideAListIsTheEmptyName) {
  // The index is rounded first: 0.4 becomes 0 and 10.5 becomes 11, both outside the ten classes.
  // Unlike listIndex, nameOf has no fallback entry.
  for (float index : {0.0f, -1.0f, 0.4f, 10.5f, 11.0f, 1e30f, -1e30f}) {
    EXPECT_EQ(nameOf(tables.names.classNames, index), "") << index;
  }
  EXPECT_EQ(nameOf(tables.names.classNames, 9.6f), "MONK");
}

TEST(TablesTest, CatalogRowsKeepTheirNumbers) {
  const Catalog& c = tables.catalog;
  EXPECT_EQ(c.item(1, 1).name, "BANDED     ");
  EXPECT_EQ(c.item(1, 7).armourClass, 3);
  EXPECT_EQ(c.item(2, 50).name, "SWORD,two-handed");
  EXPECT_EQ(c.item(2, 50).damageSmallMedium, 1.1f);
  EXPECT_EQ(c.item(2, 50).damageLarge, 3.18f);
  EXPECT_EQ(c.item(2, 50).weight, 250);
  EXPECT_EQ(formatNumber(c.item(6, 26).price), " .0049");
  EXPECT_EQ(c.item(6, 29).name, "TORCH     ");
  EXPECT_EQ(c.item(10, 5).name, "GALLEY,large");
  EXPECT_EQ(c.item(10, 5).price, 25000);
  EXPECT_EQ(c.item(9, 9).name, "SADDLE BLANKET");
}

TEST(TablesTest, ResetOwnedClearsQuantitiesAndNothingElse) {
  Character c;
  c.gold = 12.5f;
  // The last item of department 2 and the last of department 10, so a loop that stops one short is
  // caught.
  c.owned[2][52] = 3;
  c.owned[10][10] = 1;
  resetOwned(c, tables.catalog);
  EXPECT_EQ(c.owned[2][52], 0);
  EXPECT_EQ(c.owned[10][10], 0);
  EXPECT_EQ(c.gold, 12.5f);
}

}  // namespace
}  // namespace chargen
