// Turns what curses reads (bytes of the terminal's character set, and key
// codes for the function keys it has decoded) into the console's keys.
// Characters are assembled here, not by curses, so that bytes that form
// no character become U+FFFD and the input goes on after them.
#pragma once

#include <cwchar>
#include <vector>

#include "console/terminal.h"

namespace chargen {

class KeyDecoder {
 public:
  // `eraseByte`: the terminal's own erase character, besides 8 and 127.
  explicit KeyDecoder(int eraseByte = 0) : eraseByte_(eraseByte) {}

  // One value from wgetch: a byte 0-255 or a curses key code. Appends the
  // keys it completes; function keys other than Enter and Backspace give
  // none.
  void take(int code, std::vector<Key>& keys);
  // No byte came for a while: a character cut short becomes U+FFFD.
  void pause(std::vector<Key>& keys);

 private:
  void takeByte(unsigned char byte, std::vector<Key>& keys);
  void dropPartial(std::vector<Key>& keys);

  int eraseByte_;
  std::mbstate_t state_{};
  bool partial_ = false;  // bytes of an unfinished character were taken
};

}  // namespace chargen
