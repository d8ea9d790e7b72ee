#include "rules/purchase.h"

namespace chargen {

bool buyOnePiece(Character& c, const Catalog& catalog, int department, int item) {
  const float price = catalog.item(department, item).price;
  // Compared as held: a remainder with a tiny error decides the purchase.
  if (!(price <= c.gold)) return false;
  c.owned[department][item] += 1.0f;
  c.gold -= price;
  return true;
}

bool sellOnePiece(Character& c, int department, int item, float offer) {
  float& owned = c.owned[department][item];
  if (owned <= 0.0f) return false;
  owned -= 1.0f;
  c.gold += offer;
  return true;
}

}  // namespace chargen
