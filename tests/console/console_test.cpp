#include "console/console.h"

#include <gtest/gtest.h>

#include <functional>

#include "ports/error.h"
#include "support/harness.h"

namespace chargen::testing {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  std::vector<std::string> rows() const { return Harness::trimmedRows(console.screen()); }
  std::string row(int r) const { return console.screen().rowText(r); }

  // The terminal and the pause come before the console because it is built from them, and members
  // are initialised in the order they are declared.
  ScriptedTerminal terminal;
  RecordingPause pause;
  Console console{terminal, pause};
};

// A number has a blank behind it and one in front, where a minus sign takes the place of the
// blank: -350 after "A" gives "A-350 ". A fraction below one has no zero before its point.
TEST_F(ConsoleTest, NumbersStandOneBlankAwayFromTextOnEachSide) {
  console.line("STRENGTH            ", 18.0f, "/", 76.0f);
  console.line("A", -350.0f, "B", .5f, "C");
  EXPECT_EQ(row(0).substr(0, 30), "STRENGTH             18 / 76  ");
  EXPECT_EQ(rows()[1], "A-350 B .5 C");
}

// Zones start at columns 0, 14, 28, 42 and 56. The two moves after Z, which is at 28, lead to 56,
// so W leaves the cursor at 57.
TEST_F(ConsoleTest, ZoneMovesLandOnFourteenColumnStarts) {
  console.put("X", zone, "Y", zone, "Z", zone, zone, "W");
  EXPECT_EQ(console.column(), 57);
  EXPECT_EQ(rows()[0], "X             Y             Z                           W");
  console.nextZone();  // from column 57: the line ends instead
  EXPECT_EQ(console.screen().cursorRow, 1);
  EXPECT_EQ(console.column(), 0);
  console.nextZone();  // from a zone start: a full 14 columns
  EXPECT_EQ(console.column(), 14);
  // 14 + 42 = 56, the start of the last zone. The next start would be 70, with 10 columns left and
  // no room for a full zone, so the line ends.
  console.put(std::string(42, 'a'));  // now at 56 exactly
  console.nextZone();
  EXPECT_EQ(console.screen().cursorRow, 2);
}

// An item is moved to the next line whole, not split, when it is wider than what is left of the
// row.
TEST_F(ConsoleTest, AnItemThatDoesNotFitStartsOnTheNextLine) {
  console.put(std::string(75, '-'));
  console.put(12345.0f);  // " 12345 " is 7 wide, 5 columns are left
  EXPECT_EQ(row(1).substr(0, 7), " 12345 ");
  console.line();
  console.put(std::string(75, '-'), "12345");  // fits exactly in the last 5
  EXPECT_EQ(row(2).substr(75), "12345");
}

// The 89 characters split into 80 and 9. A row filled exactly must not wrap until more text comes,
// or its line end would leave an empty row.
TEST_F(ConsoleTest, LongTextWrapsAtColumnEighty) {
  console.line(std::string(89, 'm'));
  EXPECT_EQ(rows()[0], std::string(80, 'm'));
  EXPECT_EQ(rows()[1], std::string(9, 'm'));
  EXPECT_EQ(console.screen().cursorRow, 2);
  // Exactly 80 characters and the line end make one line, not two.
  console.line(std::string(80, 'x'));
  console.line("next");
  EXPECT_EQ(rows()[3], "next");
}

TEST_F(ConsoleTest, TheBottomRowScrollsUp) {
  for (int i = 0; i < 30; ++i) console.line("line", static_cast<float>(i));
  EXPECT_EQ(rows()[0], "line 6");
  EXPECT_EQ(rows()[23], "line 29");
  EXPECT_EQ(console.screen().cursorRow, 24);
}

// Each cell keeps the colour number that was set when it was written, 27 included. Clearing puts
// cells back to their default, whatever the current colour is.
TEST_F(ConsoleTest, ColoursApplyToTextWrittenAfterThem) {
  console.setColor(10);
  console.put("AB");
  console.setColor(27);
  console.put("C");
  console.setColor(7);
  console.put("D");
  EXPECT_EQ(console.screen().at(0, 0).color, 10);
  EXPECT_EQ(console.screen().at(0, 2).color, 27);
  EXPECT_EQ(console.screen().at(0, 3).color, 7);
  console.clearScreen();
  EXPECT_EQ(console.screen().at(0, 0), Cell{});
}

// Text replaces just the cells it covers, and the line end does not blank the rest of the row.
TEST_F(ConsoleTest, LocateWritesOverTheScreenWithoutClearing) {
  console.line("first line, long");
  console.line("second");
  console.locate(1, 1);
  console.line("NEW");
  EXPECT_EQ(rows()[0], "NEWst line, long");
  EXPECT_EQ(rows()[1], "second");
}

