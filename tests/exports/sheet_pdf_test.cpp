#include "exports/sheet_pdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "formats/report_text.h"
#include "support/loaded_character.h"
#include "support/temp_directory.h"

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
  // Keeps reportEnd below from falling before the first line.
  ASSERT_GT(lines.size(), after.size());
  const auto reportEnd = lines.end() - static_cast<std::ptrdiff_t>(after.size());
  std::string report;
  // Gives back the line ends that the split into lines took away, so the report can be compared
  // whole.
  for (auto line = lines.begin(); line != reportEnd; ++line) report += *line + "\n";
  EXPECT_EQ(report, reportText(c, tables.names));
  EXPECT_EQ(std::vector<std::string>(reportEnd, lines.end()), after);
  // No line may be wider than 80 characters.
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

// A creation date given makes the same character give the same bytes.
TEST(SheetPdf, IsAPdfOfTheSameBytesForTheSameDate) {
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("TRADER.HRO", tables);
  const std::string date = "2026-12-25T12:00:00Z";
  const std::string pdf = sheetPdf(std::span(&c, 1), tables, kLetter, date);
  EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 10);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  EXPECT_EQ(sheetPdf(std::span(&c, 1), tables, kLetter, date), pdf);
  EXPECT_NE(sheetPdf(std::span(&c, 1), tables, kA4, date), pdf);
}

// The date is a PDF date ("D:" first), and the cross-reference table still
// points at the start of every object after the prefix went in.
TEST(SheetPdf, TheCreationDateIsAPdfDateAndEveryOffsetStillHoldsItsObject) {
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("TRADER.HRO", tables);
  const std::string pdf = sheetPdf(std::span(&c, 1), tables, kA4, "2026-12-25T12:00:00Z");
  EXPECT_NE(pdf.find("/CreationDate (D:20261225120000Z)"), std::string::npos);

  const std::size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  const std::size_t xref = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  const std::size_t count = std::stoul(pdf.substr(pdf.find(' ', xref + 5) + 1));
  const std::size_t entries = pdf.find('\n', xref + 5) + 1;
  for (std::size_t object = 1; object < count; ++object) {
    const std::string entry = pdf.substr(entries + 20 * object, 20);
    ASSERT_EQ(entry[17], 'n') << entry;
    const std::string start = std::to_string(object) + " 0 obj";
    EXPECT_EQ(pdf.compare(std::stoul(entry), start.size(), start), 0) << start;
  }
}

// A character of many goods: every page after the first says whose it is,
// which it is, and what the goods table's columns are.
TEST(SheetPdf, PagesAfterTheFirstCarryTheNameThePageAndTheColumnHeads) {
  const Tables tables = loadedTables();
  Character c = loadedCharacter("FIGHTER.HRO", tables);
  int goods = 0;
  for (int k = 1; k <= kDepartments && goods < 60; ++k) {
    for (int i = 1; i <= tables.catalog.itemCount(k) && goods < 60; ++i, ++goods) c.owned[k][i] = 1;
  }
  const std::vector<std::string> lines = pdfSheetLines(c, tables);
  const auto headsAt = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("DEPARTMENT") && line.ends_with("QUANTITY  PRICE EACH");
  });
  ASSERT_NE(headsAt, lines.end());
  const std::string& heads = *headsAt;
  constexpr int kLinesPerPage = 40;
  const std::vector<std::vector<std::string>> pages = pdfSheetPages(c, tables, kLinesPerPage);
  ASSERT_EQ(pages.size(), 3u);
  std::vector<std::string> content = pages[0];
  for (std::size_t p = 1; p < pages.size(); ++p) {
    const std::vector<std::string>& page = pages[p];
    ASSERT_GT(page.size(), 3u);
    const std::string number = "page " + std::to_string(p + 1) + " of 3";
    EXPECT_EQ(page[0], c.name + std::string(80 - c.name.size() - number.size(), ' ') + number);
    EXPECT_EQ(page[1], "");
    EXPECT_EQ(page[2], heads);
    content.insert(content.end(), page.begin() + 3, page.end());
  }
  for (const auto& page : pages) EXPECT_LE(page.size(), static_cast<std::size_t>(kLinesPerPage));
  EXPECT_EQ(content, lines);  // no line lost or doubled
  EXPECT_EQ(pdfSheetPages(loadedCharacter("FIGHTER.HRO", tables), tables, kLinesPerPage).size(),
            2u);
}

// The packaged font opened directly gives the pages the font configuration
// gives when it finds that font: the same embedded subset, the same bytes.
// Where the file cannot be opened, the configuration is asked.
TEST(SheetPdf, TheFontFileGivesThePagesTheFontConfigurationGives) {
  const std::filesystem::path font = kMonospaceFontFile;
  if (!std::filesystem::exists(font)) GTEST_SKIP() << "no " << font;
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("TRADER.HRO", tables);
  const std::string date = "2026-12-25T12:00:00Z";
  const std::string direct = sheetPdf(std::span(&c, 1), tables, kA4, date);

  // A configuration that knows the font's folder alone and takes it for
  // monospace.
  TempDirectory dir;
  dir.write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig><dir>" +
                              font.parent_path().string() + "</dir><cachedir>" +
                              (dir.path() / "cache").string() +
                              "</cachedir><alias><family>monospace</family><prefer><family>DejaVu "
                              "Sans Mono</family></prefer></alias></fontconfig>\n");
  const char* before = std::getenv("FONTCONFIG_FILE");
  const std::string kept = before != nullptr ? before : "";
  ::setenv("FONTCONFIG_FILE", (dir.path() / "fonts.conf").c_str(), 1);
  const std::string missing =
      sheetPdf(std::span(&c, 1), tables, kA4, date, (dir.path() / "none.ttf").string());
  const std::string notAFont =
      sheetPdf(std::span(&c, 1), tables, kA4, date, (dir.path() / "fonts.conf").string());
  if (before != nullptr) {
    ::setenv("FONTCONFIG_FILE", kept.c_str(), 1);
  } else {
    ::unsetenv("FONTCONFIG_FILE");
  }
  // The bytes are compared whole; a difference is shown by the font's name.
  const auto fontName = [](const std::string& pdf) {
    const std::size_t at = pdf.find("/FontName");
    return at == std::string::npos ? std::string("no font")
                                   : pdf.substr(at, pdf.find('\n', at) - at);
  };
  EXPECT_NE(fontName(direct).find("DejaVuSansMono"), std::string::npos) << fontName(direct);
  EXPECT_TRUE(missing == direct) << fontName(missing);
  EXPECT_TRUE(notAFont == direct) << fontName(notAFont);
}

}  // namespace
}  // namespace chargen::testing
