// The printer port of the system's print service: a report goes as one
// plain-text job to the default destination. The print service's own
// client settings choose the server and the destination; the program
// configures nothing. Every wait on the print service is bounded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/error.h"
#include "console/printer_port.h"

namespace chargen {

// What a destination's state and state reasons say about printing on it:
// nothing (it can print), out of paper, or a fault.
std::optional<ErrorCode> destinationProblem(int printerState,
                                            const std::vector<std::string>& reasons);

// The report is kept in memory and sent as a whole at endJob: the print
// service prints a job only once it is complete anyway, and so an
// abandoned report never leaves half a job in the queue.
class CupsPrinterPort : public PrinterPort {
 public:
  CupsPrinterPort();
  ~CupsPrinterPort() override;
  CupsPrinterPort(const CupsPrinterPort&) = delete;
  CupsPrinterPort& operator=(const CupsPrinterPort&) = delete;

  // Finds the default destination and checks that it can print.
  void beginJob(int location) override;
  void write(std::string_view bytes, int location) override;
  // Sends the job, then watches it for a bounded time until it is printed
  // or the destination reports a problem.
  void endJob(int location) override;
  // Cancels a job already handed over and drops the report.
  void abandonJob() noexcept override;

 private:
  struct Session;
  std::unique_ptr<Session> session_;
  std::string report_;
};

}  // namespace chargen
