// The terminal's modes while the game holds it, made from the modes it
// had before: keys come one at a time as typed and are not echoed, a
// carriage return stays a carriage return both ways, and the interrupt
// and suspend keys still send their signals, without throwing away what
// was typed or is still being written.
#pragma once

#include <termios.h>

namespace chargen {

termios programModes(const termios& shell);

}  // namespace chargen
