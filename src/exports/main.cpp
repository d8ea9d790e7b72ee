// chargen-export: writes one character file's sheet as text, Markdown,
// JSON or PDF. chargen runs it for --sheet once it has checked the command
// line, so that the game itself never loads the drawing and JSON code;
// its arguments are chargen's, in this one form:
//
//   chargen-export --format FORMAT [--paper SIZE] [--directory DIR]
//                  [--output FILE] -- CHARACTER-FILE
#include <getopt.h>
#include <paper.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "answers/answer.h"
#include "exports/sheet_export.h"
#include "platform/system/locale_setup.h"

namespace {

using namespace chargen;

// The system's paper: PAPERSIZE or the paper file, as every program that
// asks the paper library finds it; A4 where neither names one, or where
// they name a size other than A4 and Letter.
PaperSize systemPaper() {
  PaperSize size = kA4;
  paperinit();
  const char* variable = std::getenv("PAPERSIZE");
  const char* file = systempapersizefile();
  const bool configured =
      (variable != nullptr && variable[0] != '\0') || (file != nullptr && access(file, R_OK) == 0);
  if (configured) {
    if (char* name = systempapername()) {
      if (const std::optional<PaperSize> named = paperSizeNamed(name)) size = *named;
      std::free(name);
    }
  }
  paperdone();
  return size;
}

// SOURCE_DATE_EPOCH, where set, is the creation date of a reproducible
// document.
std::optional<std::string> fixedCreationDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || epoch[0] == '\0') return std::nullopt;
  char* end = nullptr;
  const long long seconds = std::strtoll(epoch, &end, 10);
  if (*end != '\0' || seconds < 0) return std::nullopt;
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&time, &utc) == nullptr) return std::nullopt;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return std::string(text);
}

int wrongArguments() {
  std::fprintf(stderr, "chargen-export: wrong arguments; chargen --sheet runs this program\n");
  return kExitUsage;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool utf8 = setUpLocale();
  SheetRequest request;
  std::optional<SheetFormat> format;
  std::optional<PaperSize> paper;
  static const option kOptions[] = {{"format", required_argument, nullptr, 'f'},
                                    {"paper", required_argument, nullptr, 'p'},
                                    {"directory", required_argument, nullptr, 'd'},
                                    {"output", required_argument, nullptr, 'o'},
                                    {nullptr, 0, nullptr, 0}};
  opterr = 0;
  for (int option; (option = getopt_long(argc, argv, "", kOptions, nullptr)) != -1;) {
    switch (option) {
      case 'f': format = sheetFormatNamed(optarg); break;
      case 'p':
        paper = paperSizeNamed(optarg);
        if (!paper) return wrongArguments();
        break;
      case 'd': request.directory = optarg; break;
      case 'o': request.outputFile = optarg; break;
      default: return wrongArguments();
    }
  }
  if (!format || optind + 1 != argc) return wrongArguments();
  request.file = argv[optind];
  request.format = *format;
  if (request.format == SheetFormat::Pdf) {
    request.paper = paper ? *paper : systemPaper();
    request.creationDate = fixedCreationDate();
  }

  return deliverAnswer(exportSheet(request), stdout, stderr, utf8);
}
