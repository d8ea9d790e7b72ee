// The names a party's characters are given: a list for each race and sex,
// written for this program, constant data like the other tables.
#pragma once

#include <string_view>
#include <vector>

namespace chargen {

// The names for a race (1 to 7) and a sex (1 MALE, 2 FEMALE); empty for
// any other index. No name stands twice in all the lists.
std::vector<std::string_view> characterNames(int raceIndex, int sexIndex);

}  // namespace chargen
