#include "sheet/printer_report.h"

#include "console/program.h"
#include "sheet/sheet_lines.h"

namespace chargen {

namespace {

// Location numbers of the report's printing steps, in its own range.
constexpr int kLocationJobStart = kPrinterReportFirstLocation;
constexpr int kLocationIdentityLines = kLocationJobStart + 10;
constexpr int kLocationHeading = kLocationJobStart + 20;
constexpr int kLocationAdjustmentLines = kLocationJobStart + 30;
constexpr int kLocationJobEnd = kLocationJobStart + 40;
static_assert(kLocationJobEnd <= kPrinterReportLastLocation);

// A report that stops part-way is dropped at the port, whatever stopped it.
class JobGuard {
 public:
  explicit JobGuard(PrinterPort& port) : port_(port) {}
  ~JobGuard() {
    if (!finished_) port_.abandonJob();
  }
  JobGuard(const JobGuard&) = delete;
  JobGuard& operator=(const JobGuard&) = delete;
  void finished() { finished_ = true; }

 private:
  PrinterPort& port_;
  bool finished_ = false;
};

// The screen asks nothing while the printer works: what is typed meanwhile
// is dropped, however the print ends, so that it cannot answer (and take
// away) the printer's message or the menu after it.
class TypeAheadDrop {
 public:
  explicit TypeAheadDrop(Console& console) : console_(console) {}
  ~TypeAheadDrop() { console_.discardTypeAhead(); }
  TypeAheadDrop(const TypeAheadDrop&) = delete;
  TypeAheadDrop& operator=(const TypeAheadDrop&) = delete;

 private:
  Console& console_;
};

}  // namespace

void printCharacterReport(Program& program) {
  // The cleared screen stays while the printer works.
  program.console.clearScreen();
  program.console.present();
  const TypeAheadDrop drop(program.console);
  writeCharacterReport(program.printer, program.character, kTables.names);
}

void writeCharacterReport(PrinterChannel& printer, const Character& character,
                          const NameTables& names) {
  PrinterPort& port = printer.port();
  JobGuard guard(port);
  port.beginJob(kLocationJobStart);
  printer.startReport();

  printer.setLocation(kLocationIdentityLines);
  writeIdentityLines(printer, character, names);
  // The first page's pause becomes one empty line on paper.
  printer.setLocation(kLocationHeading);
  printer.line();
  printer.line("ABILITY ADJUSTMENTS");
  printer.line();
  // Ends with the last block: the savings line stays off the paper.
  printer.setLocation(kLocationAdjustmentLines);
  writeAdjustmentLines(printer, character);

  port.endJob(kLocationJobEnd);
  guard.finished();
}

}  // namespace chargen
