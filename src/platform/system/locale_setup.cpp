/*
 * Sets the process locale from the environment, numbers excepted.
 */
#include "platform/system/locale_setup.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace chargen {

bool setUpLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  const char* codeset = nl_langinfo(CODESET);
  if (std::strcmp(codeset, "ANSI_X3.4-1968") == 0) std::setlocale(LC_CTYPE, "C.UTF-8");
  // Asked again, since the switch above may have changed it or failed.
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

}  // namespace chargen
