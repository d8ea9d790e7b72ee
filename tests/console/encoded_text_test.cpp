#include "console/encoded_text.h"

#include <gtest/gtest.h>

#include "support/latin1.h"

namespace chargen::testing {
namespace {

// A set of one byte a character writes no byte from 0x80 to 0x9F, even
// for a character the set's table would put there.
TEST(EncodedText, ASetOfOneByteACharacterWritesNoC1Byte) {
  TextEncoding::UpperHalf upper{};
  upper[0] = U'\u20AC';  // 0xA0 as the euro sign
  const TextEncoding set = TextEncoding::singleByte(upper);
  EXPECT_EQ(encodedIn("\xe2\x82\xac \xc3\xa9 A\n\f", set), "\xa0 ? A\n\f");
  const TextEncoding sets[] = {latin1(), set, TextEncoding::ascii()};
  for (const TextEncoding& one : sets) {
    for (char32_t ch = 0; ch < 0x3000; ++ch) {
      std::string bytes;
      appendEncoded(bytes, ch, one);
      ASSERT_EQ(bytes.size(), 1u);
      const auto byte = static_cast<unsigned char>(bytes[0]);
      EXPECT_FALSE(byte >= 0x80 && byte < 0xA0) << std::hex << static_cast<unsigned>(ch);
    }
  }
}

TEST(EncodedText, TextReadAndWrittenInTheSet) {
  struct Case {
    const char* what;
    TextEncoding set;
    std::string bytes;
    std::u32string text;
  };
  const Case cases[] = {
      {"UTF-8", TextEncoding::utf8(), "caf\xc3\xa9\xff", U"caf\u00e9\ufffd"},
      {"ISO-8859-1", latin1(), "caf\xe9\x9b", U"caf\u00e9\ufffd"},
      {"ASCII", TextEncoding::ascii(), "caf\xe9", U"caf\ufffd"},
      {"ASCII, typed as UTF-8", TextEncoding::ascii(), "caf\xc3\xa9", U"caf\u00e9"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodedFrom(c.bytes, c.set), c.text) << c.what;
  EXPECT_EQ(encodedIn("Br\xc3\xbcnhild \xe2\x90\x9b", latin1()), "Br\xfcnhild ?");
  EXPECT_EQ(encodedIn("Br\xc3\xbcnhild", TextEncoding::utf8()), "Br\xc3\xbcnhild");
}

}  // namespace
}  // namespace chargen::testing
