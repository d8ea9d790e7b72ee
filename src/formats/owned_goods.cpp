/*
 * Lists what a character owns by walking the catalog's departments and items, both numbered from
 * 1, and copying names, quantity and price into each entry.
 */
#include "formats/owned_goods.h"

namespace chargen {

std::string withoutPadding(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // An empty or all-blank text ends here; with npos as its start, substr would throw.
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<OwnedGood> ownedGoods(const Character& character, const Catalog& catalog) {
  std::vector<OwnedGood> goods;
  for (int department = 1; department <= kDepartments; ++department) {
    for (int item = 1; item <= catalog.itemCount(department); ++item) {
      const float quantity = character.owned[department][item];
      if (quantity == 0) continue;
      const CatalogItem& entry = catalog.item(department, item);
      goods.push_back({department, item, std::string(catalog.departments[department].shortName),
                       withoutPadding(entry.name), quantity, entry.price});
    }
  }
  return goods;
}

}  // namespace chargen
