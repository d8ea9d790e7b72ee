#include "console/line_editing.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

TEST(LineEditing, TheLastWordEndsAtBlanksAndPunctuation) {
  struct Case {
    std::u32string typed;
    std::u32string kept;
  };
  // clang-format off
  const Case cases[] = {
      {U"", U""},
      {U"6", U""},
      {U"12 34", U"12 "},
      {U"12 34  ", U"12 "},        // the blanks after it go with it
      {U"HERO.HRO", U"HERO."},     // punctuation ends a word
      {U"\"SIR ROBIN\"", U"\"SIR "},
      {U"1,2,", U"1,"},
      {U"big_sword", U""},         // an underscore is part of a word
      {U"Ælfwine Þórr", U"Ælfwine "},
      {U"  ,  ", U""},             // no word at all: everything goes
      {U"a\tb", U"a\t"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(c.typed.substr(0, lastWordStart(c.typed)), c.kept);
  }
}

}  // namespace
}  // namespace chargen
