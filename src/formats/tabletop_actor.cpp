/*
 * Assembles the JSON pieces of an actor file and the list of goods behind its items. The caller
 * makes the items from tabletopGoods and embeddedItem, hands them with its system part to
 * characterActor, and turns the result into text with actorFile.
 */
#include "formats/tabletop_actor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "formats/owned_goods.h"
#include "formats/report_text.h"

namespace chargen {

// The system part starts as an empty object, not null, for the caller to fill.
Json embeddedItem(const Character& character, int department, int item, const std::string& name,
                  const char* type, const char* image) {
  return Json{{"_id", itemId(character, department, item)},
              {"name", name},
              {"type", type},
              {"img", image},
              {"system", Json::object()},
              {"flags", {{"chargen", {{"department", department}, {"item", item}}}}}};
}

Json characterActor(const Character& character, Json system, Json items) {
  // One cleaned name serves both the actor and its token, so the two agree.
  const std::string name = tabletopName(character.name);
  return Json{{"name", name},
              {"type", "character"},
              {"img", tabletop_image::kActor},
              {"system", std::move(system)},
              {"items", std::move(items)},
              {"prototypeToken", {{"name", name}, {"actorLink", true}, {"disposition", 1}}},
              {"flags",
               {{"chargen",
                 {{"formatVersion", kTabletopFormatVersion},
                  {"race", jsonNumber(character.race)},
                  {"class", jsonNumber(character.characterClass)},
                  {"alignment", jsonNumber(character.alignment)},
                  {"sex", jsonNumber(character.sex)}}}}}};
}

std::string sheetHtml(const Character& character, const NameTables& names) {
  const std::string report = reportText(character, names);
  std::string html = "<pre>";
  std::size_t start = 0;
  while (start < report.size()) {
    // After the last line end find returns npos, and min turns that into the end of the report.
    const std::size_t end = std::min(report.find('\n', start), report.size());
    // The break goes before each line but the first, so "A\nB\n" gives A<br>B with no break at the
    // end.
    if (start != 0) html += "<br>";
    html += htmlText(std::string_view(report).substr(start, end - start));
    start = end + 1;
  }
  return html + "</pre>";
}

std::string actorFile(const Json& actor) {
  return actor.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::vector<TabletopGood> tabletopGoods(const Character& character, const Catalog& catalog) {
  const WornArmour worn = wornArmour(character, catalog);
  std::vector<TabletopGood> goods;
  for (const OwnedGood& good : ownedGoods(character, catalog)) {
    // Item numbers repeat from department to department, so the department has to be tested as
    // well.
    const bool isWorn = good.department == department::kArmour &&
                        (good.item == worn.body || good.item == worn.shield);
    // The entry points into the catalog, which therefore has to outlive the returned list.
    goods.push_back({good.department, good.item, &catalog.item(good.department, good.item),
                     good.quantity, isWorn});
  }
  return goods;
}

}  // namespace chargen
