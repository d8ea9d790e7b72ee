// Menu choice 5: the character sheet's content on the printer, as one
// listing without the pauses and without the gold.
#pragma once

#include "console/printer_channel.h"
#include "data/character.h"
#include "data/tables.h"

namespace chargen {

struct Program;

// The location numbers of the report's printing steps: a printer failure
// in this range is one "in Printer Report Module".
inline constexpr int kPrinterReportFirstLocation = 400;
inline constexpr int kPrinterReportLastLocation = 499;

// Prints the current character; a printer failure travels to the error
// handler as a ProgramError with a location of the report's own hundred.
void printCharacterReport(Program& program);

// The report itself, as one job on the printer's port: what menu choice 5
// sends, and what the command line's sheet export collects.
void writeCharacterReport(PrinterChannel& printer, const Character& character,
                          const NameTables& names);

}  // namespace chargen
