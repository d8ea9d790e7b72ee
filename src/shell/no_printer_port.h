// A printer port for a system without a print service: every report
// fails as an unavailable device.
#pragma once

#include "shell/error.h"
#include "shell/printer_port.h"

namespace chargen {

class NoPrinterPort : public PrinterPort {
 public:
  void beginJob(int location) override { throw ProgramError(ErrorCode::DeviceUnavailable, location); }
  void write(std::string_view, int location) override {
    throw ProgramError(ErrorCode::DeviceUnavailable, location);
  }
  void endJob(int location) override { throw ProgramError(ErrorCode::DeviceUnavailable, location); }
  void abandonJob() noexcept override {}
};

}  // namespace chargen
