/*
 * Prints one message in the given colour, then resets the colour before pausing and clearing, so
 * the next page starts normal.
 */
#include "trading/notice.h"

#include "console/console.h"

namespace chargen {

void showNotice(Console& console, int color, std::string_view text, NoticeEnd end,
                int pauseCounts) {
  console.setColor(color);
  console.text(text);
  if (end == NoticeEnd::LineEnd) console.endLine();
  console.setColor(color::kNormal);
  console.pause(pauseCounts);
  console.clearScreen();
}

}  // namespace chargen
