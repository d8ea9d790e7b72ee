// Start-up and the main menu: the program's spine.
#pragma once

namespace chargen {

struct Program;

enum class Outcome {
  Exited,      // menu choice 6 or the trading post's quit
  InputEnded,  // the keyboard closed: ended cleanly instead of waiting
};

// Runs the whole program on the context: start-up, then the menu until
// the program ends.
Outcome runChargen(Program& program);

void startUp(Program& program);
// Returns at menu choice 6 or the trading post's quit.
void runMainMenu(Program& program);

}  // namespace chargen
