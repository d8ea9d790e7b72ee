#include "platform/terminal/escape_sequences.h"

namespace chargen {

namespace {

constexpr char32_t kEscape = 0x1B;

// ECMA-48 byte classes of a control sequence.
bool parameterOrIntermediate(char32_t ch) { return ch >= 0x20 && ch <= 0x3F; }
bool finalByte(char32_t ch) { return ch >= 0x40 && ch <= 0x7E; }

}  // namespace

EscapeSequences::Step EscapeSequences::inSequence(char32_t ch, bool parameters) {
  if (parameters && parameterOrIntermediate(ch)) return {};
  state_ = State::Text;
  if (finalByte(ch)) return {};
  return take(ch);  // cut short: what came of it is dropped
}

EscapeSequences::Step EscapeSequences::take(char32_t ch) {
  switch (state_) {
    case State::Text:
      if (ch == kEscape) {
        state_ = State::Escape;
        return {};
      }
      return {false, true};
    case State::Escape:
      if (ch == U'[') {
        state_ = State::ControlStart;
      } else if (ch == U'O') {
        state_ = State::ShiftThree;
      } else if (ch == kEscape) {
        return {true, false};  // the first Escape was a key of its own
      } else if ((ch >= 0x20 && ch <= 0x7E) || ch >= 0xA0) {
        state_ = State::Text;  // Alt with a key
      } else {
        state_ = State::Text;
        return {true, true};
      }
      return {};
    case State::ControlStart:
      if (ch == U'[') {  // the Linux console's ESC [ [ A for F1
        state_ = State::ConsoleFunction;
        return {};
      }
      state_ = State::Control;
      return inSequence(ch, true);
    case State::ShiftThree:
      if (ch == U'M') {
        state_ = State::Text;
        return {false, false, true};
      }
      return inSequence(ch, true);
    case State::Control: return inSequence(ch, true);
    case State::ConsoleFunction: return inSequence(ch, false);
  }
  return {false, true};
}

bool EscapeSequences::pause() {
  const bool lone = state_ == State::Escape;
  state_ = State::Text;
  return lone;
}

}  // namespace chargen
