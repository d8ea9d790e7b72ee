/*
 * Turns a device or file failure into a message on the console and a Resume value that tells the
 * caller where to go on. The error's code picks the branch. For the printer codes the error's
 * location decides as well: outside the printer report's range they leave the switch and get the
 * general message at the end, which waits for a reply. The handler retries nothing and works only
 * on the program's console.
 */
#include "app/error_handler.h"

#include "console/colors.h"
#include "console/program.h"
#include "sheet/printer_report.h"

namespace chargen {

namespace {

// Both ends of the range count as the report's own.
bool duringPrinterReport(int location) {
  return location >= kPrinterReportFirstLocation && location <= kPrinterReportLastLocation;
}

// The printer branches: a cleared screen, the message on top, no pause.
Resume printerMessage(Console& console, std::initializer_list<const char*> lines) {
  // runMainMenu skips its own clearing for MenuOptions, so the message stays above the option
  // lines.
  console.clearScreen();
  for (const char* text : lines) console.line(text);
  return Resume::MenuOptions;
}

// The disk branches: the message below what is on the screen.
Resume diskMessage(Console& console, const char* text, Resume resume) {
  showDiskMessage(console, text);
  return resume;
}

}  // namespace

Resume errorHandler(Program& program, const ProgramError& error) {
  Console& console = program.console;
  const bool printing = duringPrinterReport(error.location());
  switch (error.code()) {
    case ErrorCode::DeviceTimeout:
      // This break leaves only the switch: the failure then gets the general ERROR ... AT LINE
      // message.
      if (!printing) break;
      return printerMessage(console, {"Device Timeout Error in Printer Report Module. Make sure "
                                      "printer is turned on and online."});
    case ErrorCode::DeviceFault:
      if (!printing) break;
      return printerMessage(
          console, {"Device fault in Printer Report Module. Check printer or printer card.",
                    "Make sure that your printer is turned on and is online"});
    case ErrorCode::OutOfPaper:
      if (!printing) break;
      return printerMessage(console, {"Out of Paper Error in Printer Report Module. Make sure "
                                      "your printer is turned on and has paper."});
    // The one branch without a message: the menu simply comes back.
    case ErrorCode::BadFileNumber: return Resume::MenuStart;
    // runMainMenu compares the result with MenuOptions alone, so for it NextStep has the same
    // effect as MenuStart.
    case ErrorCode::FileNotFound: showMissingFileMessage(console); return Resume::NextStep;
    case ErrorCode::DeviceIo:
      if (!printing) break;
      return printerMessage(
          console, {"Device I/O Error in Printer Report Module. Check printer or printer card."});
    case ErrorCode::BadFileName:
    case ErrorCode::TooManyFiles: return diskMessage(console, "BAD FILE NAME", Resume::MenuStart);
    case ErrorCode::DeviceUnavailable:
      if (!printing) break;
      return printerMessage(console, {"Device Unavailable Error in Printer Report Module. "});
    case ErrorCode::DiskNotReady:
      return diskMessage(console, "DISK NOT READY: INSERT DISK AND CLOSE DRIVE DOOR",
                         Resume::MenuStart);
    default: break;
  }
  // The typed reply is bright too: the colour returns after it.
  console.setColor(color::kWhite);
  console.line("ERROR", static_cast<float>(error.code()), "AT LINE",
               static_cast<float>(error.location()));
  // The reply is dropped; the question only holds the message until ENTER. If the keyboard closes
  // here, InputEnded leaves the handler and is caught in runChargen.
  console.inputText("HIT ENTER TO RESUME");
  console.setColor(color::kNormal);
  console.pause(kPauseAfterMessage);
  return Resume::MenuStart;
}

}  // namespace chargen
