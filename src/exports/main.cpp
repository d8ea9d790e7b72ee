// chargen-export: writes character sheets as text, Markdown, JSON or PDF.
// chargen runs it for a PDF once it has checked the command line, so that
// the game itself never loads the drawing code; its arguments are the
// game's, in one of the two forms of answers/export_protocol.h.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "answers/creation_date.h"
#include "answers/export_protocol.h"
#include "console/visible_char.h"
#include "exports/sheet_export.h"
#include "exports/system_paper.h"
#include "platform/disk/paper_file.h"
#include "platform/system/locale_setup.h"
#include "platform/system/standard_descriptors.h"

namespace {

using namespace chargen;

// The system's paper: PAPERSIZE, else the paper file's first name (the
// file PAPERCONF names, else /etc/papersize), else A4.
SystemPaper systemPaper() {
  const char* variable = std::getenv("PAPERSIZE");
  if (variable != nullptr && variable[0] != '\0') return systemPaperFrom(variable, "", {});
  const char* named = std::getenv("PAPERCONF");
  const std::string file = named != nullptr && named[0] != '\0' ? named : "/etc/papersize";
  return systemPaperFrom(nullptr, file, paperFileHead(file.c_str()));
}

}  // namespace

int main(int argc, char* argv[]) {
  holdStandardDescriptors();
  const std::optional<ExportCall> call =
      parseExportArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!call) {
    return deliverAnswer(
        failedAnswer(kExitUsage,
                     "chargen-export: wrong arguments; chargen --sheet runs this program"),
        stdout, stderr, setUpLocale);
  }
  SheetRequest request = exportSheetRequest(*call);
  request.output = setUpLocale;
  if (request.format == SheetFormat::Pdf) {
    const CreationDate date = fixedCreationDate();
    if (date.wrong) {
      return deliverAnswer(failedAnswer(kExitFailure, wrongCreationDateLine()), stdout, stderr,
                           setUpLocale);
    }
    request.creationDate = date.date;
    if (call->paper) {
      request.paper = *call->paper;
    } else {
      const SystemPaper system = systemPaper();
      request.paper = system.size;
      if (!system.warning.empty()) {
        std::fputs(visibleLine(system.warning, setUpLocale()).c_str(), stderr);
      }
    }
  }

  request.tell = [](const std::string& line) {
    std::fputs(visibleLine(line, setUpLocale()).c_str(), stderr);
  };
  if (call->records) {
    return deliverAnswer(exportRecordSheets(readHandedRecords(stdin), request), stdout, stderr,
                         setUpLocale);
  }
  return deliverAnswer(exportSheet(request), stdout, stderr, setUpLocale);
}
