// The goods a character owns, read from its quantities against the
// catalog: what the sheet leaves out and every export lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

struct OwnedGood {
  int department = 0;  // 1 to 10
  int item = 0;        // from 1, in the department's order
  std::string departmentName;
  std::string itemName;  // without the blanks that pad it in the listings
  float quantity = 0;
  float priceEach = 0;
};

// Every item whose quantity is not 0, in catalog order.
std::vector<OwnedGood> ownedGoods(const Character& character, const Catalog& catalog);

// The text without the blanks at either end.
std::string withoutPadding(std::string_view text);

}  // namespace chargen
