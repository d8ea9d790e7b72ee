#include "rules/ability_rolls.h"

#include <gtest/gtest.h>

#include "data/game_indexes.h"
#include "platform/system/seeded_random.h"

namespace chargen {
namespace {

// Each method's scores stay within 3 to 18 and average what its dice are
// known to: one 3d6 10.5, the best of three 13.01, 4d6 dropping the
// lowest 12.24, the best of six 14.23. An 18 strength has its percentile
// whatever the method.
TEST(RollMethods, EachAveragesItsKnownMean) {
  const std::pair<RollMethod, float> methods[] = {
      {RollMethod::ThreeDice, 10.5f},
      {RollMethod::BestOfThree, 13.014f},
      {RollMethod::FourDropLowest, 12.245f},
      {RollMethod::BestOfSix, 14.233f},
  };
  for (const auto& [method, mean] : methods) {
    SCOPED_TRACE(rollMethodName(method));
    SeededRandom random(11);
    double sum = 0;
    int count = 0;
    for (int n = 0; n < 20000; ++n) {
      Character c;
      rollAbilities(c, random, method);
      for (int a = 1; a <= ability::kCount; ++a) {
        ASSERT_GE(c.abilities[a], 3.0f);
        ASSERT_LE(c.abilities[a], 18.0f);
        sum += c.abilities[a];
        ++count;
      }
      if (c.abilities[ability::kStrength] == 18.0f) {
        ASSERT_GE(c.exceptionalStrength, 1.0f);
        ASSERT_LE(c.exceptionalStrength, 100.0f);
      } else {
        ASSERT_EQ(c.exceptionalStrength, 0.0f);
      }
    }
    EXPECT_NEAR(sum / count, mean, 0.05);
  }
}

TEST(RollMethods, NamesReadBackInAnyCase) {
  for (const RollMethod method : {RollMethod::BestOfThree, RollMethod::ThreeDice,
                                  RollMethod::FourDropLowest, RollMethod::BestOfSix}) {
    EXPECT_EQ(rollMethodNamed(rollMethodName(method)), method);
  }
  EXPECT_EQ(rollMethodNamed("4D6-Drop-Lowest"), RollMethod::FourDropLowest);
  EXPECT_EQ(rollMethodNamed("4d6"), std::nullopt);
  EXPECT_EQ(rollMethodNamed(""), std::nullopt);
}

}  // namespace
}  // namespace chargen
