/*
 * Feeds typed lines to readReply, which matches them against a list of targets and returns a
 * status with one value per target. Tables cover single numbers and single texts, and a further
 * test covers a line with both. The remaining tests check replyLetter, which reduces a reply to
 * one character, and scanNumber, which reads a number from the front of a text and tells where it
 * stopped.
 */
#include "console/reply_reader.h"

#include <gtest/gtest.h>

#include "console/number_reader.h"

namespace chargen {
namespace {

constexpr Target kNumber[] = {Target::Number};
constexpr Target kText[] = {Target::Text};
constexpr Target kNumberText[] = {Target::Number, Target::Text};

// The value counts only for accepted replies; the 0 in refused and overflowing rows is never
// compared.
struct NumberReply {
  const char* line;
  Reply::Status status;
  float value;
};

// Blanks inside a number are skipped, so "1 2" is 12, and an empty line is 0. Hexadecimal and
// octal replies are 16-bit signed: &HFFFF is 65535 - 65536 = -1, while &H10000 needs a 17th bit
// and overflows. A decimal too small for a float is accepted as 0.
TEST(ReplyReader, NumericReplies) {
  using S = Reply::Status;
  // clang-format off
  const NumberReply cases[] = {
      {"", S::Accepted, 0},          {"   ", S::Accepted, 0},
      {"6", S::Accepted, 6},         {"  -1.5  ", S::Accepted, -1.5f},
      {"1 2", S::Accepted, 12},      {"1 . 5", S::Accepted, 1.5f},
      {"+7", S::Accepted, 7},        {".5", S::Accepted, .5f},
      {"1E3", S::Accepted, 1000},    {"2.5d-1", S::Accepted, .25f},
      {"1e", S::Accepted, 1},        {"\t3", S::Accepted, 3},
      {"&HFFFF", S::Accepted, -1},   {"&H7FFF", S::Accepted, 32767},
      {"&h8000", S::Accepted, -32768}, {"&O17", S::Accepted, 15},
      {"&17", S::Accepted, 15},      {"&H", S::Accepted, 0},
      {"12abc", S::Refused, 0},      {"1,2", S::Refused, 0},
      {"SIX", S::Refused, 0},        {"1.2.3", S::Refused, 0},
      {"&H10000", S::Overflow, 0},   {"1E39", S::Overflow, 0},
      {"-1E39", S::Overflow, 0},     {"1E-60", S::Accepted, 0},
      {"3.4E38", S::Accepted, 3.4E38f}, {"&8", S::Refused, 0},
      {"1E99999999999999", S::Overflow, 0},
  };
  // clang-format on
  for (const NumberReply& c : cases) {
    const Reply reply = readReply(c.line, kNumber);
    EXPECT_EQ(reply.status, c.status) << "'" << c.line << "'";
    if (c.status == S::Accepted && reply.status == S::Accepted) {
      EXPECT_EQ(reply.values.at(0).number, c.value) << "'" << c.line << "'";
    }
  }
}

struct TextReply {
  const char* line;
  bool accepted;
  const char* text;
};

// A quote opens a quoted text only as the first character after the blanks; inside a word it is an
// ordinary character. Quotes protect commas and outer blanks, and only blanks may follow the
// closing one.
TEST(ReplyReader, TextReplies) {
  const TextReply cases[] = {
      {"", true, ""},
      {"  Conan  ", true, "Conan"},
      {"A,B", false, ""},
      {"\"A,B\"", true, "A,B"},
      {"\"  both kept  \"", true, "  both kept  "},
      {"\"no closing quote, at all", true, "no closing quote, at all"},
      {"\"quoted\"  ", true, "quoted"},
      {"\"quoted\" tail", false, ""},
      {"mid\"quote", true, "mid\"quote"},
      {"Björn Ærøsson", true, "Björn Ærøsson"},
  };
  for (const TextReply& c : cases) {
    const Reply reply = readReply(c.line, kText);
    EXPECT_EQ(reply.status == Reply::Status::Accepted, c.accepted) << c.line;
    if (c.accepted && reply.status == Reply::Status::Accepted) {
      EXPECT_EQ(reply.values.at(0).text, c.text) << c.line;
    }
  }
}

TEST(ReplyReader, SeveralTargetsNeedTheirCommas) {
  Reply ok = readReply(" 5 , \"A, B\" ", kNumberText);
  // Stops the test here on a refusal, because the next lines index the values without a bounds
  // check.
  ASSERT_EQ(ok.status, Reply::Status::Accepted);
  EXPECT_EQ(ok.values[0].number, 5);
  EXPECT_EQ(ok.values[1].text, "A, B");
  EXPECT_EQ(readReply("5", kNumberText).status, Reply::Status::Refused);
  EXPECT_EQ(readReply("5 X", kNumberText).status, Reply::Status::Refused);
  EXPECT_EQ(readReply("5,X,Y", kNumberText).status, Reply::Status::Refused);
  // The comma is enough to supply the second value as an empty text; "5" alone is refused.
  EXPECT_EQ(readReply("5,", kNumberText).values.at(1).text, "");
}

TEST(ReplyLetter, IsTheFirstCharacterWithItsLetterInUpperCase) {
  EXPECT_EQ(replyLetter("yes"), 'Y');
  EXPECT_EQ(replyLetter("No"), 'N');
  EXPECT_EQ(replyLetter("z"), 'Z');
  EXPECT_EQ(replyLetter(" y"), ' ');  // no blank is skipped
  EXPECT_EQ(replyLetter("7"), '7');
  EXPECT_EQ(replyLetter("{"), '{');  // just past z
  EXPECT_EQ(replyLetter("`"), '`');  // just before a
  // The first byte of a two-byte UTF-8 character comes back unchanged, as only a to z are raised.
  EXPECT_EQ(replyLetter("\xC3\xBF"), '\xC3');
  EXPECT_EQ(replyLetter(""), '\0');
}

TEST(ScanNumber, StopsAtTheFirstCharacterThatCannotContinue) {
  EXPECT_EQ(scanNumber("5ARROWS", 0, Blanks::Skip).value, 5);
  // The end is the index of the A, the first character not used.
  EXPECT_EQ(scanNumber("5ARROWS", 0, Blanks::Skip).end, 1u);
  EXPECT_EQ(scanNumber("1 2", 0, Blanks::Stop).value, 1);
  // A line feed counts as a blank to skip, so the digits on both sides join.
  EXPECT_EQ(scanNumber("1\n2", 0, Blanks::Skip).value, 12);
  EXPECT_EQ(scanNumber("HELP", 0, Blanks::Skip).value, 0);
  // The result lies below the smallest normal float and must not be flushed to zero.
  EXPECT_EQ(scanNumber("0.000000000000000000000000000000000000000001", 0, Blanks::Skip).value,
            1e-42f);
  EXPECT_EQ(scanNumber("123456789012345678901234567890", 0, Blanks::Skip).value, 1.2345679e29f);
}

}  // namespace
}  // namespace chargen
