/*
 * Follows a sale from the R reply to its end: the item number is checked against the page shown,
 * then against the goods owned, and only then is a random offer drawn and put to the player.
 * Acceptance takes one piece and adds the offer to the gold. Prompts run in a fixed order, which
 * the tests index by: department menu, page, item to sell, acceptance, then the page again. A
 * refusal skips the acceptance prompt and pauses for 2000, while a completed sale pauses for 1000.
 * Tests that need an exact offer push the random number beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "trading/listing_lines.h"
#include "trading/shop.h"

namespace chargen::testing {
namespace {

const std::string kOfferStart = "HOWEVER,SINCE IT IS USED I CAN ONLY OFFER YOU ";
const std::string kOtherBooth = "I BELIEVE THAT THAT ITEM IS HANDLED IN ANOTHER BOOTH, SIR";

// The offer as the screen shows it at the acceptance prompt.
float shownOffer(const std::vector<std::string>& rows) {
  // Takes the first row that starts with the offer text. std::stof skips the blank before the
  // number and stops at the one after it, so " 369  GOLD PIECES" gives 369. The value is the
  // rounded one on the screen, not the one added to the gold.
  for (const std::string& row : rows) {
    if (!row.starts_with(kOfferStart)) continue;
    const std::string rest = row.substr(kOfferStart.size());
    EXPECT_TRUE(rest.ends_with("  GOLD PIECES")) << row;
    return std::stof(rest);
  }
  // Records a failure without ending the test, so a value must still be returned.
  ADD_FAILURE() << "no offer on the screen";
  return 0.0f;
}

// With a draw of .25 the offer is (.25 * .09 + .9) * 400, which is 369 on paper. The screen rounds
// to seven digits and shows 369, while the gold keeps the slightly smaller float, hence the
// comparison with an exact hexadecimal constant.
TEST(RefundDialog, SellingPlateShowsTheOfferAndAddsItAsComputedInSinglePrecision) {
  Shop shop;
  shop.owned(1, 7) = 1;
  shop.h.random.push(0.25f);
  shop.visit({"1", "R", "7", "Y", "N"});

  std::vector<std::string> asked = page("       ARMOR", kArmorLines, 1, 14);
  asked[2 + 6] = " 7 PLATE                     400 g.p.      1";
  // The recorded screen still holds the replies typed at the two earlier prompts, so R and 7
  // belong to the expected rows.
  asked.back() += " R";
  asked.push_back(kSellPrompt + " 7");
  asked.push_back("YES, I THINK WE MIGHT BE ABLE TO TAKE THAT OFF YOUR HANDS...");
  asked.push_back(kOfferStart + " 369  GOLD PIECES");
  asked.push_back("DO YOU ACCEPT?");
  EXPECT_EQ(shop.prompt(3), asked);

  ASSERT_EQ(shop.h.pause.counts, std::vector<int>{1000});
  const Screen& done = shop.h.pause.screens[0];
  EXPECT_EQ(done.rowText(23).substr(0, 6), "DONE! ");
  // The page and the four lines of the sale fill rows 0 to 22, which leaves row 23 for this
  // message.
  expectRowColor(done, 23, 26);

  // 368.99997: the float steps r * .09, + .9, times 400; any other order or
  // a wider type gives 369.
  EXPECT_EQ(shop.character().gold, 0x1.70fffep+8f);
  EXPECT_EQ(shop.owned(1, 7), 0.0f);
  const auto after = shop.prompt(4);
  EXPECT_EQ(after, page("       ARMOR", kArmorLines, 1, 14, " 369 "));
  // No PLATE is left, so its row has lost the quantity and is back in the plain colour.
  expectRowColor(shop.promptScreen(4), 8, 7);
}

// Two pieces are owned and one sale takes only one of them. The offer is .2 * .55, or .11; the
// gold line is row 6 because HERBS has just three items.
TEST(RefundDialog, AFractionalGoldFromASaleIsShownWithItsFraction) {
  Shop shop;
  shop.owned(4, 1) = 2;
  shop.h.random.push(0.5f);
  shop.visit({"4", "R", "1", "y", "N"});
  EXPECT_EQ(shop.character().gold, 0x1.c28f5ep-4f);  // .2 * (.5 * .3 + .4)
  EXPECT_EQ(shop.owned(4, 1), 1.0f);
  EXPECT_EQ(shop.prompt(4).at(6), "YOU HAVE  .11 GOLD PIECES");
}

// The fractions bound the offer on item 1: BANDED at 90 must bring between 81 and 89.1. No random
// number is pushed here, so the draws are whatever the harness supplies, and only their range and
// the fact that they differ can be checked.
TEST(RefundDialog, OffersStayWithinEachDepartmentsRangeAndANewOfferIsDrawnEachTime) {
  struct Range {
    int department;
    float price;  // of item 1
    float low;    // fractions of the price
    float high;
  };
  // clang-format off
  const Range ranges[] = {
      {1, 90, 0.90f, 0.99f},  {2, 0.1f, 0.90f, 0.99f}, {3, 0.15f, 0.80f, 0.95f},
      {4, 0.2f, 0.40f, 0.70f}, {5, 0.015f, 0.92f, 1.00f}, {6, 2, 0.95f, 0.99f},
      {7, 0.05f, 0.40f, 0.90f}, {8, 1, 0.80f, 1.00f},   {9, 250, 0.75f, 0.95f},
      {10, 50, 0.90f, 0.98f},
  };
  // clang-format on
  constexpr int kDraws = 6;
  for (const Range& range : ranges) {
    SCOPED_TRACE(range.department);
    Shop shop;
    shop.owned(range.department, 1) = 1;
    shop.h.reply(std::to_string(range.department));
    // Each round is R, item 1 and an answer. The first five offers are declined, which keeps the
    // item for the next round, and the sixth is accepted.
    for (int d = 0; d < kDraws; ++d) shop.h.replies({"R", "1", d + 1 < kDraws ? "N" : "Y"});
    shop.visit({"N"});

    // One random number for each offer, declined ones included, and none for anything else.
    EXPECT_EQ(shop.h.random.draws, kDraws);
    // Starts above any possible offer, so the first one replaces it.
    float lowest = 2 * range.price;
    float highest = 0;
    float last = 0;
    for (int d = 0; d < kDraws; ++d) {
      // Three prompts make a round and the first acceptance is prompt 3, so draw d is found at 3 +
      // 3d: 3, 6, 9 and so on to 18.
      last = shownOffer(shop.prompt(3 + 3 * static_cast<std::size_t>(d)));
      const float fraction = last / range.price;
      // The small margin allows for an offer at the limit being rounded to seven digits when
      // shown.
      EXPECT_GE(fraction, range.low * (1 - 1e-6f)) << "draw " << d;
      EXPECT_LE(fraction, range.high * (1 + 1e-6f)) << "draw " << d;
      lowest = std::min(lowest, last);
      highest = std::max(highest, last);
    }
    EXPECT_LT(lowest, highest);  // the draws differ
    // The one accepted offer is the gold now, to the seven digits shown.
    EXPECT_NEAR(shop.character().gold, last, last * 1e-6f);
    EXPECT_EQ(shop.owned(range.department, 1), 0.0f);
  }
}

// Either case of Y will do, quotes around the answer are dropped, and what follows the first
// letter has no effect. An empty or blank answer declines.
TEST(RefundDialog, OnlyAnAnswerBeginningWithYSells) {
  struct Case {
    const char* answer;
    bool sells;
  };
  // clang-format off
  const Case cases[] = {
      {"Y", true}, {"y", true}, {"YES", true}, {"yup", true}, {"\"Y\"", true},
      {"", false}, {"N", false}, {"OK", false}, {"no", false}, {" ", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Shop shop;
    shop.owned(1, 12) = 1;  // SHIELD,small,wooden at 1
    // A draw of 0 gives the lowest ARMOR offer, .9 of the price, so a sale at price 1 adds exactly
    // 0.9f.
    shop.h.random.push(0);
    shop.visit({"1", "R", "12", c.answer, "N"});
    EXPECT_EQ(shop.owned(1, 12), c.sells ? 0.0f : 1.0f);
    EXPECT_EQ(shop.character().gold, c.sells ? 0.9f : 0.0f);
    EXPECT_EQ(shop.h.pause.counts, c.sells ? std::vector<int>{1000} : std::vector<int>{});
    // Every outcome draws the page again on a cleared screen.
    std::vector<std::string> armor =
        page("       ARMOR", kArmorLines, 1, 14, c.sells ? " .9 " : " 0 ");
    // After a refusal the shield is still owned, so item 12 keeps its quantity.
    if (!c.sells) armor[2 + 11] = " 12 SHIELD,small,wooden      1 g.p.        1";
    EXPECT_EQ(shop.prompt(4), armor);
  }
}

// Each department has its own wording, listed here in department order from 1. Item 1 is on the
// page but not owned, so the request passes the page check and fails on ownership. Owning item 2
// shows that the test is made for the requested item and not for the department as a whole.
TEST(RefundDialog, AnItemNotOwnedGetsItsDepartmentsRefusal) {
  // clang-format off
  const char* refusals[] = {
      "GOOD! THEN BRING IT WITH YOU NEXT TIME!",
      "LEFT IT ON THE COUNTER, HMMM? SORRY,BUT I DIDN'T SEE IT, NEXT!",
      "IF YOU'RE WEARING IT AND IT SMELLS HALF AS BAD AS YOU, I'D SOONER SEE IT BURNED! FORGET IT!",
      "SORRY, WE ONLY SELL OUR OWN VARIETY HERE!",
      "WANDERED OFF, HUH? SORRY,COME BACK WHEN YOU FIND IT",
      "BUCKO, YOU'RE THE NINTH PERSON TODAY THAT'S TRIED THAT SCAM ON ME!",
      "LOOKS LIKE ONE OF THE OTHER CUSTOMERS HAS ALREADY HAD DINNER, AT YOUR EXPENSE. BETTER LUCK NEXT TIME!",
      "LEFT IT AT HOME, HUH ? I'VE HEARD THAT BEFORE!",
      "LET ME KNOW WHEN YOU FIND IT",
      "FORGOT TO LOCK IT UP HUH? SORRY,BUT WE'RE NOT LIABLE!",
  };
  // clang-format on
  for (int k = 1; k <= 10; ++k) {
    const std::string refusal = refusals[k - 1];
    SCOPED_TRACE(refusal);
    Shop shop(5);
    shop.owned(k, 2) = 1;  // another item of the page is owned
    // The temporary string lives until the end of this statement, so the pointer taken from it
    // stays valid for the whole visit.
    shop.visit({std::to_string(k).c_str(), "R", "1", "N"});
    ASSERT_EQ(shop.h.pause.counts, std::vector<int>{2000});
    const Screen& during = shop.h.pause.screens[0];
    const std::string text = screenText(during);
    // Some refusals are longer than 80 columns and continue on the next row, so the search runs
    // over the joined rows. A position divisible by 80 is then the start of a row.
    const std::size_t at = text.find(refusal);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(at % Screen::kColumns, 0u);  // on a line of its own
    EXPECT_EQ(during.at(static_cast<int>(at / Screen::kColumns), 0).color, 10);
    // Ownership is settled before an offer is made, so a refusal uses up no random number.
    EXPECT_EQ(shop.h.random.draws, 0);
    EXPECT_EQ(shop.character().gold, 5.0f);
    EXPECT_EQ(shop.prompt(3), shop.prompt(1));  // the same page on a cleared screen
  }
}

TEST(RefundDialog, AReplyOffThePageIsHandledInAnotherBoothBeforeAnyRounding) {
  struct Case {
    const char* reply;
    bool offers;
  };
  // ARMOR, every item owned.
  // clang-format off
  const Case cases[] = {
      {"", false}, {"0.6", false}, {"-1", false}, {"14.2", false}, {"15", false},
      {"1.4", true}, {"13.6", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Shop shop;
    for (int item = 1; item <= 14; ++item) shop.owned(1, item) = 1;
    // If an offer was made, the first N declines it and the second leaves the page.
    shop.visit({"1", "R", c.reply, "N", "N"});
    if (c.offers) {
      EXPECT_EQ(shop.prompt(3).back(), "DO YOU ACCEPT?");
      EXPECT_TRUE(shop.h.pause.counts.empty());
    } else {
      ASSERT_EQ(shop.h.pause.counts, std::vector<int>{2000});
      EXPECT_EQ(Harness::trimmedRows(shop.h.pause.screens[0]).back(), kOtherBooth);
      EXPECT_EQ(shop.h.random.draws, 0);
    }
  }
}

// Item 5 is owned, but the page shown is 18-35, so the page check refuses it before ownership
// counts. Prompt 4 must be that same page again: a refusal neither turns the page nor goes back to
// the first.
TEST(RefundDialog, AnOwnedItemOnAnotherPageIsRefusedThere) {
  Shop shop;
  shop.owned(2, 5) = 1;
  shop.visit({"2", "M", "R", "5", "N"});
  ASSERT_EQ(shop.h.pause.counts, std::vector<int>{2000});
  const Screen& during = shop.h.pause.screens[0];
  const auto rows = Harness::trimmedRows(during);
  EXPECT_EQ(rows.back(), kOtherBooth);
  expectRowColor(during, static_cast<int>(rows.size()) - 1, 10);
  EXPECT_EQ(shop.owned(2, 5), 1.0f);
  EXPECT_EQ(shop.prompt(4), page("        ARMS", kArmsLines, 18, 35));
}

// The first sale takes the only PLATE, so the second request in the same visit finds none. The
// pauses tell the two apart, 1000 for the sale and 2000 for the refusal, and screens[1] belongs to
// the second. The single draw confirms that only the first request reached an offer.
TEST(RefundDialog, SellingTheLastPieceMakesTheNextSaleARefusal) {
  Shop shop;
  shop.owned(1, 7) = 1;
  shop.visit({"1", "R", "7", "Y", "R", "7", "N"});
  EXPECT_EQ(shop.h.pause.counts, (std::vector<int>{1000, 2000}));
  EXPECT_NE(screenText(shop.h.pause.screens[1]).find("GOOD! THEN BRING IT WITH YOU NEXT TIME!"),
            std::string::npos);
  EXPECT_EQ(shop.h.random.draws, 1);
}

}  // namespace
}  // namespace chargen::testing
