// The system's paper for a PDF asked for without --paper: PAPERSIZE, else
// the first name in the paper file, else A4. A name that is neither A4
// nor Letter gives A4 too, with one line that says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/sheet_formats.h"

namespace chargen {

struct SystemPaper {
  PaperSize size = kA4;
  std::string warning;  // the line for standard error, or empty
};

// The paper named by PAPERSIZE's value (`variable`, null when unset) or,
// where that is unset or empty, by the paper file `file` whose first bytes
// are `head` (nothing: no plain file there).
SystemPaper systemPaperFrom(const char* variable, const std::string& file,
                            const std::optional<std::string>& head);

// The name a paper file's first bytes give: the first word of its first
// line that is neither blank nor a comment ("#"). Nothing when the line
// runs past kPaperLineBound; empty when the file names nothing.
std::optional<std::string> paperNameIn(std::string_view head);

}  // namespace chargen
