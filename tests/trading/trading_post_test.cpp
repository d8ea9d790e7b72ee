/*
 * Scripts replies at the trading post's prompts and checks the screens, colors, purchases, gold,
 * pauses and disk files that result. Tests on Shop enter the post directly, so prompt 0 is the
 * entrance; tests on Harness start at the main menu, where reply 3 leads to the entrance at prompt
 * 1. In both, prompt n is the screen as it stood when reply n was asked for, counted from 0, and
 * the prompt indexes below follow from that. Checkout is checked by comparing it with a second run
 * that saves through the main menu.
 */
#include <gtest/gtest.h>

#include "trading/listing_lines.h"
#include "trading/shop.h"

namespace chargen::testing {
namespace {

// The last row is the prompt itself, so the list matches a trimmed screen captured while the menu
// waits for a reply.
const std::vector<std::string> kDepartmentMenu = {
    "The departments are:",
    "",
    "1    ARMOR",
    "2    ARMS",
    "3    CLOTHING",
    "4    HERBS",
    "5    LIVESTOCK",
    "6    MISC EQUIPMENT AND ITEMS",
    "7    PROVISIONS",
    "8    RELIGIOUS ITEMS",
    "9    TACK AND HARNESS",
    "10   TRANSPORT",
    "11   CHECKOUT  SAVE CHARACTER & EQUIPMENT",
    "12   LEAVE     DON'T BUY ANYTHING",
    "13   QUIT PROGRAM EXIT TO SYSTEM",
    "",
    kMenuPrompt,
};

// clang-format off
const std::vector<std::string> kHeaders = {
    "       ARMOR",     "        ARMS",           "      CLOTHING",
    "        HERBS",    "     LIVESTOCK",         "      MISC",
    "     PROVISIONS",  "       RELIGIOUS ITEMS", "     TACK AND HARNESS",
    "      TRANSPORT",
};
// clang-format on

std::vector<std::string> entranceScreen() {
  std::vector<std::string> rows = {
      "       Y  E    O  L  D  E    T  R  A  D  I  N  G      P  O  S  T",
      "",
      "Good day stranger! May I be of service?",
      "You have surely made the right choice by comming to our trading company.",
      "We have divided the warehouse into departments in order to accomadate the",
      "various trade goods sold here.",
  };
  rows.insert(rows.end(), kDepartmentMenu.begin(), kDepartmentMenu.end());
  return rows;
}

// The rows below the last row that begins with the marker; the whole
// screen when no row does.
std::vector<std::string> rowsBelow(const Screen& screen, const std::string& marker) {
  const std::vector<std::string> rows = Harness::trimmedRows(screen);
  std::size_t start = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // There is no early exit: a later match overwrites start, so older prompts still on the screen
    // are skipped. A match on the last row gives an empty result.
    if (rows[r].starts_with(marker)) start = r + 1;
  }
  return {rows.begin() + static_cast<std::ptrdiff_t>(start), rows.end()};
}

// Checkout runs the very save of main menu choice 4: from the reply that
// starts it on, the same rows below that reply at every later prompt and
// pause, the same pauses and the same files.
void expectSameSaveAsMenuChoiceFour(const Harness& shop, std::size_t firstPromptAfter,
                                    std::initializer_list<const char*> after) {
  Harness menu;
  menu.reply("4");
  menu.replies(after);
  menu.run();
  const std::string menuReply = "ENTER 1-6? 4";

  // Prompt 0 of the menu run is the main menu, hence the - 1. Replies 4, HERO and 6 make 3 prompts
  // and leave 2; a shop run of 24 prompts whose save starts at 22 also leaves 2. A mismatch
  // returns from this helper before the loop can index past the shorter run.
  ASSERT_EQ(shop.terminal.prompts.size() - firstPromptAfter, menu.terminal.prompts.size() - 1);
  for (std::size_t j = 0; j + 1 < menu.terminal.prompts.size(); ++j) {
    EXPECT_EQ(rowsBelow(shop.terminal.prompts[firstPromptAfter + j], kMenuPrompt),
              rowsBelow(menu.terminal.prompts[1 + j], menuReply))
        << "prompt " << j << " after the save began";
  }
  // Both runs paused once for the title before the save.
  EXPECT_EQ(shop.pause.counts, menu.pause.counts);
  ASSERT_EQ(shop.pause.screens.size(), menu.pause.screens.size());
  for (std::size_t p = 1; p < menu.pause.screens.size(); ++p) {
    EXPECT_EQ(rowsBelow(shop.pause.screens[p], kMenuPrompt),
              rowsBelow(menu.pause.screens[p], menuReply))
        << "pause " << p;
  }
  EXPECT_EQ(shop.disk.files, menu.disk.files);
}

TEST(TradingPost, EntranceShowsTheBlinkingBannerTheGreetingAndTheMenu) {
  Shop s;
  s.visit({"12"});
  EXPECT_EQ(s.prompt(0), entranceScreen());
  expectRowColor(s.promptScreen(0), 0, 27);
  expectRowColor(s.promptScreen(0), 2, 7);
  EXPECT_EQ(s.h.console.color(), 7);
}

TEST(TradingPost, ElevenEmptyRepliesWalkTheTenDepartmentsAndCheckOut) {
  Harness h;
  h.reply("3");
  // The empty reply opens the next department and N leaves it, so department k is at prompt 2k and
  // the menu after it at 2k + 1.
  for (int k = 1; k <= 10; ++k) h.replies({"", "N"});
  // This eleventh empty reply answers prompt 21, so the save's first prompt is 22.
  h.reply("");
  h.replies({"HERO", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  for (std::size_t k = 1; k <= 10; ++k) {
    EXPECT_EQ(h.promptRows(2 * k).at(0), kHeaders[k - 1]) << "department " << k;
    // Back from a department, the menu stands alone on a cleared screen.
    EXPECT_EQ(h.promptRows(2 * k + 1), kDepartmentMenu) << "after department " << k;
  }
  expectSameSaveAsMenuChoiceFour(h, 22, {"HERO", "6"});
}

TEST(TradingPost, ElevenChecksOutAtOnceAndElevenPointFiveOnlyThroughTheWalk) {
  Harness direct;
  direct.replies({"3", "11", "HERO", "6"});
  direct.run();
  expectSameSaveAsMenuChoiceFour(direct, 2, {"HERO", "6"});

  // After department 10 the next stop is checkout, so 11.5, which matches no menu entry, moves on
  // to it. After department 5 the same reply opens 6.
  Harness walked;
  walked.replies({"3", "10", "N", "11.5", "HERO", "6"});
  walked.run();
  expectSameSaveAsMenuChoiceFour(walked, 4, {"HERO", "6"});
}

TEST(TradingPost, MenuRepliesOpenTheNextDepartmentOrTheOneRounded) {
  struct Case {
    const char* reply;
    int opens;
  };
  // Each reply is given after department 5 was opened and left.
  // clang-format off
  const Case cases[] = {
      {"", 6},    {"0", 6},    {"-3", 6},  {"0.5", 6}, {"10.5", 6}, {"10.4", 6}, {"11.5", 6},
      {"14", 6},  {"99", 6},   {"2.5", 3}, {"1.4", 1}, {"9.5", 10}, {"10", 10},  {" 7 ", 7},
      {"&H2", 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case needs a new shop, because the next department depends on the one visited last.
    Shop shop;
    shop.visit({"5", "N", c.reply, "N"});
    ASSERT_EQ(shop.h.terminal.prompts.size(), 4u) << c.reply;
    EXPECT_EQ(shop.prompt(3).at(0), kHeaders[static_cast<std::size_t>(c.opens - 1)])
        << "reply '" << c.reply << "'";
  }
}

TEST(TradingPost, TheRoundedDepartmentIsTheOneThatSellsAndTheWalkGoesOnFromIt) {
  Shop shop(10);
  // Here 2.5 opens department 3, 1 buys its first item and N leaves. The empty reply then opens 4,
  // which proves the walk counts from the rounded number.
  shop.visit({"2.5", "1", "N", "", "N"});
  EXPECT_EQ(shop.owned(3, 1), 1.0f);  // the BELT of CLOTHING
  EXPECT_EQ(shop.owned(2, 1), 0.0f);
  EXPECT_EQ(shop.owned(4, 1), 0.0f);
  EXPECT_EQ(shop.prompt(4).at(0), "        HERBS");
}

TEST(TradingPost, ANonNumberIsAskedAgainWithoutTheMenu) {
  Shop shop;
  shop.visit({"ARMOR", "", "N"});
  const auto rows = shop.prompt(1);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[rows.size() - 3], kMenuPrompt + " ARMOR");
  EXPECT_EQ(rows[rows.size() - 2], "?Redo from start");
  EXPECT_EQ(rows.back(), kMenuPrompt);
  EXPECT_EQ(shop.prompt(2).at(0), "       ARMOR");
}

TEST(TradingPost, LeaveKeepsPurchasesForALaterVisitWhichStartsAfresh) {
  Shop shop(100);
  EXPECT_EQ(shop.visit({"", "1", "N", "", "N", "12"}), VisitEnd::Returned);
  EXPECT_EQ(shop.owned(1, 1), 1.0f);
  // BANDED costs 90 of the 100 gold pieces.
  EXPECT_EQ(shop.character().gold, 10.0f);
  EXPECT_TRUE(shop.h.disk.files.empty());

  // The later visit greets again and walks from ARMOR, where BANDED is owned.
  shop.visit({"", "N"});
  // The first visit took six replies, prompts 0 to 5, and the count runs on, so the second
  // entrance is prompt 6.
  EXPECT_EQ(shop.prompt(6), entranceScreen());
  std::vector<std::string> armor = page("       ARMOR", kArmorLines, 1, 14, " 10 ");
  // Only the row of the owned item differs from the plain page: it ends with the quantity and is
  // drawn in color 10, while the row below keeps 7.
  armor[2] = " 1 BANDED                    90 g.p.       1";
  EXPECT_EQ(shop.prompt(7), armor);
  expectRowColor(shop.promptScreen(7), 2, 10);
  expectRowColor(shop.promptScreen(7), 3, 7);
}

TEST(TradingPost, QuitEndsTheProgramWithoutSaving) {
  Harness h;
  h.replies({"3", "", "N", "13", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  // Main menu choice 6 also ends in Exited, so the prompt count is what proves that 13 ended the
  // run.
  EXPECT_EQ(h.terminal.prompts.size(), 4u);  // the reply 6 was never asked for
  EXPECT_TRUE(h.disk.files.empty());
  EXPECT_EQ(Harness::trimmedRows(h.screen()).back(), kMenuPrompt + " 13");
}

TEST(TradingPost, LeaveReturnsToTheClearedMainMenu) {
  Harness h;
  h.replies({"3", "12", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  EXPECT_EQ(h.promptRows(2).at(0), "               MAIN MENU");
}

}  // namespace
}  // namespace chargen::testing
