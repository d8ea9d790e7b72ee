/*
 * Tests how buyStartingKit spends a character's gold and fills the owned table. A fixed list of
 * classes and purses is checked piece by piece, then whole seeded parties are checked against the
 * catalog's prices. The last test looks at the kit tables alone, so that every line points at
 * entries the catalog has. The first two tests read the result back through ownedPieces.
 */
#include "rules/starting_kit.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "data/game_indexes.h"
#include "data/starting_kits.h"
#include "platform/system/seeded_random.h"
#include "rules/party_maker.h"

namespace chargen {
namespace {

using Piece = std::tuple<int, int, float>;  // department, item, quantity

// The loops give the pieces by department and then by item. Vectors compare element by element, so
// an expected list must be in that order too.
std::vector<Piece> ownedPieces(const Character& c) {
  std::vector<Piece> pieces;
  for (int d = 1; d <= kDepartments; ++d) {
    for (int i = 1; i <= kTables.catalog.itemCount(d); ++i) {
      if (c.owned[d][i] != 0) pieces.emplace_back(d, i, c.owned[d][i]);
    }
  }
  return pieces;
}

// Each line buys its first alternative that the gold left covers, all its
// pieces or none, and a line it cannot cover is skipped.
TEST(StartingKit, EachLineBuysTheFirstAlternativeTheGoldStillCovers) {
  struct Case {
    const char* what;
    int classIndex;
    float gold;
    std::vector<Piece> owned;  // in department and item order
    float left;
  };
  // The fighter cases take one kit down through its alternatives in department 1: item 2 with 200
  // gold, item 9 with 60, item 5 with 20, and with 9 only the shield, item 12.
  const Case cases[] = {
      {"a fighter with gold for all the first choices",
       cls::kFighter,
       200,
       {{1, 2, 1}, {1, 11, 1}, {2, 48, 1}, {6, 1, 1}, {6, 29, 3}, {7, 8, 1}},
       94.9853f},
      {"scale when chain is too dear, and all the gold gone",
       cls::kFighter,
       60,
       {{1, 9, 1}, {2, 48, 1}},
       0},
      {"leather after the long sword", cls::kFighter, 20, {{1, 5, 1}, {2, 48, 1}}, 0},
      {"a short sword, no armour, the wooden shield",
       cls::kFighter,
       9,
       {{1, 12, 1}, {2, 49, 1}},
       0},
      {"a sack, a meal and torches for a poor monk",
       cls::kMonk,
       5,
       {{2, 44, 1}, {3, 11, 1}, {6, 1, 1}, {6, 29, 3}, {7, 3, 1}},
       1.6353f},
      {"the armour skipped, the pack still bought", cls::kThief, 10, {{2, 49, 1}, {6, 1, 1}}, 0},
      {"three torches or none", cls::kMagicUser, 0.01f, {}, 0.01f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Character c;
    resetOwned(c, kTables.catalog);
    c.characterClass = static_cast<float>(k.classIndex);
    c.gold = k.gold;
    int pieces = 0;
    // The return value counts single pieces, not lines: the first fighter's is 1+1+1+1+3+1 = 8.
    for (const Piece& p : k.owned) pieces += static_cast<int>(std::get<2>(p));
    EXPECT_EQ(buyStartingKit(c, kTables.catalog), pieces);
    EXPECT_EQ(ownedPieces(c), k.owned);
    EXPECT_NEAR(c.gold, k.left, 1e-3f);
  }
}

// Over many parties: what the kit cost is what the gold fell by, and the
// gold never falls below nothing.
TEST(StartingKit, NeverSpendsMoreThanTheCharacterHas) {
  for (const std::uint32_t seed : {1u, 2u, 3u}) {
    SeededRandom random(seed);
    // Taken by value, because buying changes the character. The sums below count everything owned
    // as bought here, so they also need members who own nothing beforehand.
    for (Character c : makeParty(100, random)) {
      const float before = c.gold;
      const int bought = buyStartingKit(c, kTables.catalog);
      SCOPED_TRACE(c.name);
      EXPECT_GE(c.gold, 0.0f);
      float spent = 0;
      float pieces = 0;
      for (const auto& [d, i, quantity] : ownedPieces(c)) {
        spent += quantity * kTables.catalog.item(d, i).price;
        pieces += quantity;
      }
      EXPECT_NEAR(before - c.gold, spent, 1e-3f);
      EXPECT_EQ(pieces, static_cast<float>(bought));
    }
  }
}

TEST(StartingKit, EveryClassHasOneWithinTheCatalog) {
  for (int k = 1; k <= cls::kCount; ++k) {
    const auto kit = startingKit(k);
    EXPECT_GE(kit.size(), 4u) << k;
    for (const KitLine& line : kit) {
      EXPECT_GE(line.pieces, 1) << k;
      ASSERT_NE(line.alternatives[0].department, 0) << k;
      for (const KitChoice& choice : line.alternatives) {
        // Department 0 ends a line's alternatives, so the first one must not be 0.
        if (choice.department == 0) break;
        // Stops the test here, since the department is used to look up the item count next.
        ASSERT_LE(choice.department, kDepartments);
        EXPECT_GE(choice.item, 1) << k;
        EXPECT_LE(choice.item, kTables.catalog.itemCount(choice.department)) << k;
      }
    }
  }
  EXPECT_TRUE(startingKit(0).empty());
  EXPECT_TRUE(startingKit(11).empty());
}

}  // namespace
}  // namespace chargen
