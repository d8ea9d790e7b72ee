// The one pattern of the race, class and alignment lists: the offered
// entries, a numeric prompt, a default, the chosen name echoed, and a
// withheld entry refused with a message and the list again.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "data/tables.h"

namespace chargen {

// What follows the refusal of a withheld entry.
enum class AfterRefusal {
  Entries,            // the entries again
  HeadingAndEntries,  // the heading, then the entries again
};

struct ListChoice {
  std::string_view heading;
  std::string_view prompt;
  std::string_view refusal;
  int defaultIndex;
  AfterRefusal afterRefusal;
};

// The whole index an entry stands for: rounded to the nearest whole number
// (halves away from zero); 0, anything that rounds to 0 or below, and
// anything above the list mean the default.
int listIndex(float entry, int count, int defaultIndex);

// Shows the heading and the entries whose flag (by index from 1) is false
// and asks until an offered entry is given; returns its index. When no
// entry is offered it returns 0 right after the heading, asking nothing.
int chooseFromList(Console& console, const ListChoice& list, NameList names,
                   std::span<const bool> unavailable);

}  // namespace chargen
