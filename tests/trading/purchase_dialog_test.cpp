/*
 * Plays trading-post visits from scripted replies and checks what the purchase dialog sells, what
 * gold is left, and what stands on the screen at prompts and pauses. In the Shop tests the first
 * reply picks a department and the following ones reach its dialog, so prompt 0 is the department
 * menu, prompt 1 the first page, and prompt 2 the screen that answers the first dialog reply. The
 * overflow test runs the whole program in a Harness instead, because the error handler leads back
 * to the main menu. A refused purchase shows up as a recorded pause; a successful one records
 * none.
 */
#include "trading/purchase_dialog.h"

#include <gtest/gtest.h>

#include "trading/listing_lines.h"
#include "trading/shop.h"

namespace chargen::testing {
namespace {

const std::string kBooth = "THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR";
const std::string kCantAfford = "YOU CAN'T AFFORD THAT";

std::string goldLine(const std::string& amount) { return "YOU HAVE " + amount + "GOLD PIECES"; }

// The limits apply to the number before it is rounded: 3.6 rounds to item 4, but 0.7 and 14.2 are
// refused although they would round to 1 and 14. Blanks inside a number are skipped, so "1 2" is
// 12; letters after it are dropped, so "5ARROWS" is 5; &HA is hexadecimal 10.
TEST(PurchaseDialog, NumericRepliesBuyOnlyWhatThePageShows) {
  struct Case {
    const char* reply;
    int buys;  // 0: the booth message
  };
  // ARMOR, one page of items 1 to 14.
  // clang-format off
  const Case cases[] = {
      {"3.6", 4},  {"1.4", 1},    {"14", 14},  {"1 2", 12},  {"5ARROWS", 5}, {"1E1", 10},
      {"&HA", 10}, {"\"3\"", 3},  {"0.7", 0},  {"14.2", 0},  {"-3", 0},      {"&HFFFF", 0},
      {"15", 0},   {"99999", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Shop shop(1000);
    shop.visit({"1", c.reply, "N"});
    // Every item on the page is checked, so a purchase that lands on a neighbouring item fails
    // too.
    for (int item = 1; item <= 14; ++item) {
      EXPECT_EQ(shop.owned(1, item), item == c.buys ? 1.0f : 0.0f) << "item " << item;
    }
    if (c.buys == 0) {
      EXPECT_EQ(shop.character().gold, 1000.0f);
      ASSERT_EQ(shop.h.pause.counts, std::vector<int>{1000});
      const auto rows = Harness::trimmedRows(shop.h.pause.screens[0]);
      EXPECT_EQ(rows.back(), kBooth);
      expectRowColor(shop.h.pause.screens[0], static_cast<int>(rows.size()) - 1, 10);
      // The page comes back on a cleared screen.
      EXPECT_EQ(shop.prompt(2), page("       ARMOR", kArmorLines, 1, 14, " 1000 "));
    } else {
      EXPECT_TRUE(shop.h.pause.counts.empty());
    }
  }
}

// Words starting with N leave for the menu and those starting with R open the refund prompt, in
// either case; the other replies page on. A plain 0 counts as more, unlike 0.7, which gets the
// booth message.
TEST(PurchaseDialog, LetterRepliesPageOnLeaveOrSellAndAnythingElseCountsAsMore) {
  enum class Then { NextPage, Menu, SellPrompt };
  struct Case {
    const char* reply;
    Then then;
  };
  // clang-format off
  const Case cases[] = {
      {"", Then::NextPage},      {"0", Then::NextPage},   {"M", Then::NextPage},
      {"more", Then::NextPage},  {"?", Then::NextPage},   {"Maybe", Then::NextPage},
      {"X", Then::NextPage},     {"HELP", Then::NextPage}, {"  m", Then::NextPage},
      {"n", Then::Menu},         {"No", Then::Menu},      {"NONE", Then::Menu},
      {"R2", Then::SellPrompt},  {"r", Then::SellPrompt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Shop shop(1000);
    shop.visit({"2", c.reply, "N"});
    const auto rows = shop.prompt(2);
    switch (c.then) {
      case Then::NextPage:
        EXPECT_EQ(rows, page("        ARMS", kArmsLines, 18, 35, " 1000 "));
        break;
      case Then::Menu:
        EXPECT_EQ(rows.front(), "The departments are:");
        EXPECT_EQ(rows.back(), kMenuPrompt);
        break;
      case Then::SellPrompt: EXPECT_EQ(rows.back(), kSellPrompt); break;
    }
    EXPECT_EQ(shop.character().gold, 1000.0f);
  }
}

TEST(PurchaseDialog, AnItemOnAnotherPageIsInAnotherBoothUntilThatPageIsShown) {
  Shop shop(100);
  // The first 25 is refused because that item is on the next page; after M the same reply buys it
  // for 7, taking the gold from 100 to 93. The single pause belongs to the refusal.
  shop.visit({"2", "25", "M", "25", "N"});
  EXPECT_EQ(shop.h.pause.counts, std::vector<int>{1000});
  EXPECT_EQ(Harness::trimmedRows(shop.h.pause.screens[0]).back(), kBooth);
  EXPECT_EQ(shop.owned(2, 25), 1.0f);
  EXPECT_EQ(shop.character().gold, 93.0f);
}

TEST(PurchaseDialog, APriceEqualToTheGoldIsAffordableAndAHigherOneIsNot) {
  Shop shop(90);
  // Item 7 is refused at 90 gold, item 1 takes exactly 90, and item 7 is refused again at 0. Hence
  // two pauses, with prompt 2 showing 90 and prompt 3 showing 0.
  shop.visit({"1", "7", "1", "7", "N"});
  EXPECT_EQ(shop.owned(1, 1), 1.0f);
  EXPECT_EQ(shop.owned(1, 7), 0.0f);
  EXPECT_EQ(shop.character().gold, 0.0f);
  ASSERT_EQ(shop.h.pause.counts, (std::vector<int>{1000, 1000}));
  // The message stays on its line, the cursor after it, during the pause.
  const Screen& during = shop.h.pause.screens[0];
  // The header, a blank line and 14 items fill rows 0 to 15, a blank follows, gold is in row 17
  // and the prompt in row 18, which leaves row 19 for the message.
  EXPECT_EQ(during.rowText(19).substr(0, kCantAfford.size()), kCantAfford);
  EXPECT_EQ(during.cursorRow, 19);
  EXPECT_EQ(during.cursorColumn, static_cast<int>(kCantAfford.size()));
  expectRowColor(during, 19, 10);
  EXPECT_EQ(shop.prompt(2).at(17), goldLine(" 90 "));
  EXPECT_EQ(shop.prompt(3).at(17), goldLine(" 0 "));
}

// Where the eye is during a message's pause, and a screen reader or a
// braille display with it: on the message's first character, not on the
// row after it or after its end.
TEST(PurchaseDialog, DuringAMessageTheTerminalCursorStandsOnItsFirstCharacter) {
  // An ASSERT that fails in here returns from the lambda alone, so the second message is still
  // examined.
  const auto expectFocusOn = [](Shop& shop, const std::string& message) {
    SCOPED_TRACE(message);
    ASSERT_EQ(shop.h.pause.screens.size(), 1u);
    const Screen& during = shop.h.pause.screens[0];
    ASSERT_TRUE(during.focus.has_value());
    EXPECT_EQ(during.rowText(during.focus->row).substr(0, message.size()), message);
    EXPECT_EQ(during.focus->column, 0);
    // The next prompt has the cursor back after its reply.
    EXPECT_FALSE(shop.promptScreen(2).focus.has_value());
  };
  Shop booth(10);
  booth.visit({"1", "99", "N"});
  expectFocusOn(booth, kBooth);
  Shop tooDear(10);  // a message that keeps the cursor on its line
  tooDear.visit({"1", "7", "N"});
  expectFocusOn(tooDear, kCantAfford);
}

TEST(PurchaseDialog, APurchaseRedrawsThePageOverTheOldOneWithoutClearing) {
  Shop shop(1000);
  shop.visit({"1", "1", "1", "N"});
  EXPECT_EQ(shop.owned(1, 1), 2.0f);
  EXPECT_EQ(shop.character().gold, 820.0f);
  std::vector<std::string> armor = page("       ARMOR", kArmorLines, 1, 14, " 910 ");
  // The listing rows carry no owned count, so the row of item 1, below the header and the blank
  // line, is replaced by one showing a single piece.
  armor[2] = " 1 BANDED                    90 g.p.       1";
  // The blanks after the gold have wiped the last letter of the longer
  // amount, and the old reply is gone from the prompt's row.
  armor.back() = kDialogPrompt;
  EXPECT_EQ(shop.prompt(2), armor);
  EXPECT_EQ(shop.prompt(3).at(2), " 1 BANDED                    90 g.p.       2");
  EXPECT_EQ(shop.prompt(3).at(17), goldLine(" 820 "));
  EXPECT_TRUE(shop.h.pause.counts.empty());
}

TEST(PurchaseDialog, GoldIsComparedAsHeldSoTheTenthTenthIsOutOfReach) {
  // ARROW,normal,single costs .1: nine of them leave a little less than .1.
  Shop shop(1);
  // These replies are queued ahead of the N that visit adds: the department first, then ten tries
  // at item 1.
  shop.h.reply("2");
  for (int n = 0; n < 10; ++n) shop.h.reply("1");
  shop.visit({"N"});
  // The gold before each try. Rounding errors of the repeated subtraction add up until
  // 9.999993E-02 is left, which is below the price, so the tenth try brings the one pause.
  const char* shown[] = {" 1 ",        " .9 ",       " .8 ",       " .6999999 ", " .5999999 ",
                         " .4999999 ", " .3999999 ", " .2999999 ", " .1999999 ", " 9.999993E-02 "};
  for (std::size_t n = 0; n < 10; ++n) {
    EXPECT_EQ(shop.prompt(n + 1).at(21), goldLine(shown[n])) << "before purchase " << n + 1;
  }
  EXPECT_EQ(shop.owned(2, 1), 9.0f);
  EXPECT_EQ(shop.h.pause.counts, std::vector<int>{1000});
  EXPECT_NE(screenText(shop.h.pause.screens[0]).find(kCantAfford), std::string::npos);
  EXPECT_GT(shop.character().gold, 0.0f);
  EXPECT_LT(shop.character().gold, 0.1f);
}

TEST(PurchaseDialog, ACommaInTheReplyIsAskedAgainWithoutRedrawingThePage) {
  Shop shop(1000);
  shop.visit({"1", "1,2", "2", "N"});
  const auto rows = shop.prompt(2);
  // The page takes 19 rows; the redo message and the repeated prompt make 21. A redrawn page would
  // not leave the rejected reply standing in row 18.
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(rows[18], kDialogPrompt + " 1,2");
  EXPECT_EQ(rows[19], "?Redo from start");
  EXPECT_EQ(rows[20], kDialogPrompt);
  EXPECT_EQ(shop.owned(1, 2), 1.0f);
}

TEST(PurchaseDialog, ANumberTooLargeToHoldEndsTheVisitThroughTheErrorHandler) {
  // 1E39 and -1D40 exceed single precision, and &H10000 needs more than 16 bits. &HFFFF still
  // fits, and merely gets the booth message.
  for (const char* reply : {"1E39", "&H10000", "-1D40"}) {
    SCOPED_TRACE(reply);
    Harness h;
    // Main menu, department, the oversized reply, Enter to resume, and exit: five prompts, with
    // the error message on the screen at prompt 3 and the main menu back at prompt 4.
    h.replies({"3", "1", reply, "", "6"});
    EXPECT_EQ(h.run(), Outcome::Exited);
    ASSERT_EQ(h.terminal.prompts.size(), 5u);
    const Screen& message = h.terminal.prompts[3];
    const auto rows = Harness::trimmedRows(message);
    const std::string expected = "ERROR 6 AT LINE " + std::to_string(kPurchaseReplyLocation);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], expected);
    EXPECT_EQ(rows.back(), "HIT ENTER TO RESUME?");
    expectRowColor(message, static_cast<int>(rows.size()) - 2, 15);
    EXPECT_EQ(h.promptRows(4).at(0), "               MAIN MENU");
  }
}

}  // namespace
}  // namespace chargen::testing
