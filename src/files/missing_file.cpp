/*
 * Shows disk failure messages in one common look and decides which failure lets a dialogue go on.
 */
#include "files/missing_file.h"

#include "console/colors.h"

namespace chargen {

void showDiskMessage(Console& console, const char* text) {
  console.setColor(color::kWhite);
  console.line(text);
  // The colour is restored before the wait, so later text is normal.
  console.setColor(color::kNormal);
  console.pause(kPauseAfterMessage);
}

void showMissingFileMessage(Console& console) {
  showDiskMessage(console, "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK");
}

bool resumesAtNextStep(const ProgramError& error) {
  return error.code() == ErrorCode::FileNotFound;
}

}  // namespace chargen
