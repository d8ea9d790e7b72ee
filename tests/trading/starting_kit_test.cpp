/*
 * Checks kit purchases for generated characters against a second reckoning made from the kit
 * tables and catalog prices. The piece count returned by the purchase splits that replay into
 * owned and unbought pieces. A separate test keeps the tables themselves within the catalog.
 */
#include "trading/starting_kit.h"

#include <gtest/gtest.h>

#include <vector>

#include "create/party_maker.h"
#include "data/game_indexes.h"
#include "data/starting_kits.h"
#include "platform/system/seeded_random.h"

namespace chargen {
namespace {

TEST(StartingKit, BuysInOrderAtListPriceAndStopsWhereTheGoldEnds) {
  int stopped = 0;
  int whole = 0;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SeededRandom random(seed);
    for (Character c : makeParty(100, random)) {
      const float before = c.gold;
      const int bought = buyStartingKit(c, kTables.catalog);
      SCOPED_TRACE(c.name);
      EXPECT_GE(c.gold, 0.0f);
      // The kit's pieces in order: the first `bought` owned, the rest not.
      Character expected = c;
      // The copy was taken after the purchase, so its goods are cleared before the replay adds
      // them again.
      resetOwned(expected, kTables.catalog);
      float spent = 0;
      int piece = 0;
      // Stays negative when the whole kit was bought. With lines of 2 and 4 pieces and 3 bought,
      // the second line's second piece sets it.
      float nextPrice = -1;
      for (const KitItem& line : startingKit(classIndexOf(c.characterClass))) {
        for (int p = 0; p < line.pieces; ++p, ++piece) {
          const float price = kTables.catalog.item(line.department, line.item).price;
          if (piece < bought) {
            expected.owned[line.department][line.item] += 1;
            spent += price;
          } else if (nextPrice < 0) {
            nextPrice = price;
          }
        }
      }
      EXPECT_EQ(c.owned, expected.owned);
      EXPECT_NEAR(before - c.gold, spent, 1e-3f);
      if (nextPrice >= 0) {
        EXPECT_GT(nextPrice, c.gold) << "stopped at a piece it could afford";
        ++stopped;
      } else {
        ++whole;
      }
    }
  }
  // The seeds show both ends: kits bought whole and kits cut short.
  EXPECT_GT(stopped, 0);
  EXPECT_GT(whole, 0);
}

TEST(StartingKit, EveryClassHasOneWithinTheCatalog) {
  for (int k = 1; k <= cls::kCount; ++k) {
    const auto kit = startingKit(k);
    EXPECT_GE(kit.size(), 4u) << k;
    for (const KitItem& line : kit) {
      // The department must be valid before itemCount is asked about it, so a failure here stops
      // the test.
      ASSERT_GE(line.department, 1);
      ASSERT_LE(line.department, kDepartments);
      EXPECT_GE(line.item, 1) << k;
      EXPECT_LE(line.item, kTables.catalog.itemCount(line.department)) << k;
      EXPECT_GE(line.pieces, 1) << k;
    }
  }
  // Class numbers outside the range give an empty kit.
  EXPECT_TRUE(startingKit(0).empty());
  EXPECT_TRUE(startingKit(11).empty());
}

}  // namespace
}  // namespace chargen
