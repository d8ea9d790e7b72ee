/*
 * Checks the writer and the reader of comma separated items, whose lines end in CR LF and whose
 * data ends at the byte 26. The writer is checked by its whole output. The reader is driven by a
 * table in which the kind of each expected value picks the call, because the caller and not the
 * bytes decides whether an item is a number or a text. Reading past the end and the length limit
 * have tests of their own.
 */
#include "files/text_file_items.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "ports/error.h"

namespace chargen {
namespace {

TEST(TextFileWriter, JoinsItemsWithCommasAndEndsLinesWithCrLf) {
  TextFileWriter writer;
  writer.line(18.0f, .05f, -1.0f, std::string("AB"));
  writer.line(std::string("SAM \"THE BOLD\""));
  // Numbers keep at most seven digits, so 123.456789 is written as 123.4568, and a very small one
  // takes the exponent form.
  writer.line(-350.0f, 123.456789f, 1e-9f);
  EXPECT_EQ(writer.close(),
            "18,.05,-1,\"AB\"\r\n"
            "\"SAM 'THE BOLD'\"\r\n"
            "-350,123.4568,1E-09\r\n"
            "\x1a");
}

// One read: a number or a text, and what it should give.
using Expected = std::variant<float, std::string>;

struct ReadCase {
  const char* what;
  // In a literal, \x takes every hex digit that follows, so a digit after the byte 26 must stand
  // in a separate literal, as in "\x1a" "8".
  std::string bytes;
  std::vector<Expected> reads;
  bool endsAfter;  // at end of data after the reads
};

// clang-format off
const ReadCase kReadCases[] = {
    {"the written line reads back", "18,.05,-1,\"AB\"\r\n\x1a", {18.0f, .05f, -1.0f, "AB"}, true},
    {"commas inside quotes belong to the text", "\"A,B\",5", {"A,B", 5.0f}, true},
    {"blanks before items are skipped", "   12 ,   7\r\n", {12.0f, 7.0f}, true},
    {"a blank ends a number", "1 2\r\n", {1.0f, 2.0f}, true},
    {"blanks end no text; trailing ones go", " NO MORE  ,X", {"NO MORE", "X"}, true},
    {"blanks after the closing quote are skipped", "\"AB\"   ,3\r\n", {"AB", 3.0f}, true},
    {"a quoted text may hold a line end", "\"A\r\nB\",1", {"A\r\nB", 1.0f}, true},
    {"an unclosed quote runs to the end", "\"ABC", {"ABC"}, true},
    {"items run on across lines", "1\r\n2\r\n3", {1.0f, 2.0f}, false},
    {"a text taken where a number stands", "16,0\r\n", {"16", 0.0f}, true},
    {"a lone line feed ends a line too", "1\n\"X\"\n2\n", {1.0f, "X", 2.0f}, true},
    {"an empty line is an empty item", "\r\n\r\n5", {0.0f, "", 5.0f}, true},
    {"a non-number gives its leading part", "12AB,x7,-.5Q\r\n", {12.0f, 0.0f, -.5f}, true},
    {"exponents and the &H and &O forms", "1E3,2.5D-1,&H10,&O17,&HFFFF", {1000.0f, .25f, 16.0f, 15.0f, -1.0f}, true},
    {"a number too large is the largest float",
     "1E99,-1E99",
     {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()},
     true},
    {"nothing after the byte 26 is data", "7\r\n\x1a" "8\r\n", {7.0f}, true},
    {"before the byte 26 the data goes on", "7\r\n8\x1a", {7.0f}, false},
};
// clang-format on

TEST(TextFileReader, ReadsItemsByTheFileRules) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.what);
    TextFileReader reader(c.bytes);
    for (const Expected& expected : c.reads) {
      if (const float* number = std::get_if<float>(&expected)) {
        EXPECT_EQ(reader.readNumber(600), *number);
      } else {
        EXPECT_EQ(reader.readText(600), std::get<std::string>(expected));
      }
    }
    // Checked only after the listed reads, so a row with false must leave data unread, as the 3 in
    // "1\r\n2\r\n3".
    EXPECT_EQ(reader.atEndOfData(), c.endsAfter);
  }
}

TEST(TextFileReader, ReadingAtTheEndOfDataIsInputPastEnd) {
  // The bytes, and the numbers that can still be read from them.
  const std::pair<std::string, int> cases[] = {
      {"", 0}, {"\x1a", 0}, {"5\r\n", 1}, {"5\r\n\x1a\"MORE\"", 1}, {"5,   ", 1}};
  // In "5,   " the comma promises another item, but only blanks follow, so the second read fails
  // as it does on no data.
  for (const auto& [bytes, numbers] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    TextFileReader reader(bytes);
    // These reads pass 611 and the failing one 612, so the location in the error shows which call
    // raised it.
    for (int i = 0; i < numbers; ++i) EXPECT_EQ(reader.readNumber(611), 5.0f);
    try {
      reader.readText(612);
      ADD_FAILURE() << "read past the end";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), ErrorCode::InputPastEnd);
      EXPECT_EQ(error.location(), 612);
    }
  }
}

TEST(TextFileReader, AnItemHoldsAtMost255Characters) {
  const std::string a255(255, 'A');
  {
    // The item ends at its 255th character without a comma, and the next read goes on right there.
    TextFileReader reader(a255 + "BCD,1");  // unquoted: the rest is the next item
    EXPECT_EQ(reader.readText(600), a255);
    EXPECT_EQ(reader.readText(600), "BCD");
    EXPECT_EQ(reader.readNumber(600), 1.0f);
  }
  {
    TextFileReader reader("\"" + a255 + "\",1");  // exactly 255 between quotes: whole
    EXPECT_EQ(reader.readText(600), a255);
    EXPECT_EQ(reader.readNumber(600), 1.0f);
  }
  {
    // The limit is reached before the closing quote. What is left no longer opens with a quote, so
    // it is read as an unquoted text and keeps the quote mark at its end.
    TextFileReader reader("\"" + a255 + "Z\",1");
    EXPECT_EQ(reader.readText(600), a255);
    EXPECT_EQ(reader.readText(600), "Z\"");
  }
  {
    // Characters, not bytes: 255 two-byte letters are one item.
    std::string e255;
    // Each letter is two bytes in UTF-8, so the text is 510 bytes long and a limit counted in
    // bytes would cut it in half.
    for (int i = 0; i < 255; ++i) e255 += "\xc3\xa9";
    TextFileReader reader("\"" + e255 + "\",1");
    EXPECT_EQ(reader.readText(600), e255);
    EXPECT_EQ(reader.readNumber(600), 1.0f);
  }
}

}  // namespace
}  // namespace chargen
