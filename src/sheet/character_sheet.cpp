#include "sheet/character_sheet.h"

#include "shell/program.h"

namespace chargen {

void showCharacterSheet(Program& program) {
  program.console.line("NOT BUILT YET");
  program.console.pause(1000);
}

}  // namespace chargen
