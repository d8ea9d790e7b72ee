// chargen-export: writes character sheets as text, Markdown, JSON or PDF.
// chargen runs it for a PDF once it has checked the command line, so that
// the game itself never loads the drawing code; its arguments are
// chargen's, in one of two forms:
//
//   chargen-export --format FORMAT [--paper SIZE] [--directory DIR]
//                  [--output FILE] -- CHARACTER-FILE...
//   chargen-export --format FORMAT [--paper SIZE] [--output FILE] --records
//
// With --records the characters are the records on standard input, one
// after another, each ended by its byte 26: a party that is in no file.
#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "answers/answer.h"
#include "console/visible_char.h"
#include "exports/sheet_export.h"
#include "exports/system_paper.h"
#include "platform/disk/paper_file.h"
#include "platform/system/locale_setup.h"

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

// The latest date a creation date can hold: 9999-12-31T23:59:59Z.
constexpr long long kLastSecond = 253402300799;

// SOURCE_DATE_EPOCH, where set, is the creation date of a reproducible
// document: whole seconds since 1970, up to the last second of 9999.
// Nothing when it is not set; an error when it holds anything else.
struct CreationDate {
  std::optional<std::string> date;
  bool wrong = false;
};

CreationDate fixedCreationDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || epoch[0] == '\0') return {};
  long long seconds = 0;
  for (const char* digit = epoch; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return {std::nullopt, true};
    seconds = seconds * 10 + (*digit - '0');
    if (seconds > kLastSecond) return {std::nullopt, true};
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&time, &utc) == nullptr) return {std::nullopt, true};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return {std::string(text), false};
}

std::string readAll(std::FILE* in) {
  std::string bytes;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  return bytes;
}

int wrongArguments() {
  std::fprintf(stderr, "chargen-export: wrong arguments; chargen --sheet runs this program\n");
  return kExitUsage;
}

}  // namespace

int main(int argc, char* argv[]) {
  SheetRequest request;
  std::optional<SheetFormat> format;
  std::optional<PaperSize> paper;
  static const option kOptions[] = {
      {"format", required_argument, nullptr, 'f'},    {"paper", required_argument, nullptr, 'p'},
      {"directory", required_argument, nullptr, 'd'}, {"output", required_argument, nullptr, 'o'},
      {"records", no_argument, nullptr, 'r'},         {nullptr, 0, nullptr, 0}};
  bool records = false;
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
      case 'r': records = true; break;
      default: return wrongArguments();
    }
  }
  // The characters come as files or, from the game's party, as records.
  if (!format || (optind == argc) != records) return wrongArguments();
  request.files.assign(argv + optind, argv + argc);
  request.format = *format;
  if (request.format != SheetFormat::Pdf) request.output = setUpLocale();
  if (request.format == SheetFormat::Pdf) {
    const CreationDate date = fixedCreationDate();
    if (date.wrong) {
      const Answer refused{
          kExitFailure,
          "",
          "chargen: SOURCE_DATE_EPOCH is not a whole number of seconds from 0 to " +
              std::to_string(kLastSecond) + "\n",
          {},
          {}};
      return deliverAnswer(refused, stdout, stderr, setUpLocale);
    }
    request.creationDate = date.date;
    if (paper) {
      request.paper = *paper;
    } else {
      const SystemPaper system = systemPaper();
      request.paper = system.size;
      if (!system.warning.empty())
        std::fputs(visibleLine(system.warning, setUpLocale()).c_str(), stderr);
    }
  }

  if (records)
    return deliverAnswer(exportRecordSheets(readAll(stdin), request), stdout, stderr, setUpLocale);
  return deliverAnswer(exportSheet(request), stdout, stderr, setUpLocale);
}
