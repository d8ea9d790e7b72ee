/*
 * Runs a numbered menu until an offered entry is chosen. The flags alone set how many entries
 * there are; the names are only looked up for display. The default must lie between 1 and that
 * count, since it is used as an index unchecked.
 */
#include "create/list_choice.h"

#include <algorithm>

#include "data/tables.h"
#include "data/whole_number.h"

namespace chargen {

namespace {

void writeHeading(Console& console, std::string_view heading) {
  console.line();
  console.line(heading);
  console.line();
}

}  // namespace

int listIndex(float entry, int count, int defaultIndex) {
  // With 7 entries and default 7, an entry of 2.6 gives 3, while 9 gives 0 here and so 7.
  const int index = tableIndex(entry, 1, count, IndexRule::RoundThenRange);
  return index != 0 ? index : defaultIndex;
}

int chooseFromList(Console& console, const ListChoice& list, NameList names,
                   std::span<const bool> unavailable) {
  // Slot 0 is unused: the 8 race flags stand for 7 entries.
  const int count = static_cast<int>(unavailable.size()) - 1;
  writeHeading(console, list.heading);
  // Without this test the loop below could never end, as each answer would be refused.
  if (std::all_of(unavailable.begin() + 1, unavailable.end(), [](bool w) { return w; })) {
    return 0;
  }
  for (;;) {
    for (int k = 1; k <= count; ++k) {
      if (!unavailable[k])
        console.line(static_cast<float>(k), nameOf(names, static_cast<float>(k)));
    }
    console.line();
    const int index = listIndex(console.inputNumber(list.prompt), count, list.defaultIndex);
    if (!unavailable[index]) {
      console.line(nameOf(names, static_cast<float>(index)));
      return index;
    }
    console.line(list.refusal);
    if (list.afterRefusal == AfterRefusal::HeadingAndEntries) writeHeading(console, list.heading);
  }
}

}  // namespace chargen
