/*
 * Checks the on-screen character sheet by scripting the replies to its pauses and comparing screen
 * rows afterwards. A test fills a character, showSheet puts it and the replies into the harness
 * before the sheet runs, and promptRows(n) then gives the rows that stood at prompt n. One showing
 * has two pages, each closed by a pause, so it uses up two accepted replies.
 */
#include "sheet/character_sheet.h"

#include <gtest/gtest.h>

#include "support/empty_sheet.h"
#include "support/harness.h"

namespace chargen::testing {
namespace {

using Rows = std::vector<std::string>;

Rows operator+(Rows a, const Rows& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Shows the sheet of a character on its own, with the given pause replies.
void showSheet(Harness& h, const Character& c, std::initializer_list<const char*> replies) {
  h.program.character = c;
  h.replies(replies);
  showCharacterSheet(h.program);
}

TEST(CharacterSheet, TheEmptyRecordShowsEmptyNamesAndNoClassBlocks) {
  Harness h;
  showSheet(h, Character{}, {"", ""});
  const Rows pageOne =
      trimmed(kEmptyIdentityLines) + Rows{"", "", "RETURN WHEN READY TO CONTINUE?"};
  const Rows pageTwo = Rows{"ABILITY ADJUSTMENTS", ""} + trimmed(kEmptyAdjustmentLines) +
                       Rows{"", "SAVINGS =  0  GOLD PIECES", "HIT RETURN TO CONTINUE"};
  EXPECT_EQ(h.promptRows(0), pageOne);
  EXPECT_EQ(h.promptRows(1), pageTwo);
}

TEST(CharacterSheet, PausesAskAgainOnlyWhatTheConsoleRefuses) {
  Harness h;
  Character c;
  c.name = "PIP";
  c.gold = 12.5f;
  // The first pause refuses a,b for its bare comma and accepts the quoted text; the second refuses
  // ABC and 12abc and accepts the empty reply. That makes five prompts, with page two's last one
  // at index 4.
  showSheet(h, c, {"a,b", "\"x, y\"", "ABC", "12abc", ""});
  ASSERT_EQ(h.terminal.prompts.size(), 5u);
  EXPECT_TRUE(h.terminal.exhausted());
  const Rows page1 = h.promptRows(1);
  EXPECT_EQ(Rows(page1.end() - 3, page1.end()),
            (Rows{"RETURN WHEN READY TO CONTINUE? a,b", "?Redo from start",
                  "RETURN WHEN READY TO CONTINUE?"}));
  const Rows page2 = h.promptRows(4);
  EXPECT_EQ(
      Rows(page2.end() - 7, page2.end()),
      (Rows{"", "SAVINGS =  12.5  GOLD PIECES", "HIT RETURN TO CONTINUEABC", "?Redo from start",
            "HIT RETURN TO CONTINUE12abc", "?Redo from start", "HIT RETURN TO CONTINUE"}));
}

TEST(CharacterSheet, ShowingChangesNothingAndLeavesTheScreenUncleared) {
  Harness h;
  Character c;
  c.name = "TWICE";
  c.characterClass = 8;
  c.race = 1;
  c.climbWalls = -10;
  c.abilities = {0, 18, 9, 9, 9, 13, 9};
  c.exceptionalStrength = 0;
  c.baseConstitution = 12;
  c.baseCharisma = 10;
  // Four replies cover this showing and the repeat below, so prompts 1 and 3 are both second
  // pages.
  showSheet(h, c, {"", "", "", ""});
  showCharacterSheet(h.program);
  EXPECT_EQ(h.program.character, c);
  EXPECT_EQ(h.promptRows(1), h.promptRows(3));
  EXPECT_EQ(h.promptRows(0)[4], "STRENGTH             18 / 0");
  EXPECT_EQ(Harness::trimmedRows(h.screen()).back(), "HIT RETURN TO CONTINUE");
}

}  // namespace
}  // namespace chargen::testing
