// What a file dialogue shows when the character it looks for is not there,
// and the look of every disk failure's message.
#pragma once

#include "console/console.h"
#include "ports/error.h"

namespace chargen {

// How long a failure's message stays before the program goes on (pause
// counts).
inline constexpr int kPauseAfterMessage = 3000;

// The message below what is on the screen, bright, and a pause to read it.
void showDiskMessage(Console& console, const char* text);

// A missing character file, or none to list; the dialogue then goes on.
void showMissingFileMessage(Console& console);

// True for the failures after which the interrupted activity goes on with
// its next step (a missing file): the code that met the failure shows its
// message and carries on; every other failure travels to the menu.
bool resumesAtNextStep(const ProgramError& error);

}  // namespace chargen
