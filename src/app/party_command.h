// --party: a party made without a question, saved into the folder of -d
// when one is given, and its sheets as the answer.
#pragma once

#include "answers/answer.h"
#include "app/command.h"
#include "platform/system/export_program.h"

namespace chargen {

// Makes the party from the command line's seed, or from the system's,
// which it then names on `tell` so that the party can be made again;
// buys the kits when asked; saves each character into the -d folder under
// a new name, with one line on `tell` for each file. The answer writes the
// sheets (a PDF through the export program, handed the records). A PDF
// for a terminal is refused before anything is made or saved, and so is
// one whose export program is not found (`exportProgramFound` says).
Answer answerParty(const CommandLine& command, bool outputIsTerminal, const Tell& tell,
                   OutputEncoding outputEncoding = nullptr,
                   bool (*exportProgramFound)() = exportProgramRunnable);

}  // namespace chargen
