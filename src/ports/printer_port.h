// Where the printer channel's bytes go: the print service, or a recorder
// or a failing port in tests. Every failure is thrown as a ProgramError.
#pragma once

#include <string_view>

namespace chargen {

class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  // Starts one report; checks that the printer can take it.
  virtual void beginJob(int location) = 0;
  // Sends bytes of the report; a failure names the location given.
  virtual void write(std::string_view bytes, int location) = 0;
  // Ends the report and hands it over.
  virtual void endJob(int location) = 0;
  // Drops a report that failed part-way. Never throws.
  virtual void abandonJob() noexcept = 0;
};

}  // namespace chargen
