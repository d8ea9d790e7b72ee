// Tells the escape sequences that terminals send for keys (cursor and
// function keys, Home and End, keys with Shift, Ctrl or Alt held) from
// typed text, one character at a time, so that no character of theirs ends
// up in a reply; the keypad's Enter in application mode is Enter.
#pragma once

namespace chargen {

class EscapeSequences {
 public:
  struct Step {
    bool loneEscape = false;  // an Escape key pressed on its own came first
    bool text = false;        // this character is typed text, not a sequence's
    bool enter = false;       // the sequence was the keypad's Enter (ESC O M)
  };

  Step take(char32_t ch);
  // The keys have paused: a sequence left open ends here. True when what
  // was left is an Escape key on its own.
  bool pause();
  // A sequence (or an Escape that may begin one) has begun and not ended.
  bool open() const { return state_ != State::Text; }

 private:
  enum class State { Text, Escape, ControlStart, Control, ConsoleFunction, ShiftThree };
  // A character inside a sequence; `parameters`: it may still take some.
  Step inSequence(char32_t ch, bool parameters);

  State state_ = State::Text;
};

}  // namespace chargen
