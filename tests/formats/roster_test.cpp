#include "formats/roster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers/sheet_answer.h"
#include "data/game_indexes.h"
#include "formats/report_text.h"

namespace chargen {
namespace {

Character member(const char* name, int raceIndex, int classIndex, int alignment, int sexIndex,
                 std::array<float, 6> scores, float percentile, float gold) {
  Character c;
  resetOwned(c, kTables.catalog);
  c.name = name;
  c.race = static_cast<float>(raceIndex);
  c.characterClass = static_cast<float>(classIndex);
  c.alignment = static_cast<float>(alignment);
  c.sex = static_cast<float>(sexIndex);
  for (int a = 1; a <= ability::kCount; ++a) c.abilities[a] = scores[a - 1];
  c.exceptionalStrength = percentile;
  c.gold = gold;
  return c;
}

std::vector<Character> party() {
  std::vector<Character> characters = {
      member("Briony", race::kHalfling, cls::kFighter, 4, sex::kFemale, {13, 8, 13, 11, 14, 10}, 0,
             13.9853f),
      member("Bartholomew", race::kHuman, cls::kMagicUser, 9, sex::kMale, {18, 17, 6, 9, 10, 3}, 76,
             2),
  };
  characters[0].owned[2][48] = 1;  // SWORD,long & scabbard
  characters[0].owned[6][29] = 3;  // TORCH
  return characters;
}

// One line a character, in columns within 80, under the record of the
// party; the goods only for a kitted party.
TEST(Roster, OneLineACharacterUnderThePartysRecord) {
  const std::vector<Character> characters = party();
  EXPECT_EQ(rosterLines(characters, kTables, PartyRecord{7, "best-of-three", true}),
            (std::vector<std::string>{
                "ROSTER OF 2 CHARACTERS, SEED 7, METHOD best-of-three, KITS BOUGHT",
                "",
                "NAME        SEX RACE     CLASS       AL STR   INT WIS DEX CON CHA     GOLD GOODS",
                "Briony      F   HALFLING FIGHTER     LN 13      8  13  11  14  10  13.9853     4",
                "Bartholomew M   HUMAN    MAGIC USER  CE 18/76  17   6   9  10   3        2     0",
            }));
  const std::vector<std::string> plain = rosterLines(characters, kTables, PartyRecord{4, "3d6"});
  EXPECT_EQ(plain[0], "ROSTER OF 2 CHARACTERS, SEED 4, METHOD 3d6");
  EXPECT_EQ(plain[3].find("13.9853"), plain[3].size() - 7) << "no goods column";
  for (const std::string& line : plain) EXPECT_LE(line.size(), 80u) << line;
}

// A name with control and direction characters is shown by its stand-ins
// in the roster and over its goods, as the sheets show it.
TEST(Roster, AHostileNameReachesNoLineRaw) {
  std::vector<Character> characters = party();
  characters[0].name = "\x1b]2;X\x07\xe2\x80\xae";
  const std::vector<std::string> lines =
      rosterLines(characters, kTables, PartyRecord{7, "3d6", true});
  const std::vector<std::string> goods = goodsLines(characters[0], kTables.catalog);
  for (const std::string& line : {lines[3], goods[0]}) {
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x07'), std::string::npos) << line;
    EXPECT_EQ(line.find("\xe2\x80\xae"), std::string::npos) << line;
    EXPECT_NE(line.find("]2;X"), std::string::npos) << line;
  }
}

// The text opens with the roster on a page of its own; each sheet is the
// printer's report unchanged, a kitted one's goods after it.
TEST(Roster, ThePartysTextOpensWithItAndShowsTheKitsAfterTheSheets) {
  const std::vector<Character> characters = party();
  const std::string text =
      partyDocument(SheetFormat::Text, characters, kTables, PartyRecord{7, "3d6", true});
  const std::string first = reportText(characters[0], kTables.names);
  const std::size_t start = text.find("\f\n");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "ROSTER OF 2 CHARACTERS, SEED 7, METHOD 3d6, KITS BOUGHT");
  EXPECT_EQ(text.substr(start + 2, first.size()), first);
  const std::string after = text.substr(start + 2 + first.size());
  EXPECT_EQ(after.substr(0, after.find("\f\n")),
            "\nGOODS OF Briony\n\n"
            "ARMS              SWORD,long & scabbard        1 AT 15 GP\n"
            "MISC              TORCH                        3 AT .0049 GP\n");
  // Without kits, the sheets alone after the roster.
  const std::string unkitted =
      partyDocument(SheetFormat::Text, characters, kTables, PartyRecord{7, "3d6", false});
  EXPECT_EQ(unkitted.find("GOODS OF"), std::string::npos);
}

}  // namespace
}  // namespace chargen
