#include "console/line_editing.h"

namespace chargen {

namespace {

bool inWord(char32_t ch) {
  return (ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z') ||
         ch == U'_' || ch >= 0xA0;
}

}  // namespace

std::size_t lastWordStart(std::u32string_view typed) {
  std::size_t at = typed.size();
  while (at > 0 && !inWord(typed[at - 1])) --at;
  while (at > 0 && inWord(typed[at - 1])) --at;
  return at;
}

}  // namespace chargen
