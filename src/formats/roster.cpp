/*
 * Lays a party out as fixed-width text lines, and one character's goods as a list. Both work from
 * the catalog and name tables, and ownedGoods decides which items count, so the roster's total and
 * the goods list agree. Names go through shownName before they enter a line. The widths in
 * rosterLines and the spacing of its column heads are written separately and must be changed
 * together.
 */
#include "formats/roster.h"

#include "console/number_text.h"
#include "console/visible_char.h"
#include "data/game_indexes.h"
#include "formats/owned_goods.h"

namespace chargen {

namespace {

// Left in a column of `width`, one blank at least after it.
std::string column(std::string text, std::size_t width) {
  // A text that fills or overruns its width is not cut but still gets one blank: in a width of 3,
  // "LG" takes 3 places and a text of three letters takes 4, moving the rest of the line.
  text += std::string(text.size() < width ? width - text.size() : 1, ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return std::string(text.size() < width ? width - text.size() : 0, ' ') + text;
}

std::string scoreText(const Character& c, int ability) {
  std::string text = formatNumberDigits(c.abilities[ability]);
  // Strength 18 with percentile 76 gives 18/76; with percentile 0, or for any other ability, the
  // score stands alone.
  if (ability == ability::kStrength && c.abilities[ability] == 18.0f && c.exceptionalStrength > 0) {
    text += "/" + formatNumberDigits(c.exceptionalStrength);
  }
  return text;
}

// A name as the sheets show it: its control and format characters as
// their stand-ins, so that no name read from a record reaches a terminal
// raw; the document is put in the output's set afterwards.
std::string shownName(const Character& c) { return visibleText(c.name, TextEncoding::utf8()); }

}  // namespace

float goodsCount(const Character& character, const Catalog& catalog) {
  float pieces = 0;
  // Adds quantities, not entries: 6 of one item and 1 of another count as 7.
  for (const OwnedGood& good : ownedGoods(character, catalog)) pieces += good.quantity;
  return pieces;
}

std::string alignmentInitials(std::string_view name) {
  std::string initials;
  bool wordStart = true;
  for (const char ch : name) {
    if (ch != ' ' && wordStart) initials += ch;
    // Stays true through leading or repeated blanks, so only the first letter after them is taken:
    // "LAWFUL  GOOD" gives "LG".
    wordStart = ch == ' ';
  }
  return initials;
}

std::vector<std::string> rosterLines(std::span<const Character> characters, const Tables& tables,
                                     const PartyRecord& record) {
  const NameTables& names = tables.names;
  std::vector<std::string> lines;
  lines.push_back("ROSTER OF " + std::to_string(characters.size()) + " CHARACTER" +
                  (characters.size() == 1 ? "" : "S") + ", SEED " + std::to_string(record.seed) +
                  ", METHOD " + record.method + (record.kit ? ", KITS BOUGHT" : ""));
  lines.emplace_back();
  lines.push_back(std::string("NAME        SEX RACE     CLASS       AL STR   INT WIS DEX CON CHA") +
                  "     GOLD" + (record.kit ? " GOODS" : ""));
  for (const Character& c : characters) {
    std::string line = column(shownName(c), 12);
    line += column(withoutPadding(nameOf(names.sexNames, c.sex)).substr(0, 1), 4);
    line += column(withoutPadding(nameOf(names.raceNames, c.race)), 9);
    line += column(withoutPadding(nameOf(names.classNames, c.characterClass)), 12);
    line += column(alignmentInitials(nameOf(names.alignmentNames, c.alignment)), 3);
    line += column(scoreText(c, ability::kStrength), 6);
    // Relies on the abilities after strength being numbered in the order of the column heads, with
    // kCount as the last one and not one past it.
    for (int a = ability::kIntelligence; a <= ability::kCount; ++a) {
      line += rightAligned(scoreText(c, a), 3) + " ";
    }
    // Takes off the blank after the last score, since the gold column brings its own on the left.
    // Where every text fits its column, the line is 46 + 19 + 9 = 74 wide, and 80 with the goods.
    line.pop_back();
    line += rightAligned(formatNumberDigits(c.gold), 9);
    if (record.kit) line += rightAligned(formatNumberDigits(goodsCount(c, tables.catalog)), 6);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> goodsLines(const Character& character, const Catalog& catalog) {
  // The heading and the empty line are there even when nothing is owned.
  std::vector<std::string> lines = {"GOODS OF " + shownName(character), ""};
  for (const OwnedGood& good : ownedGoods(character, catalog)) {
    lines.push_back(column(good.departmentName, 18) + column(good.itemName, 25) +
                    rightAligned(formatNumberDigits(good.quantity), 5) + " AT " +
                    formatNumberDigits(good.priceEach) + " GP");
  }
  return lines;
}

}  // namespace chargen
