#include "trading/trading_post.h"

#include "console/colors.h"
#include "console/program.h"
#include "data/whole_number.h"
#include "files/character_files.h"
#include "trading/department_listing.h"
#include "trading/trading_visit.h"

namespace chargen {

namespace {

constexpr int kBannerColor = color::kLightCyan + color::kBlink;

constexpr const char* kGreeting[] = {
    "Good day stranger! May I be of service?",
    "You have surely made the right choice by comming to our trading company.",
    "We have divided the warehouse into departments in order to accomadate the ",
    "various trade goods sold here.",
};

constexpr const char* kMenuLines[] = {
    "1    ARMOR",
    "2    ARMS",
    "3    CLOTHING",
    "4    HERBS",
    "5    LIVESTOCK",
    "6    MISC EQUIPMENT AND ITEMS",
    "7    PROVISIONS",
    "8    RELIGIOUS ITEMS",
    "9    TACK AND HARNESS",
    "10   TRANSPORT",
    "11   CHECKOUT  SAVE CHARACTER & EQUIPMENT",
    "12   LEAVE     DON'T BUY ANYTHING",
    "13   QUIT PROGRAM EXIT TO SYSTEM",
};

constexpr float kCheckout = 11.0f;
constexpr float kLeave = 12.0f;
constexpr float kQuit = 13.0f;
constexpr int kCheckoutByWalk = 11;  // the walk's step after TRANSPORT

void showEntrance(Console& console) {
  console.clearScreen();
  console.setColor(kBannerColor);
  console.line("       Y  E    O  L  D  E    T  R  A  D  I  N  G      P  O  S  T");
  console.setColor(color::kNormal);
  console.line();
  for (const char* text : kGreeting) console.line(text);
}

float askDepartment(Console& console) {
  console.line("The departments are:");
  console.line();
  for (const char* text : kMenuLines) console.line(text);
  console.line();
  return console.inputNumber("WHAT DEPARTMENT WILL YOU SEE (RETURN FOR NEXT DEPT)");
}

}  // namespace

AfterVisit visitTradingPost(Program& program) {
  Console& console = program.console;
  showEntrance(console);
  TradingVisit visit(program);

  // Each trip to a department and back is one turn of this loop, so a
  // visit may hold any number of them.
  for (;;) {
    const float reply = askDepartment(console);
    if (reply == kCheckout) break;
    if (reply == kLeave) return AfterVisit::MainMenu;  // purchases and sales stay in the record
    if (reply == kQuit) return AfterVisit::EndProgram;
    const int department = tableIndex(reply, 1, kDepartments, IndexRule::RangeThenRound);
    if (department != 0) {
      visit.currentDepartment = department;
    } else {
      ++visit.currentDepartment;  // an empty reply walks on to the next one
    }
    if (visit.currentDepartment == kCheckoutByWalk) break;
    openDepartment(visit);
  }
  // The save dialogue begins below the menu and the typed reply.
  saveCharacter(program);
  return AfterVisit::MainMenu;
}

}  // namespace chargen
