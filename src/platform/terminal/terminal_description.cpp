/*
 * Answers capability queries from the terminfo library's one global current terminal, which load
 * replaces and unload frees. Strings, raw or formatted, pass a filter that strips padding and
 * turns the library's failure values into an empty string.
 */
#include "platform/terminal/terminal_description.h"

#include <cstring>

// Last: its capability names are macros.
#include <term.h>

namespace chargen::terminfo {

namespace {

std::string withoutPadding(const char* text) {
  std::string plain;
  // The library marks a name that is no string capability with (char*)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return plain;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      // Only a closed mark is dropped: "a$<5>b" becomes "ab", while a "$<" with no ">" after it
      // stays as text.
      if (const char* end = std::strchr(p, '>'); end != nullptr) {
        p = end;
        continue;
      }
    }
    plain.push_back(*p);
  }
  return plain;
}

}  // namespace

bool load(const char* type, int fd) {
  unload();
  int status = 0;
  // Given a status pointer, setupterm returns its failure instead of ending the program.
  return setupterm(type, fd, &status) == 0 && status == 1;
}

void unload() {
  if (cur_term != nullptr) del_curterm(cur_term);
}

std::string text(const char* name) { return withoutPadding(tigetstr(name)); }

int number(const char* name) {
  const int value = tigetnum(name);
  return value < 0 ? -1 : value;
}

bool flag(const char* name) { return tigetflag(name) > 0; }

std::string format(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  return withoutPadding(tiparm(capability.c_str(), first, second));
}

}  // namespace chargen::terminfo