// The prompt adds its own "? " after the text, even if that already holds a question mark, unless
// it is omitted. The typed reply ends its line.
TEST_F(ConsoleTest, PromptsShowTheQuestionMarkAndTheTypedReply) {
  terminal.addReply("42");
  terminal.addReply("x");
  EXPECT_EQ(console.inputNumber("ENTER FILENAME OR (?) "), 42);
  EXPECT_EQ(console.inputText("HIT RETURN TO CONTINUE", QuestionMark::Omitted), "x");
  EXPECT_EQ(rows()[0], "ENTER FILENAME OR (?) ? 42");
  EXPECT_EQ(rows()[1], "HIT RETURN TO CONTINUEx");
  EXPECT_EQ(console.screen().cursorRow, 2);
}

// The old row ends in "12". If the prompt did not blank what follows it, typing 2 would show "22".
TEST_F(ConsoleTest, APromptWrittenOverAnOldPageShowsOnlyWhatIsTyped) {
  console.line("ITEM# (M)ORE (N)ONE (R)EFUND? 12");
  console.line(std::string(80, 'o'));
  console.line(std::string(80, 'b'));
  console.locate(1, 1);
  terminal.addReply("2");
  // From column 70, TYPE takes 4 cells and the reply 6; the other 75 fill the next row, whose last
  // 5 old letters must go.
  terminal.addReply(std::string(81, 'r'));
  EXPECT_EQ(console.inputText("ITEM# (M)ORE (N)ONE (R)EFUND"), "2");
  // Before the first key the rest of the prompt's row is blank.
  EXPECT_EQ(terminal.prompts.at(0).rowText(0),
            "ITEM# (M)ORE (N)ONE (R)EFUND? " + std::string(50, ' '));
  EXPECT_EQ(rows()[0], "ITEM# (M)ORE (N)ONE (R)EFUND? 2");
  // A reply that wraps onto an old row leaves nothing of it after itself.
  console.locate(2, 71);
  console.inputText("TYPE", QuestionMark::Omitted);
  EXPECT_EQ(rows()[1], std::string(70, 'o') + "TYPE" + std::string(6, 'r'));
  EXPECT_EQ(rows()[2], std::string(75, 'r'));
  EXPECT_EQ(rows().size(), 3u);
}

TEST_F(ConsoleTest, RefusedRepliesAreAskedAgain) {
  // A letter after the number, two values, and a number beyond the range of a float. The last also
  // gets an "Overflow" line before the usual message.
  for (const char* bad : {"12abc", "1,2", "1E39"}) terminal.addReply(bad);
  terminal.addReply("7");
  EXPECT_EQ(console.inputNumber("N"), 7);
  // clang-format off
  const std::vector<std::string> expected = {
      "N? 12abc", "?Redo from start", "N? 1,2", "?Redo from start",
      "N? 1E39",  "Overflow",         "?Redo from start", "N? 7",
  };
  // clang-format on
  EXPECT_EQ(rows(), expected);
}

TEST_F(ConsoleTest, ErasingTakesBackTheLastCharacter) {
  // AB, A, AC, A, then nothing: the last erasing finds an empty reply and must leave the prompt
  // alone.
  terminal.addReply("AB\bC\b\b\bDE");
  EXPECT_EQ(console.inputText("?"), "DE");
  EXPECT_EQ(rows()[0], "?? DE");
}

TEST_F(ConsoleTest, ErasingFollowsAReplyThatWrappedAndScrolled) {
  for (int i = 0; i < 24; ++i) console.line("x");
  // P and 85 letters take 86 cells, so 6 are on the bottom row. The seventh erasing has to go back
  // to the end of the row above, which leaves 78.
  terminal.addReply(std::string(85, 'a') + "\b\b\b\b\b\b\b");
  EXPECT_EQ(console.inputText("P", QuestionMark::Omitted), std::string(78, 'a'));
  // The prompt row scrolled up when the reply wrapped onto the bottom row.
  EXPECT_EQ(rows()[23], "P" + std::string(78, 'a'));
}

// Control-W (\x17) takes back the last word but not the blank before it, and control-U (\x15) the
// whole reply. The second reply is written as two literals because \x15 would otherwise take the
// digits 56 into its code.
TEST_F(ConsoleTest, WordAndLineErasing) {
  terminal.addReply("SIR ROBIN\x17LANCELOT");
  terminal.addReply(
      "12 34\x15"
      "56");
  terminal.addReply("\x15\x17x");  // nothing typed yet: nothing to take back
  EXPECT_EQ(console.inputText("NAME"), "SIR LANCELOT");
  EXPECT_EQ(console.inputNumber("N"), 56);
  EXPECT_EQ(console.inputText("P", QuestionMark::Omitted), "x");
  const std::vector<std::string> expected = {"NAME? SIR LANCELOT", "N? 56", "Px"};
  EXPECT_EQ(rows(), expected);
}

TEST_F(ConsoleTest, WordAndLineErasingFollowAReplyThatWrappedAndScrolled) {
  for (int i = 0; i < 24; ++i) console.line("x");
  // The a's wrap onto the bottom row, which scrolls the prompt up to row
  // 24; both erasings take their characters off the screen.
  terminal.addReply("ONE " + std::string(90, 'a') + "\x17" + "TWO\x15" + "DONE");
  EXPECT_EQ(console.inputText("P", QuestionMark::Omitted), "DONE");
  EXPECT_EQ(row(23), "PDONE" + std::string(75, ' '));
  EXPECT_EQ(row(24), std::string(80, ' '));
  EXPECT_EQ(console.screen().cursorRow, 24);
  // A reply erased whole takes 255 characters again.
  terminal.addReply(std::string(250, 'd') + "\x15" + std::string(300, 'e'));
  // If the erased 250 letters still counted, there would be room for just 5 more. Instead 255 of
  // the 300 are taken and the other 45 beep.
  EXPECT_EQ(console.inputText("", QuestionMark::Omitted), std::string(255, 'e'));
  EXPECT_EQ(terminal.beeps, 45);
}

