// A character file's sheet written out, so that a character can be shared
// or printed with any other tool: as text (the printer report's bytes,
// with LF line ends in place of CR LF), Markdown, JSON or PDF, to standard
// output or into a file with the characters' safe save.
#pragma once

#include <optional>
#include <string>

#include "sheet/sheet_formats.h"

namespace chargen {

struct SheetRequest {
  std::string directory;  // a relative file is taken here; empty: the current one
  std::string file;       // the character file
  SheetFormat format = SheetFormat::Text;
  PaperSize paper = kA4;  // for a PDF
  // For a PDF: its creation date ("YYYY-MM-DDThh:mm:ssZ"); nothing: now.
  std::optional<std::string> creationDate;
  // Where the sheet goes; empty: standard output. A relative name is taken
  // in the current directory.
  std::string outputFile;
};

struct SheetResult {
  int status = 0;  // 0, or 1 when the file gave no sheet or took none
  std::string standardOutput;
  std::string standardError;  // one line that names the file and the cause
};

// Reads the file as the game reads it and writes its sheet. A file to
// write gets all of it or nothing, keeps an old file's mode, and is not
// replaced when write-protected.
SheetResult writeSheet(const SheetRequest& request);

}  // namespace chargen
