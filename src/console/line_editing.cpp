/*
 * Stateless helpers: one scans back for a word erase, the other maps control codes to editing
 * keys.
 */
#include "console/line_editing.h"

namespace chargen {

namespace {

bool inWord(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') ||
         ch == U'_' || ch >= 0xA0;
}

}  // namespace

std::size_t lastWordStart(std::u32string_view typed) {
  // For "to be, " the first loop backs from 7 to 5, past blank and comma, the second to 3.
  std::size_t at = typed.size();
  while (at > 0 && !inWord(typed[at - 1])) --at;
  while (at > 0 && inWord(typed[at - 1])) --at;
  return at;
}

std::optional<Key::Kind> editingKeyOf(char32_t ch) {
  switch (ch) {
    case U'\b':
    case 0x7F: return Key::Kind::Erase;
    case 0x15: return Key::Kind::EraseLine;  // Ctrl-U
    case 0x17: return Key::Kind::EraseWord;  // Ctrl-W
    default: return std::nullopt;
  }
}

}  // namespace chargen
