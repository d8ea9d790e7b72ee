// A character file's sheet written out, so that a character can be shared
// or printed with any other tool: as text (the printer report's bytes,
// with LF line ends in place of CR LF), Markdown, JSON or PDF, to standard
// output or into a file with the characters' safe save. The game writes
// the text formats itself; only the export program, which loads the
// drawing libraries, can make a PDF.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "answers/answer.h"
#include "data/character.h"
#include "data/tables.h"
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

// A document that could not be made; what() says why.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the PDF of one character for the request; throws DocumentError.
using PdfWriter = std::string (*)(const Character& character, const Tables& tables,
                                  const SheetRequest& request);

// Reads the file as the game reads it and writes its sheet; a PDF through
// `pdf`, which the game itself never has. A file to write gets all of it
// or nothing, keeps an old file's mode, and is not replaced when
// write-protected. A failure is one line and kExitFailure.
Answer writeSheet(const SheetRequest& request, PdfWriter pdf = nullptr);

// The document in one of the text formats: text, Markdown or JSON.
std::string textDocument(SheetFormat format, const Character& character, const Tables& tables);

}  // namespace chargen
