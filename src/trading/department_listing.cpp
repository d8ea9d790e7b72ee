/*
 * Shows a department's goods page by page and drives the dialog below them. openDepartment sets
 * the first page's range, then alternates drawPage and purchaseDialog until the dialog asks to
 * leave. The pageFirst and pageLast of the visit are shared state: drawPage prints that range, the
 * dialogs accept only item numbers inside it, and advancePage moves it.
 */
#include "trading/department_listing.h"

#include <algorithm>
#include <array>

#include "console/colors.h"
#include "console/program.h"
#include "trading/purchase_dialog.h"
#include "trading/trading_visit.h"

namespace chargen {

namespace {

// One row for each department, indexed by the department number itself, so the rows must stay in
// the menu's order.
struct DepartmentLayout {
  const char* header;
  int firstPageSize;
  int zoneMovesBeforePrice;  // MISC has longer names: its prices stand further right
};

// clang-format off
constexpr std::array<DepartmentLayout, kDepartments + 1> kLayouts = {{
    {"", 0, 0},  // departments count from 1
    {"       ARMOR",            14, 1},
    {"        ARMS",            18, 1},
    {"      CLOTHING",          11, 1},
    {"        HERBS",            3, 1},
    {"     LIVESTOCK",          10, 1},
    {"      MISC",              15, 2},
    {"     PROVISIONS",         10, 1},
    {"       RELIGIOUS ITEMS",   6, 1},
    {"     TACK AND HARNESS",    9, 1},
    {"      TRANSPORT",         10, 1},
}};
// clang-format on

constexpr int kPageStep = 17;         // a following page: the repeated item and 17 more
constexpr int kRestartPageLast = 17;  // after the end the pages start again at 1 to 17
constexpr int kOwnedColor = color::kLightGreen;

}  // namespace

void openDepartment(TradingVisit& visit) {
  visit.pageFirst = 1;
  visit.pageLast = kLayouts[visit.currentDepartment].firstPageSize;
  visit.program.console.clearScreen();
  for (;;) {
    drawPage(visit);
    const DialogResult result = purchaseDialog(visit);
    if (result == DialogResult::Leave) return;
    // Stay changes nothing here, so the loop redraws the same page with its updated gold and
    // ownership.
    if (result == DialogResult::NextPage) advancePage(visit);
  }
}

void drawPage(const TradingVisit& visit) {
  Console& console = visit.program.console;
  const int k = visit.currentDepartment;
  const DepartmentLayout& layout = kLayouts[k];
  const auto& owned = visit.program.character.owned[k];

  // Drawing starts at the corner because after a purchase the old page is still on the screen.
  console.locate(1, 1);
  console.line(layout.header);
  console.line();
  for (int i = visit.pageFirst; i <= visit.pageLast; ++i) {
    const CatalogItem& item = kTables.catalog.item(k, i);
    const bool isOwned = owned[i] > 0;
    if (isOwned) console.setColor(kOwnedColor);
    console.put(static_cast<float>(i), item.name);
    for (int z = 0; z < layout.zoneMovesBeforePrice; ++z) console.nextZone();
    console.put(item.price, "g.p.");
    if (isOwned) console.put(zone, owned[i]);
    console.endLine();
    if (isOwned) console.setColor(color::kNormal);
  }
}

void advancePage(TradingVisit& visit) {
  const int count = kTables.catalog.itemCount(visit.currentDepartment);
  // ARMS opens with items 1 to 18, so the next page is 18 to min(35, count). With a count of 18
  // both ends would be 18, a page with nothing new, and the range restarts at 1 to 17.
  visit.pageFirst = visit.pageLast;
  visit.pageLast = std::min(visit.pageLast + kPageStep, count);
  if (visit.pageFirst > count || visit.pageFirst == visit.pageLast) {
    visit.pageFirst = 1;
    visit.pageLast = std::min(kRestartPageLast, count);
  }
}

}  // namespace chargen
