#include "exports/sheet_export.h"

#include "exports/sheet_pdf.h"

namespace chargen {

namespace {

std::string pdfFor(std::span<const Character> characters, const Tables& tables,
                   const SheetRequest& request) {
  return sheetPdf(characters, tables, request.paper, request.creationDate);
}

}  // namespace

Answer exportSheet(const SheetRequest& request) { return writeSheet(request, pdfFor); }

Answer exportRecordSheets(std::string_view records, const SheetRequest& request) {
  return writeRecordSheets(records, request, pdfFor);
}

}  // namespace chargen
