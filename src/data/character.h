// The one current character: every field the program keeps, in the order
// the character file holds them. Every number is a float.
#pragma once

#include <array>
#include <string>

namespace chargen {

inline constexpr int kDepartments = 10;
inline constexpr int kMaxItems = 52;  // ARMS, the largest department

struct Character {
  std::string name;
  std::array<float, 7> abilities{};  // 1 strength ... 6 charisma; 0 unused
  float exceptionalStrength = 0;
  float baseConstitution = 0;
  float baseCharisma = 0;
  float race = 0;
  float characterClass = 0;
  float sex = 0;
  float alignment = 0;

  float hitProbability = 0;
  float damageAdjustment = 0;
  float weightAllowance = 0;
  float openDoors = 0;
  float bendBars = 0;

  float chanceToKnowSpell = 0;
  float minSpellsPerLevel = 0;
  float maxSpellsPerLevel = 0;

  float magicalAttackAdjustment = 0;
  std::string spellBonus;
  float spellFailureChance = 0;

  float dexReactionAdjustment = 0;
  float dexMissileAdjustment = 0;
  float dexDefenseAdjustment = 0;

  float hitPointAdjustment = 0;
  float systemShock = 0;
  float resurrectionSurvival = 0;

  float maxHenchmen = 0;
  float loyaltyBase = 0;
  float chaReactionAdjustment = 0;

  float pickPockets = 0;
  float openLocks = 0;
  float findTraps = 0;
  float moveSilently = 0;
  float hideInShadows = 0;
  float hearNoise = 0;
  float climbWalls = 0;
  float readLanguages = 0;

  float gold = 0;
  // owned[department][item], both from 1; row 0 and column 0 unused.
  std::array<std::array<float, kMaxItems + 1>, kDepartments + 1> owned{};

  bool operator==(const Character&) const = default;
};

}  // namespace chargen