// Each character past the limit is dropped with one beep: 300 - 255 = 45.
TEST_F(ConsoleTest, RepliesStopAt255CharactersWithABeep) {
  terminal.addReply(std::string(300, 'z'));
  EXPECT_EQ(console.inputText("", QuestionMark::Omitted).size(), 255u);
  EXPECT_EQ(terminal.beeps, 45);
}

// The escape and \x01 are dropped, and the "[2J" behind the escape is kept as plain text. The tab
// is the exception: it stays in the reply and shows as a blank here. The literal is split so that
// B is not read as part of \x01.
TEST_F(ConsoleTest, ControlCharactersAreNotTaken) {
  terminal.addReply(
      "A\x1b[2J\x01"
      "B\tC");
  EXPECT_EQ(console.inputText("", QuestionMark::Omitted), "A[2JB\tC");
  EXPECT_EQ(rows()[0], "A[2JB C");
}

// Characters count, not bytes: Æ is two bytes in UTF-8 but takes one cell, at column 6 after
// "NAME? ".
TEST_F(ConsoleTest, OneCellHoldsOneCharacter) {
  terminal.addReply("Ælfwine Þórr");
  EXPECT_EQ(console.inputText("NAME"), "Ælfwine Þórr");
  EXPECT_EQ(console.screen().at(0, 6).ch, U'Æ');
  EXPECT_EQ(console.screen().cursorRow, 1);
  console.line("Ω", 1.0f);
  EXPECT_EQ(rows()[1], "Ω 1");
}

// With no reply queued the prompt throws, so that a caller cannot take the end of input for a
// number.
TEST_F(ConsoleTest, TheEndOfInputEndsAPrompt) {
  EXPECT_THROW(console.inputNumber("X"), InputEnded);
}

TEST_F(ConsoleTest, PausesWaitTheirCounts) {
  console.pause(2000);
  EXPECT_EQ(pause.counts, std::vector<int>{2000});
}

// The terminal's cursor during a pause (the screen's focus) stands where
// the eye would be: on the first character of what was written since the
// last reply and the last blank line, or at the reply's end when nothing
// came; the cursor itself stays where the output goes on.
TEST(ConsoleFocus, APauseShowsTheFirstCharacterOfItsMessage) {
  const struct {
    const char* what;
    std::function<void(Console&)> write;
    CellPlace focus;
  } cases[] = {
      {"a message after a reply",
       [](Console& c) {
         c.line("A PAGE");
         c.inputText("ITEM#");
         c.line("ELSEWHERE, SIR");
       },
       {2, 0}},
      {"a message that stays on its line",
       [](Console& c) {
         c.inputText("ITEM#");
         c.put("TOO DEAR");
       },
       {1, 0}},
      {"blanks before it", [](Console& c) { c.line("   DONE!"); }, {0, 3}},
      {"the last paragraph",
       [](Console& c) {
         c.line("HEADING");
         c.line();
         c.line("NOTHING IS AVAILABLE.");
         c.line("ROLLED AGAIN.");
       },
       {2, 0}},
      {"a message that scrolled",
       [](Console& c) {
         for (int r = 0; r < 23; ++r) c.line();
         c.line("FIRST");
         c.line("SECOND");
       },
       {22, 0}},
      {"a message longer than the screen",
       [](Console& c) {
         for (int r = 0; r < 30; ++r) c.line("LINE");
       },
       {0, 0}},
      {"nothing after the reply", [](Console& c) { c.inputText("RESUME"); }, {0, 10}},
      {"a page over a cleared screen",
       [](Console& c) {
         c.line("OLD");
         c.clearScreen();
         c.put("  NEW");
       },
       {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedTerminal terminal;
    terminal.addReply("OK");
    terminal.addReply("OK");
    RecordingPause pause;
    Console console{terminal, pause};
    pause.attach(&console);
    c.write(console);
    const Screen before = console.screen();
    console.pause(1000);
    ASSERT_EQ(pause.screens.size(), 1u);
    EXPECT_EQ(pause.screens[0].focus, c.focus);
    EXPECT_EQ(pause.screens[0].cursorRow, before.cursorRow);
    EXPECT_EQ(pause.screens[0].cursorColumn, before.cursorColumn);
    EXPECT_FALSE(console.screen().focus.has_value());
    // A pause right after a reply shows the reply's end.
    console.clearScreen();
    console.inputText("MORE");
    console.pause(1000);
    EXPECT_EQ(pause.screens.back().focus, (CellPlace{0, 8}));  // MORE? OK
  }
}

}  // namespace
}  // namespace chargen::testing
