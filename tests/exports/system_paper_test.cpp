/*
 * Checks how the paper size is chosen: first the parser that takes a name from the head of a paper
 * file, then the rule that weighs a variable against that head. Both tests walk a table whose
 * label names the failing row. The parser's two ways of finding no name matter to the rule, since
 * an empty file gives A4 silently and a cut head gives A4 with a warning.
 */
#include "exports/system_paper.h"

#include <gtest/gtest.h>

#include "platform/disk/paper_file.h"

namespace chargen::testing {
namespace {

TEST(SystemPaper, TheFirstNameOfAPaperFile) {
  // One byte past the bound. The row at the bound has kPaperLineBound - 2 blanks and the two
  // letters of a4, which just fits.
  const std::string longLine(kPaperLineBound + 1, 'x');
  struct Case {
    const char* what;
    std::string head;
    // An empty name means the head holds none; nullopt means a line was too long or cut, so its
    // name can't be told.
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"one line", "letter\n", "letter"},
      {"without a line end", "a4", "a4"},
      {"blanks around the word and after it", " \tLetter  junk\r\n", "Letter"},
      {"comments and blank lines first", "# the site's paper\n\n   \nletter\na4\n", "letter"},
      {"empty", "", ""},
      {"only blanks and comments", "\n  \n# none\n", ""},
      {"a line at the bound", std::string(kPaperLineBound - 2, ' ') + "a4\n", "a4"},
      {"a line past the bound", longLine + "\n", std::nullopt},
      {"a head cut in its line", std::string(kPaperFileHead, '\0'), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(paperNameIn(c.head), c.name) << c.what;
}

TEST(SystemPaper, PapersizeFirstThenTheFileElseA4) {
  struct Case {
    const char* what;
    const char* variable;
    // nullopt stands for no plain file, which gives A4 without a warning.
    std::optional<std::string> head;
    const char* size;
    std::string warning;
  };
  const Case cases[] = {
      {"PAPERSIZE", "Letter", "a4\n", "letter", ""},
      {"an empty PAPERSIZE is none", "", "letter\n", "letter", ""},
      {"the file", nullptr, "letter\n", "letter", ""},
      {"no plain file", nullptr, std::nullopt, "a4", ""},
      {"an empty file", nullptr, "", "a4", ""},
      {"PAPERSIZE of another size", "a5", std::nullopt, "a4",
       "chargen: PAPERSIZE names the paper size 'a5', neither A4 nor Letter: the PDF is on A4\n"},
      {"the file of another size", nullptr, "legal\n", "a4",
       "chargen: the paper file /etc/papersize names the paper size 'legal', neither A4 nor "
       "Letter: the PDF is on A4\n"},
      {"a file of zeros", nullptr, std::string(kPaperFileHead, '\0'), "a4",
       "chargen: the paper file /etc/papersize names no paper size in its first 256 bytes: the "
       "PDF is on A4\n"},
  };
  for (const Case& c : cases) {
    const SystemPaper paper = systemPaperFrom(c.variable, "/etc/papersize", c.head);
    EXPECT_STREQ(paper.size.name, c.size) << c.what;
    EXPECT_EQ(paper.warning, c.warning) << c.what;
  }
}

}  // namespace
}  // namespace chargen::testing
