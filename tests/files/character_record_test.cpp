#include "files/character_record.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/character_files.h"
#include "ports/error.h"
#include "support/golden_characters.h"
#include "support/harness.h"

namespace chargen::testing {
namespace {

TEST(CharacterRecord, TheFighterFileReadsToItsRecordAndIsWrittenByteForByte) {
  const Catalog& catalog = kTables.catalog;
  const std::string golden = goldenFile("FIGHTER.HRO");
  Character read;
  read.owned[3][1] = 9;  // every quantity is read, none kept
  readCharacterRecord(golden, read, catalog);
  EXPECT_EQ(read, fighter());
  EXPECT_EQ(characterFileBytes(fighter(), catalog), golden);
}

TEST(CharacterRecord, TheShortFileKeepsTheGoldAndGoodsInMemory) {
  const Catalog& catalog = kTables.catalog;
  const std::string golden = goldenFile("SHORT.HRO");
  Character read = fighter();
  readCharacterRecord(golden, read, catalog);
  const Character expected = pipOver(fighter());
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.gold, 140);
  EXPECT_EQ(read.owned[7][10], 12);
  // A full file of the same character holds its lines 1 to 10 unchanged.
  EXPECT_EQ(characterFileBytes(expected, catalog).substr(0, golden.size() - 1),
            golden.substr(0, golden.size() - 1));
}

TEST(CharacterRecord, ARoundTripKeepsEveryFieldToSevenDigits) {
  const Catalog& catalog = kTables.catalog;
  const Character saved = everyFieldSet();
  const std::string bytes = characterFileBytes(saved, catalog);
  EXPECT_NE(bytes.find(",-350,"), std::string::npos);
  EXPECT_NE(bytes.find(",.05,"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n123.4568\r\n"), std::string::npos);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 177);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), "3\r\n\x1a");

  Character read;
  readCharacterRecord(bytes, read, catalog);
  Character expected = saved;
  expected.gold = 123.4568f;
  expected.name = "SIR 'BOB', THE BOLD, OF THE EAST MARCH";  // quotes become apostrophes
  EXPECT_EQ(read, expected);
}

TEST(CharacterRecord, ALongestNameComesBackWhole) {
  const Catalog& catalog = kTables.catalog;
  Character saved = fighter();
  saved.name = std::string(254, 'N') + ",";
  Character read;
  readCharacterRecord(characterFileBytes(saved, catalog), read, catalog);
  EXPECT_EQ(read, saved);
}

// Loading through the file layer: the current character is replaced only
// by a whole record (or the accepted short one).
class LoadCharacterFile : public ::testing::Test {
 protected:
  // The code it failed with, or nothing when it loaded.
  std::optional<ErrorCode> load(const std::string& bytes) {
    h.disk.files["CUT.HRO"] = bytes;
    try {
      loadCharacterFile(h.program, "CUT.HRO");
    } catch (const ProgramError& error) {
      return error.code();
    }
    return std::nullopt;
  }

  Harness h;
};

TEST_F(LoadCharacterFile, AFileCutAnywhereLoadsWholeOrChangesNothing) {
  const std::string golden = goldenFile("FIGHTER.HRO");
  const std::size_t lineTenEnd = golden.find("140\r\n");        // just after line 10's CR LF
  const std::size_t lastQuantity = golden.rfind("1\r\n3\r\n");  // line 176
  Character before = everyFieldSet();
  before.name = "BEFORE";
  const Character shortRead = [&] {
    Character c = fighterRecord();
    c.gold = before.gold;
    c.owned = before.owned;
    return c;
  }();

  for (std::size_t n = 0; n <= golden.size(); ++n) {
    SCOPED_TRACE("cut after " + std::to_string(n) + " bytes");
    h.program.character = before;
    const std::optional<ErrorCode> failure = load(golden.substr(0, n));
    if (n >= lastQuantity + 1) {
      EXPECT_FALSE(failure);
      EXPECT_EQ(h.program.character, fighter());
    } else if (n + 2 >= lineTenEnd && n <= lineTenEnd) {
      EXPECT_FALSE(failure);  // ends after line 10: the short file
      EXPECT_EQ(h.program.character, shortRead);
    } else {
      EXPECT_EQ(failure, ErrorCode::InputPastEnd);
      EXPECT_EQ(h.program.character, before);
    }
  }
}

// No name part is no file (52); a folder part is a bad name (64), even
// with nothing after it.
TEST_F(LoadCharacterFile, ANameWithNoNamePartOrAFolderPartReadsNothing) {
  const std::pair<const char*, ErrorCode> cases[] = {
      {".HRO", ErrorCode::BadFileNumber},
      {"SUB/.HRO", ErrorCode::BadFileName},
      {"/.HRO", ErrorCode::BadFileName},
  };
  for (const auto& [name, code] : cases) {
    try {
      loadCharacterFile(h.program, name);
      ADD_FAILURE() << name;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), code) << name;
    }
  }
  EXPECT_TRUE(h.pause.counts.empty());
}

}  // namespace
}  // namespace chargen::testing
