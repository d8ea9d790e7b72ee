// The one handler of device and file failures: its message, and where the
// program goes on.
#pragma once

#include "console/error.h"

namespace chargen {

struct Program;

enum class Resume {
  MenuStart,    // the main menu from a cleared screen
  MenuOptions,  // the menu's option lines below the message
  NextStep,     // the step after the failed one
};

// Location numbers of the printer report's printing steps.
inline constexpr int kPrinterReportFirstLocation = 400;
inline constexpr int kPrinterReportLastLocation = 499;

// Writes the message for the failure and tells where the program goes on.
Resume errorHandler(Program& program, const ProgramError& error);

// True for the failures after which the interrupted activity goes on with
// its next step (a missing file): the code that met the failure calls the
// handler itself and carries on; every other failure travels to the menu.
bool resumesAtNextStep(const ProgramError& error);

}  // namespace chargen
