// A department's goods as numbered pages: item, name, price, and the
// quantity owned in the highlight colour; the purchase dialog below.
#pragma once

namespace chargen {

struct TradingVisit;

// Runs the department visit.currentDepartment from its first page until the
// player answers NONE; the screen is then cleared.
void openDepartment(TradingVisit& visit);

// Writes the page over the screen from the top-left corner, without
// clearing it first.
void drawPage(const TradingVisit& visit);

// The next page: it repeats the last item of the page before; after the
// end the pages start again at item 1 with 17 items.
void advancePage(TradingVisit& visit);

}  // namespace chargen
