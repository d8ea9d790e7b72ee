/*
 * Passes writeSheet and writeRecordSheets the same function for making a PDF, so both entry points
 * share one drawing path.
 */
#include "exports/sheet_export.h"

#include "exports/sheet_pdf.h"

namespace chargen {

namespace {

std::string pdfFor(std::span<const Character> characters, const Tables& tables,
                   const SheetRequest& request) {
  // Stays empty without a party, and sheetPdf then puts no opening page before the first
  // character's.
  std::vector<std::string> roster;
  if (request.party) roster = rosterLines(characters, tables, *request.party);
  return sheetPdf(characters, tables, request.paper, request.creationDate, kMonospaceFontFile,
                  roster);
}

}  // namespace

Answer exportSheet(const SheetRequest& request) { return writeSheet(request, pdfFor); }

Answer exportRecordSheets(std::string_view records, const SheetRequest& request) {
  return writeRecordSheets(records, request, pdfFor);
}

}  // namespace chargen
