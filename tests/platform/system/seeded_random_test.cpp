#include "platform/system/seeded_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/system/system_seed.h"

namespace chargen {
namespace {

// The first rolls of a seed, written down once: a change of generator or of
// the mapping to dice (or a standard library that differs) shows here.
TEST(SeededRandom, ASeedGivesTheRollsItAlwaysGave) {
  SeededRandom random(2026);
  std::vector<int> dice;
  dice.reserve(18);
  for (int i = 0; i < 18; ++i) dice.push_back(random.rollDie(6));
  EXPECT_EQ(dice, (std::vector<int>{2, 5, 3, 6, 6, 6, 1, 5, 3, 1, 6, 4, 2, 5, 6, 2, 4, 1}));
  const int percentile = random.rollDie(100);
  EXPECT_EQ(percentile, 79);
  EXPECT_EQ(random.rollDie(100), 77);
  const float r = random.next();
  EXPECT_EQ(r, 0.302476585f);
  EXPECT_EQ(random.next(), 0.631924272f);

  SeededRandom zero(0);
  const int d6 = zero.rollDie(6);
  EXPECT_EQ(d6, 4);
  EXPECT_EQ(zero.rollDie(20), 12);
  EXPECT_EQ(zero.next(), 0.715189338f);
}

// Each side is one of n equal runs of the generator's 2^32 outputs; an
// output beyond the last whole run is drawn again, not folded onto a side.
// With 2^30 + 1 sides a quarter of the outputs lie beyond.
TEST(SeededRandom, ADieTakesEqualRunsOfTheOutputAndDrawsAgainPastThem) {
  for (const int sides : {1, 2, 6, 7, 100, (1 << 30) + 1}) {
    std::mt19937 engine(5);
    SeededRandom random(5);
    const auto n = static_cast<std::uint64_t>(sides);
    const std::uint64_t run = (std::uint64_t{1} << 32) / n;
    int redrawn = 0;
    for (int i = 0; i < 2000; ++i) {
      std::uint64_t output = engine();
      for (; output >= run * n; ++redrawn) output = engine();
      ASSERT_EQ(random.rollDie(sides), static_cast<int>(output / run) + 1) << sides << " " << i;
    }
    if (sides > 100) {
      EXPECT_GT(redrawn, 300);
    }
  }
}

TEST(SeededRandom, EverySideComesUpAndNoOther) {
  SeededRandom random(77);
  std::array<int, 101> seen{};
  for (int i = 0; i < 20000; ++i) {
    const int side = random.rollDie(100);
    ASSERT_GE(side, 1);
    ASSERT_LE(side, 100);
    ++seen[static_cast<std::size_t>(side)];
  }
  for (int side = 1; side <= 100; ++side) {
    EXPECT_GT(seen[static_cast<std::size_t>(side)], 0) << side;
  }
}

TEST(SystemSeed, DiffersFromRunToRun) {
  // Four equal 32-bit draws in a row from the system's source would mean
  // it gives none.
  const std::uint32_t first = systemSeed();
  bool differs = false;
  for (int i = 0; i < 3; ++i) differs = differs || systemSeed() != first;
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace chargen
