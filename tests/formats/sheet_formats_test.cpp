/*
 * Checks that format and paper size names are found in any case, and that unknown, empty or
 * space-padded names find nothing.
 */
#include "formats/sheet_formats.h"

#include <gtest/gtest.h>

namespace chargen::testing {
namespace {

TEST(SheetFormats, KnowTheirNamesInAnyCase) {
  for (const SheetFormat format :
       {SheetFormat::Text, SheetFormat::Markdown, SheetFormat::Json, SheetFormat::Pdf}) {
    EXPECT_EQ(sheetFormatNamed(sheetFormatName(format)), format);
  }
  EXPECT_EQ(sheetFormatNamed("MarkDown"), SheetFormat::Markdown);
  // File extensions are not format names, and the trailing space in "pdf " shows that the name is
  // not trimmed before matching.
  for (const char* other : {"", "txt", "md", "pdf ", "html"}) {
    EXPECT_FALSE(sheetFormatNamed(other)) << other;
  }

  EXPECT_EQ(paperSizeNamed("A4")->width, kA4.width);
  EXPECT_EQ(paperSizeNamed("letter")->height, kLetter.height);
  EXPECT_STREQ(paperSizeNamed("LeTTer")->name, kLetter.name);
  for (const char* other : {"", "a5", "legal", "a4 "}) EXPECT_FALSE(paperSizeNamed(other)) << other;
}

}  // namespace
}  // namespace chargen::testing
