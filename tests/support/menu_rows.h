// The main menu as the player sees it, typed out once for every test that
// expects to come back to it.
#pragma once

#include <string>
#include <vector>

namespace chargen::testing {

// From the menu's option lines on: what follows a printer message.
inline const std::vector<std::string> kMenuOptionRows = {
    "1     CREATE CHARACTER",
    "2     READ CHARACTER FROM DISK",
    "3     VISIT THE TRADING POST",
    "4     SAVE CHARACTER TO DISK",
    "5     SAVE CHARACTER TO PRINTER",
    "6     EXIT TO SYSTEM",
    "",
    "",
    "ENTER 1-6?",
};

// The whole menu on a cleared screen, waiting for a reply.
inline const std::vector<std::string> kMainMenuRows = [] {
  std::vector<std::string> rows = {"               MAIN MENU", "", ""};
  rows.insert(rows.end(), kMenuOptionRows.begin(), kMenuOptionRows.end());
  return rows;
}();

}  // namespace chargen::testing
