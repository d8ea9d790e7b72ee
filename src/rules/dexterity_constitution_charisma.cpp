// The dexterity and thief-skill tables, the racial thief adjustments, and
// the constitution and charisma tables.
#include "data/game_indexes.h"
#include "rules/derived_values.h"
#include "rules/rule_table.h"

namespace chargen {

namespace {

// Fields and table columns are paired by position: the first value of a row goes to the first
// field listed here. The fields share one type, so a swapped pair would still compile and fill the
// wrong ones.
constexpr FieldList<3> kDexterityFields = {&Character::dexReactionAdjustment,
                                           &Character::dexMissileAdjustment,
                                           &Character::dexDefenseAdjustment};

// clang-format off
constexpr RuleRow<1, 3> kDexterityTable[] = {
    // dexterity          reaction missile defense
    {{atMost(3)},         {-3, -3,  4}},
    {{exactly(4)},        {-2, -2,  3}},
    {{exactly(5)},        {-1, -1,  2}},
    {{exactly(6)},        { 0,  0,  1}},
    {{aboveBelow(6, 15)}, { 0,  0,  0}},
    {{exactly(15)},       { 0,  0, -1}},
    {{exactly(16)},       { 1,  1, -2}},
    {{exactly(17)},       { 2,  2, -3}},
    {{exactly(18)},       { 3,  3, -4}},
    {{exactly(19)},       { 4,  4, -5}},
};
// clang-format on

constexpr FieldList<5> kDexteritySkillFields = {&Character::pickPockets, &Character::openLocks,
                                                &Character::findTraps, &Character::moveSilently,
                                                &Character::hideInShadows};

// clang-format off
constexpr RuleRow<1, 5> kDexteritySkillTable[] = {
    // dexterity     pockets locks traps silent shadows
    {{below(10)},    {-15, -10, -10, -20, -10}},
    {{exactly(10)},  {-10,  -5, -10, -15,  -5}},
    {{exactly(11)},  { -5,   0,  -5, -10,   0}},
    {{exactly(12)},  {  0,   0,   0,  -5,   0}},
    {{exactly(13)},  {  0,   0,   0,   0,   0}},
    {{exactly(14)},  {  0,   0,   0,   0,   0}},
    {{exactly(15)},  {  0,   0,   0,   0,   0}},
    {{exactly(16)},  {  0,   5,   0,   0,   0}},
    {{exactly(17)},  {  5,  10,   0,   5,   5}},
    {{exactly(18)},  { 10,  15,   5,  10,  10}},
    {{exactly(19)},  { 10,  15,   5,  10,  10}},
};
// clang-format on

// clang-format off
constexpr FieldList<8> kThiefSkillFields = {
    &Character::pickPockets,   &Character::openLocks, &Character::findTraps,
    &Character::moveSilently,  &Character::hideInShadows, &Character::hearNoise,
    &Character::climbWalls,    &Character::readLanguages};
// clang-format on

// Added to the skills, by race index from 1.
// clang-format off
constexpr std::array<float, 8> kRacialThiefAdjustments[race::kCount + 1] = {
    // pockets locks traps silent shadows noise climb read
    {},                                     // no race
    {  0, 10, 15,  0,  0,  0, -10,  -5},    // DWARF
    {  5, -5,  0,  5, 10,  5,   0,   0},    // ELF
    {  0,  5, 10,  5,  5, 10, -15,   0},    // GNOME
    { 10,  0,  0,  0,  5,  0,   0,   0},    // HALF-ELF
    {  5,  5,  5, 10, 15,  5, -15,  -5},    // HALFLING
    { -5,  5,  5,  0,  0,  5,   5, -10},    // HALF-ORC
    {  0,  0,  0,  0,  0,  0,   0,   0},    // HUMAN
};
// clang-format on

constexpr FieldList<3> kConstitutionFields = {
    &Character::hitPointAdjustment, &Character::systemShock, &Character::resurrectionSurvival};

// clang-format off
constexpr RuleRow<1, 3> kConstitutionTable[] = {
    // constitution  hit points shock resurrection
    {{exactly(3)},   {-2, 35, 40}},
    {{exactly(4)},   {-1, 40, 45}},
    {{exactly(5)},   {-1, 45, 50}},
    {{exactly(6)},   {-1, 50, 55}},
    {{exactly(7)},   { 0, 55, 60}},
    {{exactly(8)},   { 0, 60, 65}},
    {{exactly(9)},   { 0, 65, 70}},
    {{exactly(10)},  { 0, 70, 75}},
    {{exactly(11)},  { 0, 75, 80}},
    {{exactly(12)},  { 0, 80, 85}},
    {{exactly(13)},  { 0, 85, 90}},
    {{exactly(14)},  { 0, 88, 92}},
    {{exactly(15)},  { 1, 91, 94}},
    {{exactly(16)},  { 2, 95, 96}},
    {{exactly(17)},  { 2, 97, 98}},
};
// clang-format on

// After the table, every step whose condition holds, in this order.
enum class StepFor { EveryClass, FighterClasses };

// One assignment made after the constitution table, for the scores and classes it names. The value
// replaces what the field holds and is not added to it, so where two steps set the same field the
// later one wins. The fighter steps for 18 and 19 therefore have to stay below the general step
// for scores above 17.
struct ConstitutionStep {
  Condition when;
  StepFor classes;
  float Character::*field;
  float value;
};

// clang-format off
constexpr ConstitutionStep kConstitutionSteps[] = {
    {exactly(17), StepFor::FighterClasses, &Character::hitPointAdjustment, 3},
    {above(17),   StepFor::EveryClass,     &Character::hitPointAdjustment, 2},
    {above(17),   StepFor::EveryClass,     &Character::systemShock, 99},
    {above(17),   StepFor::EveryClass,     &Character::resurrectionSurvival, 100},
    {exactly(18), StepFor::FighterClasses, &Character::hitPointAdjustment, 4},
    {exactly(19), StepFor::FighterClasses, &Character::hitPointAdjustment, 5},
};
// clang-format on

constexpr FieldList<3> kCharismaFields = {&Character::maxHenchmen, &Character::loyaltyBase,
                                          &Character::chaReactionAdjustment};

// clang-format off
constexpr RuleRow<1, 3> kCharismaTable[] = {
    // charisma           henchmen loyalty reaction
    {{exactly(3)},        { 1, -30, -25}},
    {{exactly(4)},        { 1, -25, -20}},
    {{exactly(5)},        { 2, -20, -15}},
    {{exactly(6)},        { 2, -15, -10}},
    {{exactly(7)},        { 3, -10,  -5}},
    {{exactly(8)},        { 3,  -5,   0}},
    {{aboveBelow(8, 12)}, { 4,   0,   0}},
    {{exactly(12)},       { 5,   0,   0}},
    {{exactly(13)},       { 5,   0,   5}},
    {{exactly(14)},       { 6,   5,  10}},
    {{exactly(15)},       { 7,  15,  15}},
    {{exactly(16)},       { 8,  20,  25}},
    {{exactly(17)},       {10,  30,  30}},
    {{exactly(18)},       {15,  40,  35}},
};
// clang-format on

}  // namespace

// Sets the three combat adjustments and the first five thief skills from the same score. Dexterity
// 17 gives 2, 2 and -3, then 5, 10, 0, 5 and 5 for the skills. Hearing, climbing and reading are
// left to applyRacialThiefAdjustments.
void deriveDexterityValues(Character& c) {
  const std::array<float, 1> dexterity = {c.abilities[ability::kDexterity]};
  applyRuleTable<1, 3>(c, kDexterityTable, kDexterityFields, dexterity);
  applyRuleTable<1, 5>(c, kDexteritySkillTable, kDexteritySkillFields, dexterity);
}

// Needs deriveDexterityValues to have run just before: the first five skills are added to, not
// set, so a second call on its own would count the race twice. Results are not clamped and can be
// negative, as a DWARF's climbWalls of -10 is.
void applyRacialThiefAdjustments(Character& c) {
  // These three have no dexterity part: the race alone sets them.
  c.hearNoise = 0;
  c.climbWalls = 0;
  // Without these resets the additions below would build on what an earlier character left in the
  // record.
  c.readLanguages = 0;
  const int r = raceIndexOf(c.race);
  // With no race the dexterity skills stand as they are and the other three stay 0.
  if (r == 0) return;
  for (std::size_t f = 0; f < kThiefSkillFields.size(); ++f) {
    // An ELF with dexterity 17 gets pickPockets 5 + 5 = 10, openLocks 10 - 5 = 5 and hideInShadows
    // 5 + 10 = 15.
    c.*kThiefSkillFields[f] += kRacialThiefAdjustments[r][f];
  }
}

// The table has rows for scores 3 to 17; the steps then raise the fighter classes' hit points at
// 17 and supply all three fields above it.
void deriveConstitutionValues(Character& c) {
  const float constitution = c.abilities[ability::kConstitution];
  applyRuleTable<1, 3>(c, kConstitutionTable, kConstitutionFields, {constitution});
  // Goes through every step without stopping at the first match. At 18 a fighter class first gets
  // 2, 99 and 100 like everyone else, then 4 replaces the 2; other classes keep the 2.
  for (const ConstitutionStep& step : kConstitutionSteps) {
    if (!step.when.holds(constitution)) continue;
    if (step.classes == StepFor::FighterClasses && !isFighterClass(c.characterClass)) continue;
    // Assigned, not added: a fighter class with constitution 17 ends at 3, not at the table's 2
    // plus 3.
    c.*step.field = step.value;
  }
}

// One table does it all, with no class or race exception. Charisma 9, 10 and 11 share a row, since
// 8 and 12 have their own; 15 gives 7 henchmen, loyalty 15 and reaction 15.
void deriveCharismaValues(Character& c) {
  applyRuleTable<1, 3>(c, kCharismaTable, kCharismaFields, {c.abilities[ability::kCharisma]});
}

}  // namespace chargen
