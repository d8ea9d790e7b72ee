/*
 * Bytes go one at a time through mbrtowc, which keeps an unfinished character in state_ between
 * calls, and each completed key is appended to the caller's list. partial_ tells whether state_
 * holds such a beginning, so the two are reset together.
 */
#include "platform/key_decoder.h"

#include "platform/curses_include.h"

namespace chargen {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

void KeyDecoder::dropPartial(std::vector<Key>& keys) {
  if (!partial_) return;
  keys.push_back({Key::Kind::Character, kReplacement});
  partial_ = false;
  state_ = {};
}

void KeyDecoder::pause(std::vector<Key>& keys) { dropPartial(keys); }

void KeyDecoder::take(int code, std::vector<Key>& keys) {
  if (code < 0) return;
  if (code > 0xFF) {
    // Comes first, so that the U+FFFD for the cut character precedes the key that cut it.
    dropPartial(keys);
    if (code == KEY_ENTER) keys.push_back({Key::Kind::Enter, 0});
    if (code == KEY_BACKSPACE) keys.push_back({Key::Kind::Erase, 0});
    return;
  }
  takeByte(static_cast<unsigned char>(code), keys);
}

void KeyDecoder::takeByte(unsigned char byte, std::vector<Key>& keys) {
  // Mid-character, even a newline goes to mbrtowc: in UTF-8, C3 then 0A gives U+FFFD, then Enter
  // from the second pass.
  if (!partial_) {
    if (byte == '\n' || byte == '\r') {
      keys.push_back({Key::Kind::Enter, 0});
      return;
    }
    if (byte == 8 || byte == 127 || (eraseByte_ > 0 && byte == eraseByte_)) {
      keys.push_back({Key::Kind::Erase, 0});
      return;
    }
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
    // Saved before the reset; the retry starts with partial_ false, so it cannot repeat itself.
    const bool hadPartial = partial_;
    partial_ = false;
    keys.push_back({Key::Kind::Character, kReplacement});
    // The byte that broke a character may begin the next one.
    if (hadPartial) takeByte(byte, keys);
    return;
  }
  partial_ = false;
  keys.push_back({Key::Kind::Character, static_cast<char32_t>(ch)});
}

}  // namespace chargen
