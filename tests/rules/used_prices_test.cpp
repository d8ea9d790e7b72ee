/*
 * Checks the shop's offers for used goods and its refusals, department by department.
 */
#include "rules/used_prices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/character.h"

namespace chargen {
namespace {

// The fraction r moves the offer up from the base share: department 4 pays 0.4 of the price at 0
// and 0.55 at 0.5, so 10 brings 4 or 5.5.
TEST(UsedPrices, FromTheDepartmentsBaseToBaseAndSpread) {
  struct Case {
    int department;
    float price;
    float r;
    float offer;
  };
  const Case cases[] = {
      {1, 100, 0, 90},     {1, 100, 0.5f, 94.5f}, {4, 10, 0, 4},
      {4, 10, 0.5f, 5.5f}, {7, 2, 0.5f, 1.3f},    {9, 250, 0, 187.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(usedPrice(c.price, c.department, c.r), c.offer)
        << "department " << c.department << ", r " << c.r;
  }
}

TEST(UsedPrices, EachDepartmentRefusesInItsOwnWords) {
  std::set<std::string> refusals;
  for (int department = 1; department <= kDepartments; ++department) {
    refusals.insert(notOwnedRefusal(department));
  }
  // A set drops duplicates, so a full count proves that no two departments share a text.
  EXPECT_EQ(refusals.size(), static_cast<std::size_t>(kDepartments));
  EXPECT_EQ(refusals.count(""), 0u);
  EXPECT_STREQ(notOwnedRefusal(4), "SORRY, WE ONLY SELL OUR OWN VARIETY HERE!");
}

}  // namespace
}  // namespace chargen
