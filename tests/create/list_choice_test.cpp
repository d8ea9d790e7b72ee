/*
 * Checks that listIndex rounds an entry to the nearest whole number, halves upward, and gives the
 * fallback index when the result is outside 1 to the count.
 */
#include "create/list_choice.h"

#include <gtest/gtest.h>

#include <utility>

#include "data/game_indexes.h"

namespace chargen {
namespace {

TEST(ListIndex, WholeFractionalNegativeAndOutOfRangeEntries) {
  // clang-format off
  const std::pair<float, int> cases[] = {
      {1, 1},      {7, 7},       {0, 7},      {8, 7},    {99, 7},  {-1, 7},
      {-0.4f, 7},  {0.4f, 7},    {0.5f, 1},   {6.4f, 6}, {6.5f, 7}, {7.4f, 7},
      {7.5f, 7},   {1e30f, 7},   {-1e30f, 7}, {2.5f, 3},
  };
  // clang-format on
  for (const auto& [entry, index] : cases) {
    EXPECT_EQ(listIndex(entry, race::kCount, race::kHuman), index) << entry;
  }
  // 10.4 rounds down into the list; 10.5 rounds to 11, past its end.
  EXPECT_EQ(listIndex(10.4f, cls::kCount, cls::kFighter), cls::kMonk);
  EXPECT_EQ(listIndex(10.5f, cls::kCount, cls::kFighter), cls::kFighter);
}

}  // namespace
}  // namespace chargen
