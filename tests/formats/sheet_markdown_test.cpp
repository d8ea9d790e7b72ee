/*
 * Compares the Markdown sheet with its exact text: the report in a code fence, the gold, then a
 * table of owned goods. The cell and fence helpers are also tested alone, since they keep a
 * character's or an item's text from being read as Markdown.
 */
#include "formats/sheet_markdown.h"

#include <gtest/gtest.h>

#include "formats/report_text.h"
#include "support/loaded_character.h"

namespace chargen::testing {
namespace {

TEST(SheetMarkdown, IsTheReportInAFenceThenTheGoldAndTheGoods) {
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("FIGHTER.HRO", tables);
  // The report comes from reportText itself, so this test fixes what surrounds it and not its
  // content.
  EXPECT_EQ(sheetMarkdown(c, tables), "```\n" + reportText(c, tables.names) +
                                          "```\n"
                                          "\n"
                                          "SAVINGS =  140  GOLD PIECES\n"
                                          "\n"
                                          "| DEPARTMENT | ITEM | QUANTITY | PRICE EACH |\n"
                                          "| --- | --- | ---: | ---: |\n"
                                          "| ARMOR | HELMET,great | 1 | 15 |\n"
                                          "| ARMS | ARROW,normal,single | 2 | .1 |\n"
                                          "| PROVISIONS | WINE,pint,watered | 12 | .25 |\n"
                                          "| TRANSPORT | WAGON | 1 | 150 |\n");
}

TEST(SheetMarkdown, ANameWithBackticksGetsALongerFence) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("FIGHTER.HRO", tables);
  // The longest run decides, not the total: runs of four and two backticks need a fence of five,
  // not seven.
  c.name = "```` ``";
  const std::string markdown = sheetMarkdown(c, tables);
  EXPECT_TRUE(markdown.starts_with("`````\n")) << markdown.substr(0, 20);
  EXPECT_NE(markdown.find("\n`````\n"), std::string::npos);
}

TEST(SheetMarkdown, CellTextAndFencesShowTheirTextAsTyped) {
  const struct {
    const char* text;
    const char* cell;
  } cells[] = {
      {"WAGON", "WAGON"},
      {"A|B", "A\\|B"},
      {"BARGE(or RAFT),small", "BARGE\\(or RAFT\\),small"},
      {"FLINT&STEEL <b>", "FLINT&amp;STEEL &lt;b&gt;"},
      {"*_`[x]!#+-.~\\", "\\*\\_\\`\\[x\\]\\!\\#\\+\\-\\.\\~\\\\"},
      {"TWO\nLINES\r", "TWO LINES "},
  };
  // A table row must stay on one line, so a newline or carriage return in a cell becomes a space.
  for (const auto& c : cells) EXPECT_EQ(markdownCellText(c.text), c.cell) << c.text;

  const struct {
    const char* text;
    const char* fence;
  } fences[] = {{"", "```"}, {"a`b``c", "```"}, {"```", "````"}, {"x `````` y ``", "```````"}};
  // A fence has at least three backticks: a longest run of two keeps three, while a run of six
  // needs seven.
  for (const auto& f : fences) EXPECT_EQ(codeFenceFor(f.text), f.fence) << f.text;
}

}  // namespace
}  // namespace chargen::testing
