#include "platform/system/locale_setup.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace chargen {

namespace {

// The locale variable that decides the character set, as the C library
// takes them; null when none is set.
const char* namedLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return nullptr;
}

// The characters of the locale's bytes 0xA0 to 0xFF, in a set of one byte
// a character; a byte the set leaves out gives none.
TextEncoding::UpperHalf upperHalf() {
  TextEncoding::UpperHalf upper{};
  for (std::size_t i = 0; i < TextEncoding::kUpperCount; ++i) {
    const char byte = static_cast<char>(TextEncoding::kUpperFirst + i);
    std::mbstate_t state{};
    wchar_t ch = 0;
    if (std::mbrtowc(&ch, &byte, 1, &state) != 1) continue;
    upper[i] = static_cast<char32_t>(ch);
  }
  return upper;
}

}  // namespace

TextEncoding setUpLocale() {
  // Only what a run uses: the character set, and the system's words for a
  // failure; numbers, dates and sorting stay the C locale's. Each category
  // set up costs a file read at start.
  std::setlocale(LC_MESSAGES, "");
  const bool chosen = namedLocale() != nullptr && std::setlocale(LC_CTYPE, "") != nullptr;
  const char* codeset = nl_langinfo(CODESET);
  if (std::strcmp(codeset, "UTF-8") == 0) return TextEncoding::utf8();
  if (std::strcmp(codeset, "ANSI_X3.4-1968") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
    return chosen ? TextEncoding::ascii() : TextEncoding::utf8();
  }
  if (MB_CUR_MAX == 1) return TextEncoding::singleByte(upperHalf());
  return TextEncoding::ascii();
}

}  // namespace chargen
