/*
 * Turns input bytes into keys in two stages: mbrtowc assembles characters in the locale's
 * character set, then sequences_ sorts each one into text, an Enter or part of an escape sequence.
 * Editing bytes skip both stages, but only between characters. The caller has to report pauses, as
 * nothing here measures time.
 */
#include "platform/terminal/key_decoder.h"

#include "console/line_editing.h"

namespace chargen {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEscape = 0x1B;

int controlOrNone(int byte) { return (byte > 0 && byte < 0x20) || byte == 0x7F ? byte : 0; }

}  // namespace

KeyDecoder::KeyDecoder(int eraseByte, int killByte, int wordEraseByte)
    : eraseByte_(controlOrNone(eraseByte)),
      killByte_(controlOrNone(killByte)),
      wordEraseByte_(controlOrNone(wordEraseByte)) {}

bool KeyDecoder::editingKey(unsigned char byte, Key::Kind& kind) const {
  if (byte == 0) return false;  // also what a setting of none holds
  // Line ends are tested first, so a terminal setting of 10 or 13 cannot take Enter away.
  if (byte == '\n' || byte == '\r') {
    kind = Key::Kind::Enter;
  } else if (byte == eraseByte_) {
    kind = Key::Kind::Erase;
  } else if (byte == killByte_) {
    kind = Key::Kind::EraseLine;
  } else if (byte == wordEraseByte_) {
    kind = Key::Kind::EraseWord;
  } else if (const std::optional<Key::Kind> fixed = editingKeyOf(byte)) {
    kind = *fixed;
  } else {
    return false;
  }
  return true;
}

void KeyDecoder::endSequence(std::vector<Key>& keys) {
  if (sequences_.pause()) keys.push_back({Key::Kind::Character, kEscape});
}

void KeyDecoder::character(char32_t ch, std::vector<Key>& keys) {
  const EscapeSequences::Step step = sequences_.take(ch);
  if (step.loneEscape) keys.push_back({Key::Kind::Character, kEscape});
  if (step.text) keys.push_back({Key::Kind::Character, ch});
  if (step.enter) keys.push_back({Key::Kind::Enter, 0});
}

void KeyDecoder::dropPartial(std::vector<Key>& keys) {
  if (!partial_) return;
  character(kReplacement, keys);
  partial_ = false;
  // Without this reset the next byte would be read as continuing the dropped character.
  state_ = {};
}

void KeyDecoder::pause(std::vector<Key>& keys) {
  dropPartial(keys);
  endSequence(keys);
}

void KeyDecoder::take(unsigned char byte, std::vector<Key>& keys) {
  Key::Kind kind{};
  if (!partial_ && editingKey(byte, kind)) {
    // An Escape still waiting goes out before the editing key, in the order typed.
    endSequence(keys);
    keys.push_back({kind, 0});
    return;
  }
  const char c = static_cast<char>(byte);
  wchar_t ch = 0;
  const std::size_t used = std::mbrtowc(&ch, &c, 1, &state_);
  if (used == static_cast<std::size_t>(-2)) {
    partial_ = true;
    return;
  }
  if (used == static_cast<std::size_t>(-1)) {
    state_ = {};
    // The retry runs with partial_ already cleared, so it goes one level deep at most: in UTF-8,
    // E2 then 0D gives U+FFFD, then Enter.
    const bool hadPartial = partial_;
    partial_ = false;
    character(kReplacement, keys);
    // The byte that broke a character may begin the next one.
    if (hadPartial) take(byte, keys);
    return;
  }
  partial_ = false;
  character(static_cast<char32_t>(ch), keys);
}

}  // namespace chargen
