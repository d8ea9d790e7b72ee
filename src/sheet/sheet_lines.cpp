/*
 * Writes the character sheet as lines on an Output, which may be the screen or the printer. The
 * writers only read the character, so its derived values must be filled in beforehand. The class
 * decides which blocks appear: spell learning, spell bonus and thief skills are left out for
 * classes without them.
 */
#include "sheet/sheet_lines.h"

#include "data/game_indexes.h"

namespace chargen {

namespace {

// Takes an index from 1, used both for the name and for the score. The added part of the line
// depends on the ability and on its value.
void writeAbilityLine(Output& out, const Character& c, const NameTables& names, int index) {
  const std::string_view name = nameOf(names.abilityNames, static_cast<float>(index));
  const float score = c.abilities[index];
  // The percentile counts only at exactly 18, so a strength of 17 prints alone, while an 18 prints
  // its percentile even when that is 0.
  if (index == ability::kStrength && score == 18.0f) {
    out.line(name, score, "/", c.exceptionalStrength);
  } else if (index == ability::kConstitution && score != c.baseConstitution) {
    // The score from before the racial adjustment follows in brackets only when it differs: a
    // DWARF's constitution of 15 raised to 16 shows 16 and then 15.
    out.line(name, score, "   (", c.baseConstitution, ")");
  } else if (index == ability::kCharisma && score != c.baseCharisma) {
    out.line(name, score, "   (", c.baseCharisma, ")");
  } else {
    out.line(name, score);
  }
}

void writeThiefLines(Output& out, const Character& c) {
  out.line();
  out.line("CLIMBING WALLS", zone, c.climbWalls, "%", zone, "OPENING LOCKS   ", c.openLocks, "%");
  out.line("LOCATING/REMOVING TRAPS", zone, c.findTraps, "%", zone, "MOVING SILENTLY ",
           c.moveSilently, "%");
  out.line("HIDING IN SHADOWS", zone, c.hideInShadows, "%", zone, "HEAR NOISE      ", c.hearNoise,
           "%");
  // A MONK does not pick pockets or read languages.
  if (!isIndex(c.characterClass, cls::kMonk)) {
    out.line("PICKING POCKETS", zone, c.pickPockets, "%", zone, "READ LANGUAGES  ", c.readLanguages,
             "%");
  }
}

}  // namespace

void writeIdentityLines(Output& out, const Character& c, const NameTables& names) {
  out.line("                           CHARACTER NAME:   ", c.name);
  out.line();
  out.line("ABILITIES:");
  out.line();
  for (int index = 1; index <= ability::kCount; ++index) writeAbilityLine(out, c, names, index);
  out.line();
  out.line("RACE: ", nameOf(names.raceNames, c.race));
  out.line();
  out.line("CLASS: ", nameOf(names.classNames, c.characterClass));
  out.line();
  out.line("SEX: ", nameOf(names.sexNames, c.sex));
  out.line();
  out.line("ALIGNMENT: ", nameOf(names.alignmentNames, c.alignment));
}

void writeAdjustmentLines(Output& out, const Character& c) {
  out.line("HIT PROBILITY ", zone, c.hitProbability);
  out.line("DAMAGE ADJUSTMENT", zone, c.damageAdjustment);
  out.line("WEIGHT ALLOWANCE", zone, c.weightAllowance, "#");
  // The value is the top of the range begun by "1-": a strength of 16 gives 3, read as 1 to 3.
  out.line("OPEN DOORS ON A          1-", zone, c.openDoors);
  out.line("BEND BARS/ LIFT GATES", zone, c.bendBars, "%");
  if (isMagicClass(c.characterClass)) {
    out.line();
    out.line("CHANCE TO KNOW EACH LISTED SPELL", zone, c.chanceToKnowSpell, "%");
    out.line("MINIMUM NUMBER OF SPELLS/LEVEL", zone, c.minSpellsPerLevel);
    // Uses put, which leaves the line open, so that either branch below can finish it.
    out.put("MAXIMUM NUMBER OF SPELLS/LEVEL", zone);
    // The intelligence table stores -1 for no limit, at a score of 19; printed as a number it
    // would mislead.
    if (c.maxSpellsPerLevel == -1.0f) {
      out.line("ALL");
    } else {
      out.line(c.maxSpellsPerLevel);
    }
  }
  out.line("MAGICAL ATTACK ADJUSTMENT  ", zone, c.magicalAttackAdjustment);
  // A wisdom below 9 matches no row of the spell table, so these two fields then show whatever
  // they held before.
  if (isPriestClass(c.characterClass)) {
    out.line();
    out.line("SPELL BONUS", zone, c.spellBonus);
    out.line("CHANCE OF SPELL FAILURE", zone, c.spellFailureChance, "%");
  }
  out.line();
  out.line("HIT POINT ADJUSTMENT", zone, c.hitPointAdjustment, " /HIT DIE");
  out.line("SYSTEM SHOCK SURVIVAL", zone, c.systemShock, "%");
  out.line("RESURUCTION SURVIVAL", zone, c.resurrectionSurvival, "%");
  out.line();
  out.line("MAX NUMBER OF HENCHMEN", zone, c.maxHenchmen);
  out.line("LOYALTY BASE   ", zone, c.loyaltyBase, "%");
  out.line("REACTION ADJUSTMENT", zone, c.chaReactionAdjustment, "%");
  if (isThiefClass(c.characterClass)) writeThiefLines(out, c);
}

void writeSavingsLine(Output& out, const Character& c) {
  out.line("SAVINGS = ", c.gold, " GOLD PIECES         ");
}

}  // namespace chargen
