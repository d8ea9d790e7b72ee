#include "platform/terminal/terminal_modes.h"

namespace chargen {

termios programModes(const termios& shell) {
  termios modes = shell;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL);
  modes.c_lflag |= ISIG | NOFLSH;
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR);
  // A line feed moves straight down: the cheapest move a row down.
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace chargen
