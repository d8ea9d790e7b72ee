/*
 * Builds character records field by field, for comparison with what is read from or written to
 * files, and loads the golden files themselves. fighter extends fighterRecord, pipOver overwrites
 * part of a given record, and everyFieldSet reaches most number fields through the pointers of
 * derivedFields.
 */
#include "support/golden_characters.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace chargen::testing {

std::string goldenFile(const std::string& name) {
  // Binary mode keeps the line ends as they are stored, so that the result can be compared byte
  // for byte.
  std::ifstream in(std::string(CHARGEN_SOURCE_DIR) + "/tests/files/golden/" + name,
                   std::ios::binary);
  // A missing golden file fails the test that asked for it.
  if (!in) throw std::runtime_error("no golden file " + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines 1 to 10 of FIGHTER.HRO, as typed from the file layout.
Character fighterRecord() {
  Character c;
  c.name = "BRUNO";
  // Slot 0 is a filler, since the scores count from 1: strength 16 is abilities[1], constitution
  // 14 is abilities[5].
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
  // The first index is the department and the second the item, both counted from 1.
  c.owned[1][3] = 1;
  c.owned[2][1] = 2;
  c.owned[7][10] = 12;
  c.owned[10][10] = 1;
  return c;
}

Character pipOver(Character before) {
  // A second name for the by-value parameter: the caller's own record stays as it was, and what is
  // set through c is what the return hands back.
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

// The pointers lead into c itself, so they hold only while that object lives, and a copy of the
// record needs its own list. spellBonus is text and cannot be among them; code that fills a record
// through this list has to set it separately.
std::vector<float*> derivedFields(Character& c) {
  return {&c.hitProbability,
          &c.damageAdjustment,
          &c.weightAllowance,
          &c.openDoors,
          &c.bendBars,
          &c.chanceToKnowSpell,
          &c.minSpellsPerLevel,
          &c.maxSpellsPerLevel,
          &c.magicalAttackAdjustment,
          &c.spellFailureChance,
          &c.dexReactionAdjustment,
          &c.dexMissileAdjustment,
          &c.dexDefenseAdjustment,
          &c.hitPointAdjustment,
          &c.systemShock,
          &c.resurrectionSurvival,
          &c.maxHenchmen,
          &c.loyaltyBase,
          &c.chaReactionAdjustment,
          &c.pickPockets,
          &c.openLocks,
          &c.findTraps,
          &c.moveSilently,
          &c.hideInShadows,
          &c.hearNoise,
          &c.climbWalls,
          &c.readLanguages};
}

Character everyFieldSet() {
  Character c;
  c.name = "SIR \"BOB\", THE BOLD, OF THE EAST MARCH";
  // Counts upwards so that no value repeats: the scores get 1 to 6, the next seven fields 7 to 13,
  // and the 27 derived fields 14 to 40.
  float next = 1;
  for (int i = 1; i <= 6; ++i) c.abilities[i] = next++;
  for (float* field : {&c.exceptionalStrength, &c.baseConstitution, &c.baseCharisma, &c.race,
                       &c.characterClass, &c.sex, &c.alignment}) {
    *field = next++;
  }
  for (float* field : derivedFields(c)) *field = next++;
  c.spellBonus = "1 FIRST, 1 SECOND";
  // These replace numbers handed out by the loop above, so they have to come after it.
  c.weightAllowance = -350;
  c.hearNoise = .05f;
  c.maxSpellsPerLevel = -1;
  c.gold = 123.456789f;
  const Catalog& catalog = kTables.catalog;
  for (int d = 1; d <= kDepartments; ++d) {
    // Item 3 of department 2 gets 203. The values stay distinct while no department has more than
    // 100 items, and they start at 101, above the counted fields.
    for (int i = 1; i <= catalog.itemCount(d); ++i) c.owned[d][i] = static_cast<float>(d * 100 + i);
  }
  return c;
}

}  // namespace chargen::testing
