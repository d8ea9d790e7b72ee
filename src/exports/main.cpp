// chargen-export: turns one character into a JSON, Markdown or PDF sheet.
// chargen runs it for --sheet with another format than text, so that the
// game itself never loads the drawing and JSON code. It reads the
// character's record (the character file's bytes) on standard input and
// writes the document on standard output; it opens no file by name.
//
//   chargen-export --format json|markdown|pdf [--paper a4|letter]
#include <getopt.h>
#include <paper.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "console/error.h"
#include "data/tables.h"
#include "exports/paper_size.h"
#include "exports/sheet_json.h"
#include "exports/sheet_markdown.h"
#include "exports/sheet_pdf.h"
#include "files/character_record.h"

namespace {

using namespace chargen;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

int fail(int status, const std::string& what) {
  std::fprintf(stderr, "chargen: %s\n", what.c_str());
  return status;
}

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

std::optional<std::string> readRecord() {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) return bytes;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > kMaxRecordBytes) {
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string format;
  std::optional<PaperSize> paper;
  static const option kOptions[] = {{"format", required_argument, nullptr, 'f'},
                                    {"paper", required_argument, nullptr, 'p'},
                                    {nullptr, 0, nullptr, 0}};
  opterr = 0;
  for (int option; (option = getopt_long(argc, argv, "", kOptions, nullptr)) != -1;) {
    if (option == 'f') {
      format = optarg;
    } else if (option == 'p' && (paper = paperSizeNamed(optarg))) {
      continue;
    } else {
      return fail(kExitUsage, "chargen-export: wrong option; chargen runs this program itself");
    }
  }
  if (optind != argc || (format != "json" && format != "markdown" && format != "pdf")) {
    return fail(kExitUsage, "chargen-export: wrong option; chargen runs this program itself");
  }

  const std::optional<std::string> record = readRecord();
  if (!record) return fail(kExitFailure, "the character record could not be read");
  Tables tables;
  loadTables(tables);
  Character character;
  resetOwned(character, tables.catalog);
  try {
    readCharacterRecord(*record, character, tables.catalog);
  } catch (const ProgramError&) {
    return fail(kExitFailure, "not a character file");
  }

  std::string document;
  if (format == "json") {
    document = sheetJson(character, tables);
  } else if (format == "markdown") {
    document = sheetMarkdown(character, tables);
  } else {
    try {
      document = sheetPdf(character, tables, paper ? *paper : systemPaper(), fixedCreationDate());
    } catch (const PdfError& error) {
      return fail(kExitFailure, std::string("the PDF could not be made: ") + error.what());
    }
  }
  if (std::fwrite(document.data(), 1, document.size(), stdout) != document.size() ||
      std::fflush(stdout) != 0) {
    return fail(kExitFailure, std::string("standard output: ") + std::strerror(errno));
  }
  return 0;
}
