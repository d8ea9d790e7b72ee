// The one way a device or file failure travels: an exception carrying the
// code and the place, caught by the main menu and handed to errorHandler.
#pragma once

#include <exception>

namespace chargen {

enum class ErrorCode : int {
  Overflow = 6,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  BadFileNumber = 52,
  FileNotFound = 53,
  DeviceIo = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  WriteProtected = 70,
  DiskNotReady = 71,
  FileAccessError = 75,  // a file failure that no other code names
  PathNotFound = 76,
};

// Location numbers name the failing step. Each subsystem that can fail
// owns a hundred: the printer report 400s (sheet/printer_report.h), the
// trading post 500s, the character files 600s (files/file_locations.h).
class ProgramError : public std::exception {
 public:
  ProgramError(ErrorCode code, int location, int systemError = 0)
      : code_(code), location_(location), systemError_(systemError) {}
  ErrorCode code() const { return code_; }
  int location() const { return location_; }
  // The errno that caused the failure, or 0 where the system gave none.
  int systemError() const { return systemError_; }
  const char* what() const noexcept override { return "chargen device or file failure"; }

 private:
  ErrorCode code_;
  int location_;
  int systemError_;
};

// Thrown when the keyboard has no more input (a pipe at its end, a closed
// terminal, a signal): the program ends instead of waiting for ever.
struct InputEnded {};

}  // namespace chargen
