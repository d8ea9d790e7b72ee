/*
 * Shows the current character on two screens, each held by a prompt until it is answered. The
 * identity and adjustment writers also serve the printer report, so a change to them alters both.
 */
#include "sheet/character_sheet.h"

#include "console/program.h"
#include "sheet/sheet_lines.h"

namespace chargen {

void showCharacterSheet(Program& program) {
  Console& console = program.console;
  const Character& c = program.character;

  console.clearScreen();
  writeIdentityLines(console, c, kTables.names);
  console.line();
  console.line();
  console.inputText("RETURN WHEN READY TO CONTINUE");  // any answer continues

  console.clearScreen();
  console.line("ABILITY ADJUSTMENTS");
  console.line();
  writeAdjustmentLines(console, c);
  console.line();
  writeSavingsLine(console, c);
  console.inputNumber("HIT RETURN TO CONTINUE", QuestionMark::Omitted);
}

}  // namespace chargen
