/*
 * Lists the alignments that classAllowsAlignment accepts for a class as one string and compares it
 * with a table, where class indexes outside the valid range must give an empty string.
 */
#include "rules/alignments.h"

#include <gtest/gtest.h>

#include <string>

#include "data/game_indexes.h"

namespace chargen {
namespace {

// The alignments a class may have, as "1 4 7".
std::string allowed(int classIndex) {
  std::string out;
  // Runs from 0 to one past kAlignmentCount, so an alignment wrongly accepted just outside the
  // valid range would show up in the text.
  for (int a = 0; a <= kAlignmentCount + 1; ++a) {
    if (classAllowsAlignment(classIndex, a)) out += (out.empty() ? "" : " ") + std::to_string(a);
  }
  return out;
}

TEST(Alignments, ByClassAndNoneOutsideTheLists) {
  struct Case {
    int classIndex;
    const char* alignments;
  };
  const Case cases[] = {
      {cls::kCleric, "1 2 3 4 6 7 8 9"},
      {cls::kDruid, "5"},
      {cls::kPaladin, "1"},
      {cls::kRanger, "1 2 3"},
      {cls::kThief, "2 4 6 7 8 9"},
      {cls::kAssassin, "7 8 9"},
      {cls::kMonk, "1 4 7"},
      {0, ""},
      {cls::kCount + 1, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(allowed(c.classIndex), c.alignments) << c.classIndex;
}

}  // namespace
}  // namespace chargen
