#include "console/screen_diff.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

void write(Screen& screen, int row, int column, std::u32string_view text, std::uint8_t color = 7) {
  for (char32_t ch : text) screen.at(row, column++) = Cell{ch, color};
}

TEST(ScreenDiff, NothingChangedSendsNothing) {
  Screen a;
  write(a, 3, 0, U"MAIN MENU");
  EXPECT_TRUE(changedRuns(a, a).empty());
  Screen moved = a;
  moved.cursorRow = 20;  // the cursor is not a cell
  EXPECT_TRUE(changedRuns(a, moved).empty());
}

TEST(ScreenDiff, RunsOfChangedCells) {
  Screen before;
  write(before, 11, 0, U"ENTER 1-6? ");
  Screen after = before;
  write(after, 11, 11, U"6");     // one typed key
  write(after, 12, 0, U"?Redo");  // a new line
  write(after, 12, 8, U"xy");     // a second run in the same row
  write(after, 24, 78, U"!!");    // up to the last cell
  after.at(0, 0).color = 10;      // a colour alone is a change
  write(after, 5, 2, U"ABC");
  write(before, 5, 2, U"ABC");  // the same on both: no change
  const std::vector<CellRun> expected = {
      {0, 0, 1}, {11, 11, 1}, {12, 0, 5}, {12, 8, 2}, {24, 78, 2},
  };
  EXPECT_EQ(changedRuns(before, after), expected);
}

// For a screen reader: each changed row once, except the reply's echo.
TEST(ScreenDiff, TheRowsSentWhole) {
  Screen prompt;
  write(prompt, 2, 0, U"STRENGTH             18");
  write(prompt, 10, 0, U"DO YOU WISH TO TRY AGAIN? ");
  prompt.cursorRow = 10;
  prompt.cursorColumn = 26;
  Screen typed = prompt;
  write(typed, 10, 26, U"YN");  // two keys typed ahead
  typed.cursorColumn = 28;
  Screen answered = typed;  // Enter: the cursor on the next row
  answered.cursorRow = 11;
  answered.cursorColumn = 0;
  Screen rolled = prompt;  // the page again, its prompt without the reply
  write(rolled, 2, 0, U"STRENGTH             17");
  write(rolled, 2, 24, U"/ 5");  // a second run in the same row
  Screen typedAndMore = typed;
  write(typedAndMore, 11, 0, U"YES");
  const struct {
    const char* what;
    const Screen& before;
    const Screen& after;
    std::vector<int> rows;
  } cases[] = {
      {"keys typed", prompt, typed, {}},
      {"keys erased", typed, prompt, {}},
      {"scores rolled again, the prompt written again", answered, rolled, {2, 10}},
      {"keys typed and a line written", prompt, typedAndMore, {10, 11}},
      {"nothing changed", prompt, prompt, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rowsSentWhole(c.before, c.after, changedRuns(c.before, c.after)), c.rows) << c.what;
  }
}

TEST(ScreenDiff, AFullPageIsOneRunPerRow) {
  Screen blank;
  Screen full;
  for (int row = 0; row < Screen::kRows; ++row) {
    for (int column = 0; column < Screen::kColumns; ++column) full.at(row, column).ch = U'#';
  }
  const auto runs = changedRuns(blank, full);
  ASSERT_EQ(runs.size(), 25u);
  for (int row = 0; row < Screen::kRows; ++row) EXPECT_EQ(runs[row], (CellRun{row, 0, 80}));
}

TEST(ScreenDiff, AWindowOfRows) {
  struct Case {
    int terminalRows;
    int cursorRow;
    RowWindow expected;
  };
  const Case cases[] = {
      {25, 24, {0, 25}}, {50, 24, {0, 25}},  // tall enough: the whole screen
      {24, 0, {0, 24}},  {24, 23, {0, 24}},  // rows 1-24 above the bottom row
      {24, 24, {1, 24}},                     // rows 2-25 on it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rowWindow(c.terminalRows, c.cursorRow), c.expected)
        << c.terminalRows << " rows, cursor on " << c.cursorRow;
  }

  // Only the window's rows are looked at.
  Screen before;
  Screen after;
  write(after, 0, 0, U"TOP");
  write(after, 23, 5, U"MIDDLE");
  write(after, 24, 0, U"BOTTOM");
  EXPECT_EQ(changedRuns(before, after, {1, 24}), (std::vector<CellRun>{{23, 5, 6}, {24, 0, 6}}));
  EXPECT_EQ(changedRuns(before, after, {0, 24}), (std::vector<CellRun>{{0, 0, 3}, {23, 5, 6}}));
}

}  // namespace
}  // namespace chargen
