// chargen-export: writes character sheets as text, Markdown, JSON or PDF.
// chargen runs it for a PDF once it has checked the command line, so that
// the game itself never loads the drawing code; its arguments are the
// game's, in one of the two forms of answers/export_protocol.h.
#include <fcntl.h>
#include <paper.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include "platform/system/locale_setup.h"
#include "platform/system/standard_descriptors.h"

namespace {

using namespace chargen;

// The paper file the paper library would read, held open when it is a
// plain file: opened without blocking, so that a pipe or a device there
// cannot hang the export, and handed to the library as that very file.
// -1 when there is none to read.
int openPaperFile() {
  const char* file = systempapersizefile();
  if (file == nullptr) return -1;
  const int fd = open(file, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  // The library opens the name itself: it gets the file looked at here
  // (where /proc is missing, the name, looked at a moment before).
  const std::string held = "/proc/self/fd/" + std::to_string(fd);
  if (access(held.c_str(), R_OK) == 0) setenv("PAPERCONF", held.c_str(), 1);
  return fd;
}

// The system's paper: PAPERSIZE or the paper file, as every program that
// asks the paper library finds it; A4 where neither names one, where the
// file is no plain file, or where they name a size other than A4 and
// Letter.
PaperSize systemPaper() {
  PaperSize size = kA4;
  paperinit();
  const char* variable = std::getenv("PAPERSIZE");
  const bool named = variable != nullptr && variable[0] != '\0';
  const int file = named ? -1 : openPaperFile();
  if (named || file >= 0) {
    if (char* name = systempapername()) {
      if (const std::optional<PaperSize> known = paperSizeNamed(name)) size = *known;
      std::free(name);
    }
  }
  if (file >= 0) close(file);
  paperdone();
  return size;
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
  if (request.format == SheetFormat::Pdf) {
    const CreationDate date = fixedCreationDate();
    if (date.wrong) {
      return deliverAnswer(failedAnswer(kExitFailure, wrongCreationDateLine()), stdout, stderr,
                           setUpLocale);
    }
    request.creationDate = date.date;
    request.paper = call->paper ? *call->paper : systemPaper();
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
