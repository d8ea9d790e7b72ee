/*
 * Runs errorHandler on a table of errors and checks the screen, the pauses, the colours and the
 * place where the program resumes. The location matters as much as the code: in these rows a
 * printer failure has its own message from 400 to 499 and the generic one elsewhere. A second test
 * looks at the screen during the pause, because the colour is back to normal once the handler
 * returns.
 */
#include "app/error_handler.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace chargen::testing {
namespace {

using E = ErrorCode;

// One error and all that it should leave behind. Rows that start with "BEFORE" expect the message
// below the old text; rows without it expect the screen to be cleared first.
struct Branch {
  ErrorCode code;
  int location;
  std::vector<std::string> rows;  // the whole screen afterwards, trimmed
  Resume resume;
  std::vector<int> pauses;
  int messageColor;  // of the first message row's first cell
};

const std::string kTimeout =
    "Device Timeout Error in Printer Report Module. Make sure printer is turned on and online.";
const std::string kPaper =
    "Out of Paper Error in Printer Report Module. Make sure your printer is turned on and has "
    "paper.";

// A message longer than the screen's width, as it wraps.
std::vector<std::string> wrapped(const std::string& text) {
  // Cuts at column 80: the 89 characters of kTimeout become 80 and "d online.". The text must have
  // at least 80 characters, or the second substr throws, and at most 160 to fit two rows.
  return {text.substr(0, 80), text.substr(80)};
}

// Every branch, with the screen showing "BEFORE" on its first row.
// clang-format off
const Branch kBranches[] = {
    {E::DeviceTimeout, 400, wrapped(kTimeout), Resume::MenuOptions, {}, 7},
    {E::DeviceFault, 450,
     {"Device fault in Printer Report Module. Check printer or printer card.",
      "Make sure that your printer is turned on and is online"},
     Resume::MenuOptions, {}, 7},
    {E::OutOfPaper, 499, wrapped(kPaper), Resume::MenuOptions, {}, 7},
    {E::BadFileNumber, 622, {"BEFORE"}, Resume::MenuStart, {}, 7},
    {E::FileNotFound, 620, {"BEFORE", "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK"},
     Resume::NextStep, {3000}, 15},
    {E::DeviceIo, 410,
     {"Device I/O Error in Printer Report Module. Check printer or printer card."},
     Resume::MenuOptions, {}, 7},
    {E::BadFileName, 640, {"BEFORE", "BAD FILE NAME"}, Resume::MenuStart, {3000}, 15},
    {E::TooManyFiles, 640, {"BEFORE", "BAD FILE NAME"}, Resume::MenuStart, {3000}, 15},
    {E::DeviceUnavailable, 420, {"Device Unavailable Error in Printer Report Module."},
     Resume::MenuOptions, {}, 7},
    {E::DiskNotReady, 610, {"BEFORE", "DISK NOT READY: INSERT DISK AND CLOSE DRIVE DOOR"},
     Resume::MenuStart, {3000}, 15},
    {E::DiskFull, 641, {"BEFORE", "ERROR 61 AT LINE 641", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    // Printer failures outside the printer report are generic ones.
    {E::DeviceTimeout, 399, {"BEFORE", "ERROR 24 AT LINE 399", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::DeviceFault, 500, {"BEFORE", "ERROR 25 AT LINE 500", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::OutOfPaper, 101, {"BEFORE", "ERROR 27 AT LINE 101", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::DeviceIo, 621, {"BEFORE", "ERROR 57 AT LINE 621", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::DeviceUnavailable, 510, {"BEFORE", "ERROR 68 AT LINE 510", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::InputPastEnd, 632, {"BEFORE", "ERROR 62 AT LINE 632", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::WriteProtected, 640, {"BEFORE", "ERROR 70 AT LINE 640", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
    {E::FileAccessError, 644, {"BEFORE", "ERROR 75 AT LINE 644", "HIT ENTER TO RESUME? OK"},
     Resume::MenuStart, {3000}, 15},
};
// clang-format on

TEST(ErrorHandler, EachBranchWritesItsMessageAndResumesWhereItShould) {
  for (const Branch& b : kBranches) {
    SCOPED_TRACE("code " + std::to_string(static_cast<int>(b.code)) + " at " +
                 std::to_string(b.location));
    Harness h;
    // The reply is taken by the generic message's prompt; the other branches ask nothing and leave
    // it unread.
    h.reply("OK");
    h.console.line("BEFORE");
    EXPECT_EQ(errorHandler(h.program, ProgramError(b.code, b.location)), b.resume);
    EXPECT_EQ(Harness::trimmedRows(h.screen()), b.rows);
    EXPECT_EQ(h.pause.counts, b.pauses);
    // The message is on row 1 if something follows "BEFORE", otherwise on row 0. The BadFileNumber
    // row writes nothing, so there the colour checked is that of "BEFORE" itself.
    const int messageRow = b.rows.size() > 1 && b.rows[0] == "BEFORE" ? 1 : 0;
    EXPECT_EQ(h.screen().at(messageRow, 0).color, b.messageColor);
    // Colour 7 must be back after each branch, also after those that write in 15, or the next
    // screen would come out bright.
    EXPECT_EQ(h.console.color(), 7);
    // The separate question must agree with what the handler returned for the same error.
    EXPECT_EQ(resumesAtNextStep(ProgramError(b.code, b.location)), b.resume == Resume::NextStep);
  }
}

TEST(ErrorHandler, TheGenericMessageAndTheTypedReplyAreBrightWhiteUntilThePause) {
  Harness h;
  h.reply("ANYTHING");
  errorHandler(h.program, ProgramError(E::DiskFull, 641));
  const Screen& during = h.pause.screens.at(0);
  EXPECT_EQ(Harness::trimmedRows(during).at(1), "HIT ENTER TO RESUME? ANYTHING");
  // The prompt starts at column 0, its question mark is at 19, and the eight letters of ANYTHING
  // fill 21 to 28, so this checks both ends of the prompt and of the reply.
  for (int column : {0, 19, 21, 28}) EXPECT_EQ(during.at(1, column).color, 15) << column;
  EXPECT_EQ(during.at(0, 0).color, 15);
}

}  // namespace
}  // namespace chargen::testing
