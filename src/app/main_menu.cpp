/*
 * Shows the title page and then runs the menu, whose activities all work on the one Program they
 * are passed. runChargen calls startUp, which itself calls runMainMenu, so returning from the menu
 * ends the program. A ProgramError from an activity is caught inside the menu's loop and the menu
 * goes on; InputEnded passes through the loop and is caught only in runChargen.
 */
#include "app/main_menu.h"

#include "app/error_handler.h"
#include "app/version.h"
#include "console/program.h"
#include "create/create_character.h"
#include "data/whole_number.h"
#include "files/character_files.h"
#include "sheet/printer_report.h"
#include "trading/trading_post.h"

namespace chargen {

namespace {

// clang-format off
constexpr const char* kMenuLines[] = {
    "1     CREATE CHARACTER",
    "2     READ CHARACTER FROM DISK",
    "3     VISIT THE TRADING POST",
    "4     SAVE CHARACTER TO DISK",
    "5     SAVE CHARACTER TO PRINTER",
    "6     EXIT TO SYSTEM",
};
// clang-format on

constexpr int kExitChoice = 6;

enum class AfterActivity { MainMenu, EndProgram };

// Only the trading post can ask for the program's end; the other choices lead back to the menu.
AfterActivity runActivity(Program& program, int choice) {
  switch (choice) {
    case 1: createCharacter(program); break;
    case 2: readCharacter(program); break;
    case 3:
      if (visitTradingPost(program) == AfterVisit::EndProgram) return AfterActivity::EndProgram;
      break;
    case 4: saveCharacter(program); break;
    case 5: printCharacterReport(program); break;
    default: break;  // 5.5 up to 6 rounds to 6 and runs nothing
  }
  return AfterActivity::MainMenu;
}

}  // namespace

void startUp(Program& program) {
  Console& console = program.console;
  console.clearScreen();
  program.character = Character{};
  console.line("CHARGEN: CHARACTERS FOR THE CLASSIC FANTASY ROLE-PLAYING GAME");
  console.line("PLAYER CHARACTER GENERATION PROGRAM           VERSION ", kVersion);
  console.line("FREE SOFTWARE, MADE FOR PLAYERS AT THE KEYBOARD");
  console.line("THE DICE ARE ROLLED BY THE PROGRAM, THE RULES ARE BUILT IN");
  console.line("THE MAIN MENU FOLLOWS IN A MOMENT");
  // Console::pause draws the screen before it waits, so the title is visible without a call to
  // present.
  console.pause(1000);
  resetOwned(program.character, kTables.catalog);
  runMainMenu(program);
}

void runMainMenu(Program& program) {
  Console& console = program.console;
  // True for one round after a printer message: the options are then written below it instead of
  // on a cleared screen.
  bool atOptions = false;
  for (;;) {
    if (!atOptions) {
      console.clearScreen();
      console.line("               MAIN MENU");
      console.line();
      console.line();
    }
    // Without this reset, one printer message would keep the screen from being cleared in later
    // rounds.
    atOptions = false;
    for (const char* text : kMenuLines) console.line(text);
    console.line();
    console.line();
    const float reply = console.inputNumber("ENTER 1-6");
    // Only 6 itself exits; 5.5 and 6.4 round to a choice that runs nothing.
    if (reply == static_cast<float>(kExitChoice)) return;
    const int choice = tableIndex(reply, 1, kExitChoice, IndexRule::RangeThenRound);
    // Real choices start at 1, so 0 stands for none: the question is asked again, from a cleared
    // screen.
    if (choice == 0) continue;
    try {
      if (runActivity(program, choice) == AfterActivity::EndProgram) return;
    } catch (const ProgramError& error) {
      // Every failure of the printer or the disk that an activity does not
      // go on after: the handler's message, then the menu.
      atOptions = errorHandler(program, error) == Resume::MenuOptions;
    }
  }
}

// InputEnded may come from a question at any depth, which is why it is caught out here and not in
// the loop.
Outcome runChargen(Program& program) {
  try {
    startUp(program);
  } catch (const InputEnded&) {
    return Outcome::InputEnded;
  }
  // Draws what was written since the last wait; an end by InputEnded skips it.
  program.console.present();
  return Outcome::Exited;
}

}  // namespace chargen
