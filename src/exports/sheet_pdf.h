// The character as a PDF: the printer's page as the printer puts it on
// paper, 80 columns of a monospace font across the page between margins,
// then the gold and the goods, on A4 or Letter.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "answers/sheet_answer.h"
#include "data/character.h"
#include "data/tables.h"
#include "sheet/sheet_formats.h"

namespace chargen {

// The drawing library could not make the document; what() says why.
class PdfError : public DocumentError {
 public:
  using DocumentError::DocumentError;
};

// The lines the pages show, without line ends: the report, an empty line,
// the savings line, an empty line, the goods in columns under a heading.
std::vector<std::string> pdfSheetLines(const Character& character, const Tables& tables);

// The document's bytes. A creation date ("YYYY-MM-DDThh:mm:ssZ") makes
// the same character give the same bytes; without one it is the time now.
std::string sheetPdf(const Character& character, const Tables& tables, const PaperSize& paper,
                     const std::optional<std::string>& creationDate);

}  // namespace chargen
