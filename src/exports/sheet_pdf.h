// Characters as a PDF: for each, from a page of its own, the printer's
// page as the printer puts it on paper, 80 columns of a monospace font
// across the page between margins, then the gold and the goods, on A4 or
// Letter.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "answers/sheet_answer.h"
#include "data/character.h"
#include "data/tables.h"
#include "exports/monospace_font.h"
#include "formats/sheet_formats.h"

namespace chargen {

// The drawing library could not make the document; what() says why.
class PdfError : public DocumentError {
 public:
  using DocumentError::DocumentError;
};

// The lines the pages show, without line ends: the report, an empty line,
// the savings line, an empty line, the goods in columns under a heading.
std::vector<std::string> pdfSheetLines(const Character& character, const Tables& tables);

// The character's lines cut into pages of at most `linesPerPage` lines.
// Every page after the first begins with a heading: the name and "page N
// of M" on one line, an empty line, and the goods table's column heads
// when the table goes on there.
std::vector<std::vector<std::string>> pdfSheetPages(const Character& character,
                                                    const Tables& tables, int linesPerPage);

// The document's bytes. A creation date ("YYYY-MM-DDThh:mm:ssZ") makes
// the same characters give the same bytes; without one it is the time now.
// The font is the monospace one of `fontFile`, or the font configuration's
// where that cannot be opened.
// Opening lines (a party's roster) come on pages of their own before the
// characters'.
std::string sheetPdf(std::span<const Character> characters, const Tables& tables,
                     const PaperSize& paper, const std::optional<std::string>& creationDate,
                     const std::string& fontFile = kMonospaceFontFile,
                     const std::vector<std::string>& openingLines = {});

}  // namespace chargen
