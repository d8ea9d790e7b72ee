/*
 * Declares the entry point that runs one whole character creation dialogue.
 */
#pragma once

namespace chargen {

struct Program;

void createCharacter(Program& program);

}  // namespace chargen
