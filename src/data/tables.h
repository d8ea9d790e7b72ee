// The fixed name tables and the trading-post catalog: constant data, known
// when the program is built, read by everyone and changed by no one. What a
// character owns of each item is the character's (Character::owned).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "data/character.h"

namespace chargen {

using NameList = std::span<const std::string_view>;

struct NameTables {
  NameList abilityNames;    // 6, padded to 20 characters
  NameList raceNames;       // 7
  NameList classNames;      // 10
  NameList alignmentNames;  // 9
  NameList sexNames;        // 2
};

// The text of index k (from 1) of a name list; empty outside the list,
// whatever number a record brings.
std::string_view nameOf(NameList list, float index);

struct CatalogItem {
  std::string_view name;
  float price = 0;
  // Held with their items but read by no operation of the program.
  float armourClass = 0;
  float weight = 0;
  float damageSmallMedium = 0;
  float damageLarge = 0;
};

struct Department {
  std::string_view shortName;
  std::span<const CatalogItem> items;  // items[0] is item 1
};

struct Catalog {
  std::array<Department, kDepartments + 1> departments;  // 1 to 10

  constexpr int itemCount(int department) const {
    return static_cast<int>(departments[department].items.size());
  }
  constexpr const CatalogItem& item(int department, int item) const {
    return departments[department].items[item - 1];
  }
};

struct Tables {
  NameTables names;
  Catalog catalog;
};

// The program's one set of tables.
extern const Tables kTables;

// Every owned quantity of every department becomes 0; nothing else changes.
void resetOwned(Character& character, const Catalog& catalog);

}  // namespace chargen
