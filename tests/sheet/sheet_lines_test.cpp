#include "sheet/sheet_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/utf8.h"

namespace chargen {
namespace {

// Collects the ended lines of whatever is written to it.
class LineRecorder : public Output {
 public:
  std::vector<std::string> lines;

 protected:
  void emit(char32_t ch) override {
    current_ += utf8::encode(std::u32string(1, ch));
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

NameTables loadedNames() {
  Tables tables;
  loadTables(tables);
  return tables.names;
}

TEST(SheetLines, IdentityOfAnEmptyRecordShowsEmptyNames) {
  LineRecorder out;
  writeIdentityLines(out, Character{}, loadedNames());
  const std::vector<std::string> expected = {
      "                           CHARACTER NAME:   ",
      "",
      "ABILITIES:",
      "",
      "STRENGTH             0 ",
      "INTELLIGENCE         0 ",
      "WISDOM               0 ",
      "DEXTERITY            0 ",
      "CONSTITUTION         0 ",
      "CHARISMA             0 ",
      "",
      "RACE: ",
      "",
      "CLASS: ",
      "",
      "SEX: ",
      "",
      "ALIGNMENT: ",
  };
  EXPECT_EQ(out.lines, expected);
}

TEST(SheetLines, IndexesOutsideTheNameTablesShowEmptyNames) {
  Character c;
  c.race = 8;
  c.characterClass = -3;
  c.sex = 3;
  c.alignment = 1e30f;
  LineRecorder out;
  writeIdentityLines(out, c, loadedNames());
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
  const std::vector<std::string> expected = {
      "HIT PROBILITY                0 ",
      "DAMAGE ADJUSTMENT            0 ",
      "WEIGHT ALLOWANCE             0 #",
      "OPEN DOORS ON A          1-  0 ",
      "BEND BARS/ LIFT GATES        0 %",
      "MAGICAL ATTACK ADJUSTMENT    0 ",
      "",
      "HIT POINT ADJUSTMENT         0  /HIT DIE",
      "SYSTEM SHOCK SURVIVAL        0 %",
      "RESURUCTION SURVIVAL         0 %",
      "",
      "MAX NUMBER OF HENCHMEN       0 ",
      "LOYALTY BASE                 0 %",
      "REACTION ADJUSTMENT          0 %",
  };
  EXPECT_EQ(out.lines, expected);
}

}  // namespace
}  // namespace chargen
