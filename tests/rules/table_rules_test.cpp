/*
 * Tests the reading of a table's rules from comma-separated lists and the question whether a class
 * can exist under them. Each reader sets flags indexed by alignment, class or race number, and
 * answers nullopt or the entry it could not place. classPossible then weighs the three sets of
 * flags together.
 */
#include "rules/table_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace chargen {
namespace {

// Index 0 stands for no entry and is skipped. The numbers come out ascending whatever the order in
// the list: "Chaotic-Evil,good" gives 1, 2, 3, 9.
template <std::size_t N>
std::vector<int> allowedOf(const std::array<bool, N>& flags) {
  std::vector<int> allowed;
  for (std::size_t k = 1; k < N; ++k) {
    if (flags[k]) allowed.push_back(static_cast<int>(k));
  }
  return allowed;
}

TEST(TableRules, AlignmentListsByNameAndByWord) {
  // "neutral" alone means only alignment 5, while the other words each cover three. Entries may
  // overlap: "neutral-evil,evil" names 8 twice and still gives 7, 8, 9.
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"good", {1, 2, 3}},
      {"evil", {7, 8, 9}},
      {"lawful", {1, 4, 7}},
      {"chaotic", {3, 6, 9}},
      {"neutral", {5}},
      {"lawful-good,NEUTRAL", {1, 5}},
      {"Chaotic-Evil,good", {1, 2, 3, 9}},
      {"neutral-evil,evil", {7, 8, 9}},
  };
  for (const auto& [list, expected] : cases) {
    std::array<bool, kAlignmentCount + 1> allowed{};
    EXPECT_EQ(readAlignmentList(list, allowed), std::nullopt) << list;
    EXPECT_EQ(allowedOf(allowed), expected) << list;
  }
}

TEST(TableRules, AnEntryThatNamesNothingIsTheAnswer) {
  // An empty list holds one empty entry, and so does the end of "good,". Both answer with an empty
  // string, which differs from nullopt, the sign of success.
  const std::pair<const char*, const char*> alignments[] = {{"goodly", "goodly"},
                                                            {"", ""},
                                                            {"good,", ""},
                                                            {"good,bad", "bad"},
                                                            {"neutral-lawful", "neutral-lawful"}};
  for (const auto& [list, wrong] : alignments) {
    std::array<bool, kAlignmentCount + 1> allowed{};
    EXPECT_EQ(readAlignmentList(list, allowed), std::optional<std::string>(wrong)) << list;
  }
  std::array<bool, cls::kCount + 1> classes{};
  EXPECT_EQ(readClassList("fighter,wizard", classes), std::optional<std::string>("wizard"));
  // The words stand for alignments only.
  EXPECT_EQ(readClassList("good", classes), std::optional<std::string>("good"));
  std::array<bool, race::kCount + 1> races{};
  EXPECT_EQ(readRaceList("orc", races), std::optional<std::string>("orc"));
  // A part shared by two names, half-elf and half-orc, names neither.
  EXPECT_EQ(readRaceList("half", races), std::optional<std::string>("half"));
}

TEST(TableRules, ClassesAndRacesByTheirNamesWithHyphens) {
  std::array<bool, cls::kCount + 1> classes{};
  EXPECT_EQ(readClassList("magic-user,PALIDIN,monk", classes), std::nullopt);
  EXPECT_EQ(allowedOf(classes), (std::vector<int>{4, 6, 10}));
  // The same array is read into again without clearing: 6 and 10 must go, so a list replaces the
  // flags of the one before. Both spellings give class 4.
  EXPECT_EQ(readClassList("paladin", classes), std::nullopt);
  EXPECT_EQ(allowedOf(classes), std::vector<int>{4});
  std::array<bool, race::kCount + 1> races{};
  EXPECT_EQ(readRaceList("half-elf,Human,half-orc", races), std::nullopt);
  EXPECT_EQ(allowedOf(races), (std::vector<int>{4, 6, 7}));
}

TEST(TableRules, AClassIsPossibleOnlyWithARaceAndAnAlignmentItMayHave) {
  // Fresh rules allow everything. The lists below add up, so the halfling checks still run under
  // "evil".
  TableRules rules;
  EXPECT_TRUE(classPossible(rules, cls::kPaladin));
  ASSERT_EQ(readAlignmentList("evil", rules.alignments), std::nullopt);
  EXPECT_FALSE(classPossible(rules, cls::kPaladin));  // lawful good alone
  EXPECT_TRUE(classPossible(rules, cls::kAssassin));
  ASSERT_EQ(readRaceList("halfling", rules.races), std::nullopt);
  EXPECT_FALSE(classPossible(rules, cls::kAssassin));  // not for a halfling
  EXPECT_TRUE(classPossible(rules, cls::kThief));
  rules.classes[cls::kThief] = false;
  EXPECT_FALSE(classPossible(rules, cls::kThief));
}

}  // namespace
}  // namespace chargen
