// A character file's sheet as plain text on standard output, so that a
// character can be shared or printed with any other tool: the printer
// report's bytes, with LF line ends in place of CR LF.
#pragma once

#include <string>

namespace chargen {

struct SheetExport {
  bool ok = false;
  std::string text;     // the sheet, when ok
  std::string problem;  // otherwise: the file and why it gave no sheet
};

// Reads the file (a relative name is taken in the directory, the current
// one when it is empty) and writes its character's report.
SheetExport exportSheet(const std::string& directory, const std::string& fileName);

}  // namespace chargen
