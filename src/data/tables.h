// The fixed name tables and the trading-post catalog, filled once at
// start-up from the built-in data and read by everyone afterwards.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/character.h"

namespace chargen {

struct NameTables {
  std::vector<std::string> abilityNames;    // 6, padded to 20 characters
  std::vector<std::string> raceNames;       // 7
  std::vector<std::string> classNames;      // 10
  std::vector<std::string> alignmentNames;  // 9
  std::vector<std::string> sexNames;        // 2
};

// The text of index k (from 1) of a name list; empty outside the list,
// whatever number a record brings.
const std::string& nameOf(const std::vector<std::string>& list, float index);

struct CatalogItem {
  std::string name;
  float price = 0;
  // Held with their items but read by no operation of the program.
  float armourClass = 0;
  float weight = 0;
  float damageSmallMedium = 0;
  float damageLarge = 0;
};

struct Department {
  std::string shortName;
  std::vector<CatalogItem> items;  // items[0] is item 1
};

struct Catalog {
  std::array<Department, kDepartments + 1> departments;  // 1 to 10

  int itemCount(int department) const {
    return static_cast<int>(departments[department].items.size());
  }
  const CatalogItem& item(int department, int item) const {
    return departments[department].items[item - 1];
  }
};

struct Tables {
  NameTables names;
  Catalog catalog;
};

// Fills both tables from the built-in sequence of 534 values, in order.
// Returns the count of values consumed.
int loadTables(Tables& tables);

// Every owned quantity of every department becomes 0; nothing else changes.
void resetOwned(Character& character, const Catalog& catalog);

}  // namespace chargen
