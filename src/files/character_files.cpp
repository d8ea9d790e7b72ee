#include "files/character_files.h"

#include "shell/program.h"

namespace chargen {

void readCharacter(Program& program) {
  program.console.line("NOT BUILT YET");
  program.console.pause(1000);
}

void saveCharacter(Program& program) {
  program.console.line("NOT BUILT YET");
  program.console.pause(1000);
}

}  // namespace chargen
