/*
 * Sells back one piece of an item on the shown page. An item off the page or not owned is refused
 * first; then one random offer is made, and only a reply of Y changes the character.
 */
#include "trading/refund_dialog.h"

#include <string>

#include "console/program.h"
#include "console/reply_reader.h"
#include "data/whole_number.h"
#include "rules/purchase.h"
#include "rules/used_prices.h"
#include "trading/notice.h"
#include "trading/trading_visit.h"

namespace chargen {

void refundDialog(TradingVisit& visit) {
  Console& console = visit.program.console;
  Character& character = visit.program.character;
  const int k = visit.currentDepartment;

  const float x = console.inputNumber("ITEM# YOU WOULD LIKE TO SELL ");
  const int item = tableIndex(x, visit.pageFirst, visit.pageLast, IndexRule::RangeThenRound);
  if (item == 0) {
    showNotice(console, kNoticeColor, "I BELIEVE THAT THAT ITEM IS HANDLED IN ANOTHER BOOTH, SIR",
               NoticeEnd::LineEnd, kRefusalPause);
    return;
  }
  if (character.owned[k][item] <= 0.0f) {
    showNotice(console, kNoticeColor, notOwnedRefusal(k), NoticeEnd::LineEnd, kRefusalPause);
    return;
  }

  console.line("YES, I THINK WE MIGHT BE ABLE TO TAKE THAT OFF YOUR HANDS...");
  const float price = kTables.catalog.item(k, item).price;
  // The random number is drawn only after both refusals, so a refused sale does not advance the
  // random source.
  const float offer = usedPrice(price, k, visit.program.random.next());
  console.line("HOWEVER,SINCE IT IS USED I CAN ONLY OFFER YOU ", offer, " GOLD PIECES");
  if (replyLetter(console.inputText("DO YOU ACCEPT")) != 'Y') {
    // Any reply but Y declines. This path shows no notice, so it has to clear the screen itself.
    console.clearScreen();
    return;
  }
  sellOnePiece(character, k, item, offer);
  visit.program.unsavedChanges = true;
  showNotice(console, kDoneColor, "DONE!", NoticeEnd::LineEnd, kShortPause);
}

}  // namespace chargen
