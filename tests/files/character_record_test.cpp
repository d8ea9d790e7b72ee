#include "files/character_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "files/character_files.h"
#include "shell/error.h"
#include "support/harness.h"

namespace chargen::testing {
namespace {

std::string goldenFile(const std::string& name) {
  std::ifstream in(std::string(CHARGEN_SOURCE_DIR) + "/tests/files/golden/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Catalog loadedCatalog() {
  Tables tables;
  loadTables(tables);
  return tables.catalog;
}

// Lines 1 to 10 of both golden files; the rest is set by the tests.
Character fighterRecord() {
  Character c;
  c.name = "BRUNO";
  c.abilities = {0, 16, 12, 9, 14, 13, 10};
  c.baseConstitution = 13;
  c.baseCharisma = 10;
  c.race = 7, c.characterClass = 3, c.sex = 1, c.alignment = 1;
  c.hitProbability = 0, c.damageAdjustment = 1, c.weightAllowance = 350, c.openDoors = 3;
  c.bendBars = 10;
  c.spellBonus = "none";
  c.spellFailureChance = 20;
  c.systemShock = 85, c.resurrectionSurvival = 90;
  c.maxHenchmen = 4;
  return c;
}

Character fighter() {
  Character c = fighterRecord();
  c.gold = 140;
  c.owned[1][3] = 1;
  c.owned[2][1] = 2;
  c.owned[7][10] = 12;
  c.owned[10][10] = 1;
  return c;
}

Character pipOver(Character before) {
  Character& c = before;
  c.name = "PIP, THE QUICK";
  c.abilities = {0, 9, 11, 10, 17, 10, 12};
  c.exceptionalStrength = 0;
  c.baseConstitution = 10, c.baseCharisma = 12;
  c.race = 6, c.characterClass = 8, c.sex = 2, c.alignment = 5;
  c.hitProbability = -1, c.damageAdjustment = 0, c.weightAllowance = -100, c.openDoors = 1;
  c.bendBars = 0;
  c.chanceToKnowSpell = 0, c.minSpellsPerLevel = 0, c.maxSpellsPerLevel = 0;
  c.magicalAttackAdjustment = 0, c.spellBonus = "none", c.spellFailureChance = 25;
  c.dexReactionAdjustment = 2, c.dexMissileAdjustment = 2, c.dexDefenseAdjustment = -3;
  c.hitPointAdjustment = 0, c.systemShock = 70, c.resurrectionSurvival = 75;
  c.maxHenchmen = 5, c.loyaltyBase = 0, c.chaReactionAdjustment = 5;
  c.pickPockets = 45, c.openLocks = 32.5f, c.findTraps = 25, c.moveSilently = -5;
  c.hideInShadows = 25, c.hearNoise = .05f, c.climbWalls = 86, c.readLanguages = 0;
  return before;
}

// Every field different from every other, so that two swapped fields show.
Character everyFieldSet() {
  Character c;
  c.name = "SIR \"BOB\", THE BOLD, OF THE EAST MARCH";
  float next = 1;
  for (int i = 1; i <= 6; ++i) c.abilities[i] = next++;
  for (float* field :
       {&c.exceptionalStrength, &c.baseConstitution, &c.baseCharisma, &c.race, &c.characterClass,
        &c.sex, &c.alignment, &c.hitProbability, &c.damageAdjustment, &c.weightAllowance,
        &c.openDoors, &c.bendBars, &c.chanceToKnowSpell, &c.minSpellsPerLevel,
        &c.maxSpellsPerLevel, &c.magicalAttackAdjustment, &c.spellFailureChance,
        &c.dexReactionAdjustment, &c.dexMissileAdjustment, &c.dexDefenseAdjustment,
        &c.hitPointAdjustment, &c.systemShock, &c.resurrectionSurvival, &c.maxHenchmen,
        &c.loyaltyBase, &c.chaReactionAdjustment, &c.pickPockets, &c.openLocks, &c.findTraps,
        &c.moveSilently, &c.hideInShadows, &c.hearNoise, &c.climbWalls, &c.readLanguages}) {
    *field = next++;
  }
  c.spellBonus = "1 FIRST, 1 SECOND";
  c.weightAllowance = -350;
  c.hearNoise = .05f;
  c.maxSpellsPerLevel = -1;
  c.gold = 123.456789f;
  const Catalog catalog = loadedCatalog();
  for (int d = 1; d <= kDepartments; ++d) {
    for (int i = 1; i <= catalog.itemCount(d); ++i) c.owned[d][i] = static_cast<float>(d * 100 + i);
  }
  return c;
}

TEST(CharacterRecord, TheFighterFileReadsToItsRecordAndIsWrittenByteForByte) {
  const Catalog catalog = loadedCatalog();
  const std::string golden = goldenFile("FIGHTER.HRO");
  Character read;
  read.owned[3][1] = 9;  // every quantity is read, none kept
  readCharacterRecord(golden, read, catalog);
  EXPECT_EQ(read, fighter());
  EXPECT_EQ(characterFileBytes(fighter(), catalog), golden);
}

TEST(CharacterRecord, TheShortFileKeepsTheGoldAndGoodsInMemory) {
  const Catalog catalog = loadedCatalog();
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
  const Catalog catalog = loadedCatalog();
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
  const Catalog catalog = loadedCatalog();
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
  LoadCharacterFile() { loadTables(h.program.tables); }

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

TEST_F(LoadCharacterFile, ANameWithNoNamePartReadsNothing) {
  for (const char* name : {".HRO", "SUB/.HRO"}) {
    try {
      loadCharacterFile(h.program, name);
      ADD_FAILURE() << name;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.code(), ErrorCode::BadFileNumber) << name;
    }
  }
  EXPECT_TRUE(h.pause.counts.empty());
}

}  // namespace
}  // namespace chargen::testing
