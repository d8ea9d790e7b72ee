// The sheet as the export program writes it: every format, the PDF
// through the drawing library.
#pragma once

#include "answers/answer.h"
#include "answers/sheet_answer.h"

namespace chargen {

Answer exportSheet(const SheetRequest& request);
Answer exportRecordSheets(std::string_view records, const SheetRequest& request);

}  // namespace chargen
