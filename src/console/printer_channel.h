// The printer as an output statement target: the same layout as the
// screen, its own 80-column counter, CR LF line ends, no colours.
#pragma once

#include <string>

#include "console/output.h"
#include "ports/printer_port.h"

namespace chargen {

class PrinterChannel : public Output {
 public:
  explicit PrinterChannel(PrinterPort& port) : port_(port) {}

  // The location number that a failure of the next bytes reports.
  void setLocation(int location) { location_ = location; }
  // Each report starts on a fresh line, also when the one before was
  // abandoned in the middle of a line.
  void startReport() { column_ = 0; }
  PrinterPort& port() { return port_; }

 protected:
  void emit(char32_t ch) override;
  void emitLineEnd() override;

 private:
  PrinterPort& port_;
  int location_ = 0;
};

}  // namespace chargen
