/*
 * Runs the printer's own report code against a port that only collects bytes, then changes the
 * line ends, so the text follows the printed page. Each call makes its own port and channel, and
 * nothing is kept between calls.
 */
#include "formats/report_text.h"

#include <string_view>

#include "console/printer_channel.h"
#include "ports/printer_port.h"
#include "sheet/printer_report.h"
#include "sheet/sheet_lines.h"

namespace chargen {

namespace {

// A printer that keeps the bytes of the one report it is sent.
class CollectingPrinterPort : public PrinterPort {
 public:
  void beginJob(int) override { bytes_.clear(); }
  void write(std::string_view bytes, int) override { bytes_ += bytes; }
  void endJob(int) override {}
  // Drops a broken-off job's bytes, so no half report stays behind.
  void abandonJob() noexcept override { bytes_.clear(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string withLineFeeds(const std::string& printed) {
  std::string text;
  text.reserve(printed.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    // Skips a CR only when LF follows at once: "A\r\nB" becomes "A\nB", while a lone CR stays,
    // even as the last byte.
    if (printed[i] == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') continue;
    text += printed[i];
  }
  return text;
}

}  // namespace

std::string reportText(const Character& character, const NameTables& names) {
  CollectingPrinterPort port;
  PrinterChannel printer(port);
  writeCharacterReport(printer, character, names);
  return withLineFeeds(port.bytes());
}

std::string savingsText(const Character& character) {
  CollectingPrinterPort port;
  PrinterChannel printer(port);
  writeSavingsLine(printer, character);
  return withLineFeeds(port.bytes());
}

}  // namespace chargen
