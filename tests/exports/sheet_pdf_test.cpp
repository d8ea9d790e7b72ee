#include "exports/sheet_pdf.h"

#include <gtest/gtest.h>

#include "sheet/report_text.h"
#include "support/loaded_character.h"

namespace chargen::testing {
namespace {

TEST(SheetPdf, ThePagesShowTheReportThenTheGoldAndTheGoodsInColumns) {
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("FIGHTER.HRO", tables);
  const std::vector<std::string> lines = pdfSheetLines(c, tables);
  const std::vector<std::string> after = {
      "",
      "SAVINGS =  140  GOLD PIECES         ",
      "",
      "DEPARTMENT  ITEM                 QUANTITY  PRICE EACH",
      "ARMOR       HELMET,great                1          15",
      "ARMS        ARROW,normal,single         2          .1",
      "PROVISIONS  WINE,pint,watered          12         .25",
      "TRANSPORT   WAGON                       1         150",
  };
  ASSERT_GT(lines.size(), after.size());
  const auto reportEnd = lines.end() - static_cast<std::ptrdiff_t>(after.size());
  std::string report;
  for (auto line = lines.begin(); line != reportEnd; ++line) report += *line + "\n";
  EXPECT_EQ(report, reportText(c, tables.names));
  EXPECT_EQ(std::vector<std::string>(reportEnd, lines.end()), after);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

// A creation date given makes the same character give the same bytes.
TEST(SheetPdf, IsAPdfOfTheSameBytesForTheSameDate) {
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("TRADER.HRO", tables);
  const std::string date = "2026-12-25T12:00:00Z";
  const std::string pdf = sheetPdf(c, tables, kLetter, date);
  EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 10);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  EXPECT_EQ(sheetPdf(c, tables, kLetter, date), pdf);
  EXPECT_NE(sheetPdf(c, tables, kA4, date), pdf);
}

}  // namespace
}  // namespace chargen::testing
