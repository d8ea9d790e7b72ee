/*
 * Plays whole program runs from scripted replies and checks the title, the main menu and what the
 * menu does with a wrong reply or none, with 6 as the reply that leaves the program.
 */
#include <gtest/gtest.h>

#include "app/version.h"
#include "support/harness.h"
#include "support/menu_rows.h"

namespace chargen::testing {
namespace {

TEST(StartUp, ShowsTheTitleForOnePauseThenTheMenu) {
  Harness h;
  h.reply("6");
  EXPECT_EQ(h.run(), Outcome::Exited);
  ASSERT_GE(h.pause.counts.size(), 1u);
  EXPECT_EQ(h.pause.counts[0], 1000);
  const auto title = Harness::trimmedRows(h.pause.screens[0]);
  ASSERT_EQ(title.size(), 5u);
  EXPECT_EQ(title[1],
            std::string("PLAYER CHARACTER GENERATION PROGRAM           VERSION ") + kVersion);
  EXPECT_EQ(h.promptRows(0), kMainMenuRows);
  EXPECT_EQ(h.screen().rowText(11).substr(0, 12), "ENTER 1-6? 6");
}

TEST(MainMenu, RepliesOutsideOneToSixShowTheMenuAgain) {
  // Fractions are neither rounded nor cut: 5.9 becomes neither 6 nor 5. Blank replies count as out
  // of range.
  for (const char* reply : {"0", "7", "-1", "", "   ", "5.5", "5.9", "6.5"}) {
    Harness h;
    h.replies({reply, "6"});
    EXPECT_EQ(h.run(), Outcome::Exited) << reply;
    ASSERT_EQ(h.terminal.prompts.size(), 2u) << reply;
    EXPECT_EQ(h.promptRows(1), kMainMenuRows) << "reply '" << reply << "'";
  }
}

TEST(MainMenu, ANonNumberIsAskedAgainBelowTheRedoMessage) {
  Harness h;
  h.replies({"SIX", "6"});
  h.run();
  auto rows = h.promptRows(1);
  // The menu and its prompt take 12 rows; the message and the second prompt follow, with no
  // redrawing.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[11], "ENTER 1-6? SIX");
  EXPECT_EQ(rows[12], "?Redo from start");
  EXPECT_EQ(rows[13], "ENTER 1-6?");
}

TEST(MainMenu, TheEndOfInputEndsTheProgram) {
  Harness h;
  EXPECT_EQ(h.run(), Outcome::InputEnded);
}

}  // namespace
}  // namespace chargen::testing
