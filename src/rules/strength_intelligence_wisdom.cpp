// The strength, intelligence and wisdom tables.
#include "data/game_indexes.h"
#include "rules/derived_values.h"
#include "rules/rule_table.h"

namespace chargen {

namespace {

constexpr FieldList<5> kStrengthFields = {&Character::hitProbability, &Character::damageAdjustment,
                                          &Character::weightAllowance, &Character::openDoors,
                                          &Character::bendBars};

// Keyed by strength and exceptional strength; the percentile only counts
// for a strength of exactly 18.
// clang-format off
constexpr RuleRow<2, 5> kStrengthTable[] = {
    // strength          exceptional          hit  dmg  weight doors bars
    {{below(4),          any()},              {-3, -1, -350, 1, 0}},
    {{aboveBelow(3, 6),  any()},              {-2, -1, -250, 1, 0}},
    {{aboveBelow(5, 8),  any()},              {-1,  0, -150, 1, 0}},
    {{aboveBelow(7, 10), any()},              { 0,  0,    0, 2, 1}},
    {{aboveBelow(9, 12), any()},              { 0,  0,    0, 2, 2}},
    {{aboveBelow(11, 14), any()},             { 0,  0,  100, 2, 4}},
    {{aboveBelow(13, 16), any()},             { 0,  0,  200, 2, 7}},
    {{exactly(16),       any()},              { 0,  1,  350, 3, 10}},
    {{exactly(17),       any()},              { 1,  1,  500, 3, 13}},
    {{exactly(18),       exactly(0)},         { 1,  2,  750, 3, 16}},
    {{exactly(18),       aboveBelow(0, 51)},  { 1,  3, 1000, 3, 20}},
    {{exactly(18),       aboveBelow(50, 76)}, { 2,  3, 1250, 4, 25}},
    {{exactly(18),       aboveBelow(75, 91)}, { 2,  4, 1500, 4, 30}},
    {{exactly(18),       aboveBelow(90, 100)},{ 2,  5, 2000, 4, 35}},
    {{exactly(18),       exactly(100)},       { 3,  6, 3000, 5, 40}},
};
// clang-format on

constexpr FieldList<3> kIntelligenceFields = {
    &Character::chanceToKnowSpell, &Character::minSpellsPerLevel, &Character::maxSpellsPerLevel};

// A maximum of -1 means no limit ("ALL" on the sheet).
// clang-format off
constexpr RuleRow<1, 3> kIntelligenceTable[] = {
    // intelligence        know min max
    {{below(10)},          {35,  4,  6}},
    {{aboveBelow(9, 13)},  {45,  5,  7}},
    {{aboveBelow(12, 15)}, {55,  6,  9}},
    {{aboveBelow(14, 17)}, {65,  7, 11}},
    {{exactly(17)},        {75,  8, 14}},
    {{exactly(18)},        {85,  9, 18}},
    {{exactly(19)},        {95, 10, -1}},
};
// clang-format on

constexpr FieldList<1> kMagicalAttackFields = {&Character::magicalAttackAdjustment};

// clang-format off
constexpr RuleRow<1, 1> kMagicalAttackTable[] = {
    {{exactly(3)}, {-3}},
    {{exactly(4)}, {-2}},
    {{aboveBelow(4, 8)}, {-1}},
    {{exactly(8)}, {0}},
    {{exactly(9)}, {0}},
    {{exactly(10)}, {0}},
    {{exactly(11)}, {0}},
    {{exactly(12)}, {0}},
    {{exactly(13)}, {0}},
    {{exactly(14)}, {0}},
    {{exactly(15)}, {1}},
    {{exactly(16)}, {2}},
    {{exactly(17)}, {3}},
    {{exactly(18)}, {4}},
};
// clang-format on

// The wisdom rows from 9 up also give the bonus spells and the failure
// chance; below 9 those two fields are left as they were.
struct SpellRow {
  std::array<Condition, 1> when;
  const char* spellBonus;
  float spellFailureChance;
};

// clang-format off
constexpr SpellRow kWisdomSpellTable[] = {
    {{exactly(9)},  "none", 20},
    {{exactly(10)}, "none", 15},
    {{exactly(11)}, "none", 10},
    {{exactly(12)}, "none", 5},
    {{exactly(13)}, "1 1st level", 0},
    {{exactly(14)}, "2 1st level", 0},
    {{exactly(15)}, "2 1st level/ 1 2nd level", 0},
    {{exactly(16)}, "2 1st level/ 2 2nd level", 0},
    {{exactly(17)}, "2 1st level/ 2 2nd level/ 1 3rd level", 0},
    {{exactly(18)}, "2 1st level/ 2 2nd level/ 1 3rd level/ 1 4th level", 0},
};
// clang-format on

}  // namespace

void deriveStrengthValues(Character& c) {
  applyRuleTable<2, 5>(c, kStrengthTable, kStrengthFields,
                       {c.abilities[ability::kStrength], c.exceptionalStrength});
  // A MONK fights bare-handed: no strength bonus to hit or damage.
  if (isIndex(c.characterClass, cls::kMonk)) {
    c.hitProbability = 0;
    c.damageAdjustment = 0;
  }
}

void deriveIntelligenceValues(Character& c) {
  applyRuleTable<1, 3>(c, kIntelligenceTable, kIntelligenceFields,
                       {c.abilities[ability::kIntelligence]});
}

void deriveWisdomValues(Character& c) {
  const std::array<float, 1> wisdom = {c.abilities[ability::kWisdom]};
  applyRuleTable<1, 1>(c, kMagicalAttackTable, kMagicalAttackFields, wisdom);
  if (const SpellRow* row = firstMatchingRow<SpellRow, 1>(kWisdomSpellTable, wisdom)) {
    c.spellBonus = row->spellBonus;
    c.spellFailureChance = row->spellFailureChance;
  }
}

}  // namespace chargen
