/*
 * Sends characters through writeIdentityLines and writeAdjustmentLines into a LineRecorder and
 * compares the ended lines as plain strings. Text arrives one code point at a time and becomes a
 * line only when a line end follows, so an unfinished last line is not seen. The identity tests
 * rely on fixed positions in that list, so a line added to the sheet shifts their indexes.
 */
#include "sheet/sheet_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/utf8.h"
#include "support/empty_sheet.h"

namespace chargen {
namespace {

// Collects the ended lines of whatever is written to it.
class LineRecorder : public Output {
 public:
  std::vector<std::string> lines;

 protected:
  void emit(char32_t ch) override {
    current_ += utf8::encode(std::u32string(1, ch));
    // The inherited column counts code points, not the UTF-8 bytes added to the line, so a
    // multi-byte character moves it by one.
    ++column_;
  }
  void emitLineEnd() override {
    lines.push_back(current_);
    current_.clear();
    column_ = 0;
  }

 private:
  std::string current_;
};

TEST(SheetLines, IdentityOfAnEmptyRecordShowsEmptyNames) {
  LineRecorder out;
  writeIdentityLines(out, Character{}, kTables.names);
  EXPECT_EQ(out.lines, testing::kEmptyIdentityLines);
}

TEST(SheetLines, IndexesOutsideTheNameTablesShowEmptyNames) {
  Character c;
  c.race = 8;
  c.characterClass = -3;
  c.sex = 3;
  // 1e30 lies beyond the range of int, where a plain cast would be undefined, and still has to end
  // in an empty name.
  c.alignment = 1e30f;
  LineRecorder out;
  writeIdentityLines(out, c, kTables.names);
  EXPECT_EQ(out.lines[11], "RACE: ");
  EXPECT_EQ(out.lines[13], "CLASS: ");
  EXPECT_EQ(out.lines[15], "SEX: ");
  EXPECT_EQ(out.lines[17], "ALIGNMENT: ");
}

TEST(SheetLines, AdjustmentsOfAnUnknownClassHaveNoClassBlocks) {
  Character c;
  c.characterClass = 6.5f;  // only a file can bring such a class
  c.maxSpellsPerLevel = -1;
  LineRecorder out;
  writeAdjustmentLines(out, c);
  // Classes 6 and 7 both print a spell block, so a class of 6.5 that was truncated or rounded to
  // either would add lines here and fail.
  EXPECT_EQ(out.lines, testing::kEmptyAdjustmentLines);
}

TEST(SheetLines, AbilityLineForms) {
  struct Case {
    const char* what;
    int ability;
    float score;
    float other;  // the percentile, or the value before the race changed it
    std::string line;
  };
  const Case cases[] = {
      {"18 with no percentile", 1, 18, 0, "STRENGTH             18 / 0 "},
      {"18 with 76", 1, 18, 76, "STRENGTH             18 / 76 "},
      {"a percentile without an 18", 1, 17, 50, "STRENGTH             17 "},
      {"raised constitution", 5, 14, 13, "CONSTITUTION         14    ( 13 )"},
      {"lowered charisma", 6, 1, 3, "CHARISMA             1    ( 3 )"},
      {"unchanged constitution", 5, 13, 13, "CONSTITUTION         13 "},
      {"unchanged charisma", 6, 9, 9, "CHARISMA             9 "},
      {"a typed fraction", 5, 12.5f, 12.5f, "CONSTITUTION         12.5 "},
  };
  const NameTables& names = kTables.names;
  for (const Case& k : cases) {
    Character c;
    c.abilities[k.ability] = k.score;
    if (k.ability == 1) c.exceptionalStrength = k.other;
    if (k.ability == 5) c.baseConstitution = k.other;
    if (k.ability == 6) c.baseCharisma = k.other;
    LineRecorder out;
    writeIdentityLines(out, c, names);
    EXPECT_EQ(out.lines[3 + k.ability], k.line) << k.what;
  }
}

TEST(SheetLines, ClassBlocksByClass) {
  // Which optional headings each class shows on the second page.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {1, {"SPELL BONUS"}},
      {2, {"SPELL BONUS"}},
      {3, {}},
      {5, {}},
      {6, {"CHANCE TO KNOW EACH LISTED SPELL"}},
      {7, {"CHANCE TO KNOW EACH LISTED SPELL"}},
      {8, {"CLIMBING WALLS", "PICKING POCKETS"}},
      {9, {"CLIMBING WALLS", "PICKING POCKETS"}},
      {10, {"CLIMBING WALLS"}},
  };
  const std::vector<std::string> optional = {"SPELL BONUS", "CHANCE TO KNOW EACH LISTED SPELL",
                                             "CLIMBING WALLS", "PICKING POCKETS"};
  for (const auto& [characterClass, shown] : cases) {
    Character c;
    c.characterClass = static_cast<float>(characterClass);
    LineRecorder out;
    writeAdjustmentLines(out, c);
    std::vector<std::string> found;
    // The outer loop runs over the headings, so found keeps their order here, whatever order the
    // sheet prints them in. A heading printed twice is found twice and fails the comparison.
    for (const std::string& heading : optional) {
      for (const std::string& l : out.lines) {
        if (l.rfind(heading, 0) == 0) found.push_back(heading);
      }
    }
    EXPECT_EQ(found, shown) << "class " << characterClass;
  }
}

}  // namespace
}  // namespace chargen
