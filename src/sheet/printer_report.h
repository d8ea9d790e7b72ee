#pragma once

namespace chargen {

struct Program;

void printCharacterReport(Program& program);

}  // namespace chargen
