#include "data/character_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/game_indexes.h"

namespace chargen {
namespace {

TEST(CharacterNames, DozensForEachRaceAndSexNoneTwiceAndEachAFileName) {
  std::set<std::string_view> all;
  std::size_t count = 0;
  for (int r = 1; r <= race::kCount; ++r) {
    for (const int s : {sex::kMale, sex::kFemale}) {
      const std::vector<std::string_view> names = characterNames(r, s);
      EXPECT_GE(names.size(), 24u) << r << " " << s;
      for (const std::string_view name : names) {
        all.insert(name);
        ++count;
        // A file name is the name up to a point; a record cannot hold a
        // double quote, and a reply cannot hold a comma unquoted.
        EXPECT_EQ(name.find_first_of(".,\""), std::string_view::npos) << name;
        EXPECT_FALSE(name.empty());
      }
    }
  }
  EXPECT_EQ(all.size(), count);
  EXPECT_TRUE(characterNames(0, sex::kMale).empty());
  EXPECT_TRUE(characterNames(race::kHuman, 3).empty());
}

}  // namespace
}  // namespace chargen
