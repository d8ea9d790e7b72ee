// The sheet of the empty record, line by line as the sheet writes it: the
// identity lines, and the adjustment lines below their heading. A number
// keeps its trailing blank here, as on paper; the screen's rows end without
// it (trimmed()).
#pragma once

#include <string>
#include <vector>

namespace chargen::testing {

inline const std::vector<std::string> kEmptyIdentityLines = {
    "                           CHARACTER NAME:   ",
    "",
    "ABILITIES:",
    "",
    "STRENGTH             0 ",
    "INTELLIGENCE         0 ",
    "WISDOM               0 ",
    "DEXTERITY            0 ",
    "CONSTITUTION         0 ",
    "CHARISMA             0 ",
    "",
    "RACE: ",
    "",
    "CLASS: ",
    "",
    "SEX: ",
    "",
    "ALIGNMENT: ",
};

inline const std::vector<std::string> kEmptyAdjustmentLines = {
    "HIT PROBILITY                0 ",
    "DAMAGE ADJUSTMENT            0 ",
    "WEIGHT ALLOWANCE             0 #",
    "OPEN DOORS ON A          1-  0 ",
    "BEND BARS/ LIFT GATES        0 %",
    "MAGICAL ATTACK ADJUSTMENT    0 ",
    "",
    "HIT POINT ADJUSTMENT         0  /HIT DIE",
    "SYSTEM SHOCK SURVIVAL        0 %",
    "RESURUCTION SURVIVAL         0 %",
    "",
    "MAX NUMBER OF HENCHMEN       0 ",
    "LOYALTY BASE                 0 %",
    "REACTION ADJUSTMENT          0 %",
};

// The lines as a screen's rows show them, without their trailing blanks.
inline std::vector<std::string> trimmed(std::vector<std::string> lines) {
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

}  // namespace chargen::testing
