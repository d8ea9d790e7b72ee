#include "sheet/printer_report.h"

#include "shell/program.h"

namespace chargen {

void printCharacterReport(Program& program) {
  program.console.line("NOT BUILT YET");
  program.console.pause(1000);
}

}  // namespace chargen
