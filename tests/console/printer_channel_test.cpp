/*
 * Sends lines through a PrinterChannel into a recording port and compares the finished report byte
 * by byte. The port is closed with endJob before its report is read. The last test makes the port
 * fail instead and looks at the error that comes out of the channel.
 */
#include "console/printer_channel.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace chargen::testing {
namespace {

TEST(PrinterChannel, UsesTheScreenLayoutWithCarriageReturnLineFeeds) {
  RecordingPrinterPort port;
  PrinterChannel printer(port);
  port.beginJob(400);
  // The text is 14 characters long and so fills its zone exactly; zone still moves on a whole
  // zone, which gives the 14 blanks expected below.
  printer.line("HIT PROBILITY ", zone, 2.0f);
  printer.line();
  printer.line("CLIMBING WALLS", zone, -10.0f, "%", zone, "OPENING LOCKS   ", 5.0f, "%");
  port.endJob(400);
  ASSERT_EQ(port.reports.size(), 1u);
  EXPECT_EQ(port.reports[0],
            "HIT PROBILITY " + std::string(14, ' ') +
                " 2 \r\n"
                "\r\n"
                "CLIMBING WALLS              -10 %         OPENING LOCKS    5 %\r\n");
}

TEST(PrinterChannel, EndsALineAsSoonAsEightyCharactersStandOnIt) {
  RecordingPrinterPort port;
  PrinterChannel printer(port);
  printer.line(std::string(80, 'p'));
  printer.line(std::string(81, 'q'));
  port.endJob(400);
  // The 80th character ends the line by itself, so the end that line() adds leaves an empty one.
  // The 81st q starts a new line.
  EXPECT_EQ(port.reports.at(0),
            std::string(80, 'p') + "\r\n\r\n" + std::string(80, 'q') + "\r\nq\r\n");
  EXPECT_EQ(printer.column(), 0);
}

TEST(PrinterChannel, ControlCharactersInTheTextGoAsPictures) {
  // A form feed or an escape sequence in a name would drive the printer;
  // each goes as one visible character, and the line still ends at 80.
  RecordingPrinterPort port;
  PrinterChannel printer(port);
  // Six characters of label and four more before the n's make 10, so 70 n's fill the line and the
  // 71st wraps. The literal is split because E would otherwise be read as part of the hex escape.
  printer.line(
      "NAME: \x1b"
      "E\f\x07" +
      std::string(71, 'n'));
  port.endJob(400);
  EXPECT_EQ(port.reports.at(0),
            "NAME: \u241B"
            "E\u240C\u2407" +
                std::string(70, 'n') + "\r\nn\r\n");
}

TEST(PrinterChannel, AFailingPortStopsTheOutput) {
  RecordingPrinterPort port;
  port.failWith = ErrorCode::OutOfPaper;
  port.failAtWrite = 3;
  PrinterChannel printer(port);
  // The error must carry this location, as line() itself is given none.
  printer.setLocation(412);
  try {
    printer.line("ABCDEF");
    FAIL() << "no failure";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.code(), ErrorCode::OutOfPaper);
    EXPECT_EQ(error.location(), 412);
  }
}

}  // namespace
}  // namespace chargen::testing
