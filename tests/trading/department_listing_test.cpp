/*
 * Checks how a department's listing is split into pages, drawn and coloured. Each test queues its
 * replies first, lets one visit consume them, and then looks at the screens recorded at each
 * prompt. Prompt 0 is the department menu, so a department's first page is prompt 1. Expected
 * pages come from the shared listing tables, with the line of an owned item replaced by one that
 * ends in its quantity.
 */
#include <gtest/gtest.h>

#include <utility>

#include "trading/listing_lines.h"
#include "trading/shop.h"

namespace chargen::testing {
namespace {

struct OwnedLine {
  int item;
  float quantity;
  const char* line;  // as drawn, in the highlight colour
};

// Within a cycle each page begins with the last item of the page before, so ARMS goes 1-18, 18-35,
// 35-52. Once the last item has been shown, the next page starts again at item 1. The first cycle
// is cut differently from the later ones: on its return ARMS shows 1-17, not 1-18.
struct PageCycle {
  int department;
  const char* header;
  const std::vector<std::string>* listing;
  std::vector<OwnedLine> owned;
  std::vector<std::pair<int, int>> pages;  // the first page, then one per MORE
};

TEST(DepartmentListing, PagesFollowTheirCycleWithOwnedLinesHighlighted) {
  // clang-format off
  const PageCycle cycles[] = {
      {2, "        ARMS", &kArmsLines,
       {{18, 3, " 18 FAUCHARD--FORK           8 g.p.        3"}},
       {{1, 18}, {18, 35}, {35, 52}, {1, 17}, {17, 34}, {34, 51}, {51, 52}, {1, 17}, {17, 34}}},
      {5, "     LIVESTOCK", &kLivestockLines,
       {{21, 4, " 21 SONGBIRD   .02 g.p.      4"}},
       {{1, 10}, {10, 21}, {1, 17}, {17, 21}, {1, 17}}},
      // The MISC prices stand one zone further right, owned or not.
      {6, "      MISC", &kMiscLines,
       {{1, 1, " 1 BACKPACK,leather                        2 g.p.        1"},
        {26, 2, " 26 SPIKE,iron,large                       .0049 g.p.    2"}},
       {{1, 15}, {15, 29}, {1, 17}, {17, 29}, {1, 17}}},
  };
  // clang-format on
  for (const PageCycle& cycle : cycles) {
    SCOPED_TRACE(cycle.header);
    Shop shop;
    // A copy, because the owned lines are patched in below and the table itself is shared by other
    // tests.
    std::vector<std::string> listing = *cycle.listing;
    for (const OwnedLine& o : cycle.owned) {
      shop.owned(cycle.department, o.item) = o.quantity;
      // Items are numbered from 1 and the listing from 0, so item 18 replaces entry 17.
      listing[static_cast<std::size_t>(o.item - 1)] = o.line;
    }
    shop.h.reply(std::to_string(cycle.department));
    // One M for each page after the first; the N passed to visit then leaves the last page.
    for (std::size_t p = 1; p < cycle.pages.size(); ++p) shop.h.reply("M");
    shop.visit({"N"});

    for (std::size_t p = 0; p < cycle.pages.size(); ++p) {
      const auto [first, last] = cycle.pages[p];
      const Screen& screen = shop.promptScreen(p + 1);
      EXPECT_EQ(Harness::trimmedRows(screen), page(cycle.header, listing, first, last))
          << "page " << p << " (" << first << "-" << last << ")";
      for (int item = first; item <= last; ++item) {
        bool isOwned = false;
        for (const OwnedLine& o : cycle.owned) isOwned = isOwned || o.item == item;
        // Items start on row 2, below the header and a blank row. On page 18-35, item 18 is
        // therefore on row 2 and item 35 on row 19. Colour 10 marks an owned item and 7 the rest.
        expectRowColor(screen, 2 + item - first, isOwned ? 10 : 7);
      }
    }
    EXPECT_TRUE(shop.h.pause.counts.empty());
  }
}

// The first N returns to the department menu, which is prompt 2, so the TRANSPORT page is prompt
// 3. The gold of 12.5 must show its fraction on both pages.
TEST(DepartmentListing, ArmorAndTransportShowWholeNumbersLargePricesAndFractionalGold) {
  Shop shop(12.5f);
  shop.owned(1, 7) = 1;
  shop.owned(10, 5) = 1;
  shop.visit({"1", "N", "10", "N"});

  std::vector<std::string> armor = page("       ARMOR", kArmorLines, 1, 14, " 12.5 ");
  // Two heading rows plus the zero-based place of item 7, which gives row 8 for the colour check
  // below.
  armor[2 + 6] = " 7 PLATE                     400 g.p.      1";
  EXPECT_EQ(shop.prompt(1), armor);
  expectRowColor(shop.promptScreen(1), 8, 10);

  std::vector<std::string> transport = page("      TRANSPORT", kTransportLines, 1, 10, " 12.5 ");
  transport[2 + 4] = " 5 GALLEY,large              25000 g.p.    1";
  EXPECT_EQ(shop.prompt(3), transport);
  expectRowColor(shop.promptScreen(3), 6, 10);
  // GALLEY,small follows the owned galley and must be back in the plain colour, so the highlight
  // doesn't run on.
  expectRowColor(shop.promptScreen(3), 7, 7);
}

// With a single page, every M starts over at item 1 and not at the last item shown. The bare
// prompt in the expected rows also means that no earlier reply is left on the screen.
TEST(DepartmentListing, MoreInAOnePageDepartmentDrawsTheSamePageAfresh) {
  Shop shop;
  shop.visit({"4", "M", "more", "N"});
  const std::vector<std::string> herbs = {
      "        HERBS",
      "",
      " 1 BELLADONA,sprig           .2 g.p.",
      " 2 GARLIC,bud                .0125 g.p.",
      " 3 WOLVESBANE,sprig          .5 g.p.",
      "",
      "YOU HAVE  0 GOLD PIECES",
      kDialogPrompt,
  };
  for (std::size_t p = 1; p <= 3; ++p) EXPECT_EQ(shop.prompt(p), herbs) << "drawing " << p;
}

// Rows count from 0: two heading rows, eighteen items, a blank row and the gold line fill rows 0
// to 21, which puts the dialog's prompt on row 22. The sell prompt goes below it, and the empty
// reply is there to answer it.
TEST(DepartmentListing, AnEighteenItemPageAndItsDialogFillRowsOneToTwentyThree) {
  Shop shop;
  shop.visit({"2", "R", ""});
  EXPECT_EQ(shop.promptScreen(1).cursorRow, 22);  // the dialog's prompt on row 23
  EXPECT_EQ(shop.promptScreen(2).cursorRow, 23);  // the reply moved on to row 24
  EXPECT_EQ(shop.prompt(2).at(23), kSellPrompt);
}

// Prompt 2 is the second page, which begins with item 18. N leads to the menu at prompt 3, and
// choosing ARMS again must show item 1 at prompt 4 instead of resuming where the first opening
// stopped.
TEST(DepartmentListing, EachOpeningStartsAtTheFirstPage) {
  Shop shop;
  shop.visit({"2", "M", "N", "2", "N"});
  EXPECT_EQ(shop.prompt(2).at(2), kArmsLines[17]);
  EXPECT_EQ(shop.prompt(4).at(2), kArmsLines[0]);
}

}  // namespace
}  // namespace chargen::testing
