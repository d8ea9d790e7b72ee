#include "app/main_menu.h"

#include "app/version.h"
#include "create/create_character.h"
#include "files/character_files.h"
#include "files/error_handler.h"
#include "console/number_text.h"
#include "console/program.h"
#include "sheet/printer_report.h"
#include "trading/trading_post.h"

namespace chargen {

namespace {

constexpr const char* kMenuLines[] = {
    "1     CREATE CHARACTER",
    "2     READ CHARACTER FROM DISK",
    "3     VISIT THE TRADING POST",
    "4     SAVE CHARACTER TO DISK",
    "5     SAVE CHARACTER TO PRINTER",
    "6     EXIT TO SYSTEM",
};

void runActivity(Program& program, int choice) {
  switch (choice) {
    case 1: createCharacter(program); break;
    case 2: readCharacter(program); break;
    case 3: visitTradingPost(program); break;
    case 4: saveCharacter(program); break;
    case 5: printCharacterReport(program); break;
    default: break;  // 5.5 up to 6 rounds to 6 and runs nothing
  }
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
  console.pause(1000);
  loadTables(program.tables);
  resetOwned(program.character, program.tables.catalog);
  runMainMenu(program);
}

void runMainMenu(Program& program) {
  Console& console = program.console;
  bool atOptions = false;
  for (;;) {
    if (!atOptions) {
      console.clearScreen();
      console.line("               MAIN MENU");
      console.line();
      console.line();
    }
    atOptions = false;
    for (const char* text : kMenuLines) console.line(text);
    console.line();
    console.line();
    const float reply = console.inputNumber("ENTER 1-6");
    // The one ordinary way out; the trading post's quit throws ProgramEnd.
    if (reply == 6.0f) return;
    if (reply < 1.0f || reply > 6.0f) continue;
    try {
      runActivity(program, roundToWhole(reply));
    } catch (const ProgramError& error) {
      // A missing file's next step fails as a file that is not open, which
      // resumes at the menu start too.
      atOptions = errorHandler(program, error) == Resume::MenuOptions;
    }
  }
}

Outcome runChargen(Program& program) {
  try {
    startUp(program);
  } catch (const ProgramEnd&) {
    // The trading post's quit: the same end as menu choice 6.
  } catch (const InputEnded&) {
    return Outcome::InputEnded;
  }
  program.console.present();
  return Outcome::Exited;
}

}  // namespace chargen
