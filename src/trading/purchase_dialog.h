// Below every department page: the gold, and one answer to buy an item of
// the page, page on, leave, or sell back.
#pragma once

namespace chargen {

struct TradingVisit;

enum class DialogResult {
  Stay,      // the page is drawn again
  NextPage,  // the next page is drawn, over a cleared screen
  Leave,     // back to the department menu
};

// The purchase reply holds a number too large to hold.
inline constexpr int kPurchaseReplyLocation = 530;

// Handles exactly one reply.
DialogResult purchaseDialog(TradingVisit& visit);

}  // namespace chargen
