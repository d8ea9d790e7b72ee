/*
 * Checks how an answer is delivered to two streams, with temporary files in their place. The tests
 * compare the exact bytes written and the returned status, including the status when standard
 * output fails.
 */
#include "answers/answer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace chargen::testing {
namespace {

// Rewinds first, because the stream stands at its end after the writing; reading by character
// keeps NUL bytes.
std::string contentOf(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(DeliverAnswer, WritesEachStreamAndFailsWhenStandardOutputCannotTakeIt) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ASSERT_NE(out, nullptr);
  ASSERT_NE(err, nullptr);
  // The explicit length 4 keeps the NUL inside the text; a plain literal would end at A.
  EXPECT_EQ(deliverAnswer(
                Answer{0, std::string("A\0B\n", 4), "C\n", {}, {}}, out, err,
                +[] { return TextEncoding::utf8(); }),
            0);
  EXPECT_EQ(contentOf(out), std::string("A\0B\n", 4));
  EXPECT_EQ(contentOf(err), "C\n");
  std::fclose(out);
  std::fclose(err);

  // Every write to /dev/full fails for lack of space, so status 0 must turn into 1.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (full == nullptr) GTEST_SKIP() << "no /dev/full";
  err = std::tmpfile();
  EXPECT_EQ(
      deliverAnswer(
          Answer{0, "chargen\n", "", {}, {}}, full, err, +[] { return TextEncoding::utf8(); }),
      1);
  EXPECT_EQ(contentOf(err), "chargen: standard output: No space left on device\n");
  std::fclose(full);
  std::fclose(err);
}

// The message names what was typed, but what reaches the terminal shows
// each control or format character, and the line ends once.
TEST(DeliverAnswer, AMessageShowsTheControlAndFormatCharactersOfWhatItNames) {
  // The three bytes e2 80 ae are one format character, so they become one mark, not three.
  const Answer answer{2, "", "chargen: unknown option '--\x1b]2;PWN\a\n\xe2\x80\xaeZ'\n", {}, {}};
  const std::string shown[] = {"chargen: unknown option '--?]2;PWN???Z'\n",
                               "chargen: unknown option '--\u241b]2;PWN\u2407\u240a\ufffdZ'\n"};
  // The value also picks the expected text: 0 for ASCII, 1 for UTF-8.
  for (const int utf8 : {0, 1}) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_NE(out, nullptr);
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(deliverAnswer(
                  answer, out, err,
                  utf8 != 0 ? +[] { return TextEncoding::utf8(); }
                            : +[] { return TextEncoding::ascii(); }),
              2);
    EXPECT_EQ(contentOf(err), shown[utf8]);
    std::fclose(out);
    std::fclose(err);
  }
}

}  // namespace
}  // namespace chargen::testing
