#pragma once

namespace chargen {

struct Program;

void readCharacter(Program& program);
void saveCharacter(Program& program);

}  // namespace chargen
