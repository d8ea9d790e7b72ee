// Menu choice 5: the character sheet's content on the printer, as one
// listing without the pauses and without the gold.
#pragma once

namespace chargen {

struct Program;

// Prints the current character; a printer failure travels to the error
// handler as a ProgramError with a location of the report's own hundred.
void printCharacterReport(Program& program);

}  // namespace chargen
