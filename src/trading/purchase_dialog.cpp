#include "trading/purchase_dialog.h"

#include <string>

#include "console/number_reader.h"
#include "console/program.h"
#include "console/reply_reader.h"
#include "data/whole_number.h"
#include "ports/error.h"
#include "rules/purchase.h"
#include "trading/notice.h"
#include "trading/refund_dialog.h"
#include "trading/trading_visit.h"

namespace chargen {

namespace {

DialogResult nextPage(TradingVisit& visit) {
  visit.program.console.clearScreen();
  return DialogResult::NextPage;
}

// The number the reply begins with, read without refusal: blanks anywhere
// are skipped, and no digits read as 0.
float numericValue(const std::string& reply) {
  const NumberScan scan = scanNumber(reply, 0, Blanks::Skip);
  if (scan.overflow) throw ProgramError(ErrorCode::Overflow, kPurchaseReplyLocation);
  return scan.value;
}

}  // namespace

DialogResult purchaseDialog(TradingVisit& visit) {
  Console& console = visit.program.console;
  Character& character = visit.program.character;

  console.line();
  // The blanks after the words wipe out the rest of a longer amount: after
  // a purchase the page is written over the old one.
  console.line("YOU HAVE ", character.gold, "GOLD PIECES               ");
  const std::string reply = console.inputText("ITEM# (M)ORE (N)ONE (R)EFUND");

  switch (replyLetter(reply)) {
    case 'M': return nextPage(visit);
    case 'N': console.clearScreen(); return DialogResult::Leave;
    case 'R': refundDialog(visit); return DialogResult::Stay;
    default: break;
  }

  // The page test comes before the rounding: 0.7 is not item 1.
  const float x = numericValue(reply);
  if (x == 0.0f) return nextPage(visit);
  const int item = tableIndex(x, visit.pageFirst, visit.pageLast, IndexRule::RangeThenRound);
  if (item == 0) {
    showNotice(console, kNoticeColor, "THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR",
               NoticeEnd::LineEnd, kShortPause);
    return DialogResult::Stay;
  }

  if (buyOnePiece(character, kTables.catalog, visit.currentDepartment, item)) {
    visit.program.unsavedChanges = true;
    return DialogResult::Stay;
  }
  showNotice(console, kNoticeColor, "YOU CAN'T AFFORD THAT", NoticeEnd::StayOnLine, kShortPause);
  return DialogResult::Stay;
}

}  // namespace chargen
