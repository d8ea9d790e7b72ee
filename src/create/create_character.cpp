#include "create/create_character.h"

#include "shell/program.h"

namespace chargen {

void createCharacter(Program& program) {
  program.console.line("NOT BUILT YET");
  program.console.pause(1000);
}

}  // namespace chargen
