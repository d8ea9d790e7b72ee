// The printer port of the system's print service: a report goes as one
// plain-text job to the default destination. The print service's own
// client settings choose the server and the destination; the program
// configures nothing. A whole report, from reaching the service to the
// job's last state, ends within one limit, and a stop signal ends it at
// once; the exchanges run in child processes that the port can end, and
// the print service's library is loaded there, never in the program.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "ports/printer_port.h"

namespace chargen {

// The report is kept in memory and sent as a whole at endJob: the print
// service prints a job only once it is complete anyway, and so an
// abandoned report never leaves half a job in the queue.
class CupsPrinterPort : public PrinterPort {
 public:
  // Finds the default destination and checks that it can print.
  void beginJob(int location) override;
  void write(std::string_view bytes, int location) override;
  // Sends the job, then watches it until it is printed or the destination
  // reports a problem. A job that fails is cancelled.
  void endJob(int location) override;
  // Drops the report (no job is in the queue before endJob).
  void abandonJob() noexcept override;

  // Why the print service's library could not be loaded, in the loader's
  // words (as the print's child process reported it); empty when it was,
  // or when nothing was printed.
  const std::string& libraryFailure() const { return libraryFailure_; }

 private:
  // When the report under way must have ended; empty when there is none.
  std::optional<std::chrono::steady_clock::time_point> limit_;
  std::string report_;
  std::string libraryFailure_;
};

}  // namespace chargen
