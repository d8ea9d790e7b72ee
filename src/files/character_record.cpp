/*
 * Turns a character into its file's bytes and back through two shared walks, one over the ten
 * fixed lines and one over the owned quantities. Each direction hands the walks its own callback,
 * which either writes the field it is given or fills it. The gold goes between the walks. Reading
 * assigns fields as it goes, so an exception leaves the earlier ones already replaced.
 */
#include "files/character_record.h"

#include "files/file_locations.h"
#include "files/text_file_items.h"

namespace chargen {

namespace {

constexpr float kClosingNumber = 3;

// Lines 1 to 10, one call of `line` per line of the file, its items in
// order. The writer and the reader both go through here, so that they
// cannot disagree.
template <typename Record, typename Line>
void forEachRecordLine(Record& c, Line&& line) {
  line(c.name);
  // The order here is the file format: moving an item would make existing files load into the
  // wrong fields.
  line(c.abilities[1], c.exceptionalStrength, c.abilities[2], c.abilities[3], c.abilities[4],
       c.abilities[5], c.baseConstitution, c.abilities[6], c.baseCharisma);
  line(c.race, c.characterClass, c.sex, c.alignment);
  line(c.hitProbability, c.damageAdjustment, c.weightAllowance, c.openDoors, c.bendBars);
  line(c.chanceToKnowSpell, c.minSpellsPerLevel, c.maxSpellsPerLevel);
  line(c.magicalAttackAdjustment, c.spellBonus, c.spellFailureChance);
  line(c.dexReactionAdjustment, c.dexMissileAdjustment, c.dexDefenseAdjustment);
  line(c.hitPointAdjustment, c.systemShock, c.resurrectionSurvival);
  line(c.maxHenchmen, c.loyaltyBase, c.chaReactionAdjustment);
  line(c.pickPockets, c.openLocks, c.findTraps, c.moveSilently, c.hideInShadows, c.hearNoise,
       c.climbWalls, c.readLanguages);
}

template <typename Record, typename Quantity>
void forEachOwned(Record& c, const Catalog& catalog, Quantity&& quantity) {
  // Departments and items count from 1, so index 0 is never stored. The catalog's counts decide
  // how many lines there are: 177 in all, less 10, the gold and the closing number, leaves 165.
  for (int department = 1; department <= kDepartments; ++department) {
    for (int item = 1; item <= catalog.itemCount(department); ++item) {
      quantity(c.owned[department][item]);
    }
  }
}

// The field's type picks the overload, so the record walk needs no type list.
void readItem(TextFileReader& reader, float& field, int location) {
  field = reader.readNumber(location);
}

void readItem(TextFileReader& reader, std::string& field, int location) {
  field = reader.readText(location);
}

}  // namespace

std::string characterFileBytes(const Character& character, const Catalog& catalog) {
  TextFileWriter writer;
  forEachRecordLine(character, [&](const auto&... items) { writer.line(items...); });
  writer.line(character.gold);
  forEachOwned(character, catalog, [&](float quantity) { writer.line(quantity); });
  writer.line(kClosingNumber);
  return writer.close();
}

void readCharacterRecord(std::string_view bytes, Character& character, const Catalog& catalog) {
  TextFileReader reader(bytes);
  forEachRecordLine(character, [&](auto&... fields) {
    (readItem(reader, fields, file_location::kReadRecord), ...);
  });
  // Only an end exactly here is accepted; once the gold is read, a missing quantity throws.
  if (reader.atEndOfData()) return;  // the short file
  character.gold = reader.readNumber(file_location::kReadGold);
  forEachOwned(character, catalog,
               [&](float& quantity) { quantity = reader.readNumber(file_location::kReadOwned); });
  // The closing 3 is not read.
}

}  // namespace chargen
