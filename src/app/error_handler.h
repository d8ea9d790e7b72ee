// The one handler of device and file failures that reach the main menu:
// its message, and where the program goes on. A missing file (a code for
// which resumesAtNextStep holds) gets the message the file dialogue shows
// itself when it meets one.
#pragma once

#include "files/missing_file.h"
#include "ports/error.h"

namespace chargen {

struct Program;

enum class Resume {
  MenuStart,    // the main menu from a cleared screen
  MenuOptions,  // the menu's option lines below the message
  NextStep,     // the step after the failed one
};

// Writes the message for the failure and tells where the program goes on.
Resume errorHandler(Program& program, const ProgramError& error);

}  // namespace chargen
