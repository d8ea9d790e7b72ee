// The trader's short messages: one highlighted line, a pause to read it,
// then a cleared screen for the page that follows.
#pragma once

#include <string_view>

namespace chargen {

class Console;

inline constexpr int kNoticeColor = 10;     // light green
inline constexpr int kDoneColor = 26;       // light green, blinking
inline constexpr int kShortPause = 1000;    // the dialog's messages and "DONE!"
inline constexpr int kRefusalPause = 2000;  // the refusals of a sale

enum class NoticeEnd {
  LineEnd,     // the cursor moves to the next line
  StayOnLine,  // the cursor waits at the end of the message
};

void showNotice(Console& console, int color, std::string_view text, NoticeEnd end,
                int pauseCounts);

// The first character of a reply in upper case, or 0 for an empty reply:
// letter answers are judged by it alone.
inline char replyLetter(std::string_view reply) {
  if (reply.empty()) return '\0';
  const char c = reply.front();
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace chargen
