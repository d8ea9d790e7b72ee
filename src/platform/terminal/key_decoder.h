// Turns the bytes read from the terminal (in its character set) into the
// console's keys. Characters and escape sequences are assembled here, so
// that bytes that form no character become U+FFFD and the input goes on
// after them.
#pragma once

#include <cwchar>
#include <vector>

#include "console/terminal.h"
#include "platform/terminal/escape_sequences.h"

namespace chargen {

class KeyDecoder {
 public:
  // The terminal's own editing characters, as its settings report them: erase (besides 8 and 127),
  // kill (besides ^U) and word erase (besides ^W); they win over those defaults. A value that is
  // not a control character (-1, 0 for a disabled one, a printable
  // character) stands for none: a letter is always typed text.
  explicit KeyDecoder(int eraseByte = 0, int killByte = 0, int wordEraseByte = 0);

  // One byte as read. Appends the keys it completes; the escape sequences
  // of function keys and arrows give none, the keypad's Enter gives Enter.
  void take(unsigned char byte, std::vector<Key>& keys);
  // No byte came for a while: a character cut short becomes U+FFFD, a
  // sequence cut short is dropped, an Escape alone is handed on.
  void pause(std::vector<Key>& keys);
  // Part of a key has come, a character's first bytes or an escape
  // sequence's: only a pause or more bytes can finish it.
  bool midKey() const { return partial_ || sequences_.open(); }

 private:
  void dropPartial(std::vector<Key>& keys);
  void character(char32_t ch, std::vector<Key>& keys);
  void endSequence(std::vector<Key>& keys);
  // The editing key the byte stands for, if any.
  bool editingKey(unsigned char byte, Key::Kind& kind) const;

  int eraseByte_;
  int killByte_;
  int wordEraseByte_;
  std::mbstate_t state_{};
  bool partial_ = false;  // bytes of an unfinished character were taken
  EscapeSequences sequences_;
};

}  // namespace chargen
