// The trader's short messages: one highlighted line, a pause to read it,
// then a cleared screen for the page that follows.
#pragma once

#include <string_view>

#include "console/colors.h"

namespace chargen {

class Console;

inline constexpr int kNoticeColor = color::kLightGreen;
inline constexpr int kDoneColor = color::kLightGreen + color::kBlink;
inline constexpr int kShortPause = 1000;    // the dialog's messages and "DONE!"
inline constexpr int kRefusalPause = 2000;  // the refusals of a sale

enum class NoticeEnd {
  LineEnd,     // the cursor moves to the next line
  StayOnLine,  // the cursor waits at the end of the message
};

void showNotice(Console& console, int color, std::string_view text, NoticeEnd end, int pauseCounts);

}  // namespace chargen
