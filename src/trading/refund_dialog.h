// Selling one piece of an owned item back at a random used price.
#pragma once

namespace chargen {

struct TradingVisit;

// Ends with the screen cleared, whatever the outcome.
void refundDialog(TradingVisit& visit);

}  // namespace chargen
