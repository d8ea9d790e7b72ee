#include "exports/sheet_pdf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "sheet/report_text.h"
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

// The packaged font opened directly gives the pages the font configuration
// gives when it finds that font: the same embedded subset, the same bytes.
// Where the file cannot be opened, the configuration is asked.
TEST(SheetPdf, TheFontFileGivesThePagesTheFontConfigurationGives) {
  const std::filesystem::path font = kMonospaceFontFile;
  if (!std::filesystem::exists(font)) GTEST_SKIP() << "no " << font;
  const Tables tables = loadedTables();
  const Character c = loadedCharacter("TRADER.HRO", tables);
  const std::string date = "2026-12-25T12:00:00Z";
  const std::string direct = sheetPdf(c, tables, kA4, date);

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
  const std::string missing = sheetPdf(c, tables, kA4, date, (dir.path() / "none.ttf").string());
  const std::string notAFont = sheetPdf(c, tables, kA4, date, (dir.path() / "fonts.conf").string());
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
