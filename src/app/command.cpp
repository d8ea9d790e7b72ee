/*
 * Carries the parsed options into the structures that the sheet writer and the export program
 * take; the caller still adds the folder and the character files.
 */
#include "app/command.h"

namespace chargen {

SheetRequest sheetRequest(const CommandLine& command, OutputEncoding outputEncoding) {
  SheetRequest request;
  request.format = command.sheetFormat;
  request.outputFile = command.outputFile;
  request.silverPerGold = command.silverPerGold;
  request.output = outputEncoding;
  return request;
}

std::optional<Answer> refusedPdf(const CommandLine& command, bool outputIsTerminal) {
  // A PDF into a pipe or a redirected file passes: the three tests must all fail for a refusal.
  if (command.sheetFormat != SheetFormat::Pdf || !command.outputFile.empty() || !outputIsTerminal) {
    return std::nullopt;
  }
  return failedAnswer(kExitFailure, "chargen: a PDF is not written to a terminal; use -o FILE");
}

ExportCall pdfExportCall(const CommandLine& command) {
  ExportCall call;
  call.format = SheetFormat::Pdf;
  call.paper = paperSizeNamed(command.paper);
  call.outputFile = command.outputFile;
  return call;
}

}  // namespace chargen
