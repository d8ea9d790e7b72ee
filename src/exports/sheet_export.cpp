#include "exports/sheet_export.h"

#include "exports/sheet_pdf.h"

namespace chargen {

namespace {

std::string pdfFor(const Character& character, const Tables& tables, const SheetRequest& request) {
  return sheetPdf(character, tables, request.paper, request.creationDate);
}

}  // namespace

Answer exportSheet(const SheetRequest& request) { return writeSheet(request, pdfFor); }

}  // namespace chargen
