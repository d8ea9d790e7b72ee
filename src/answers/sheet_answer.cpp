#include "answers/sheet_answer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "console/error.h"
#include "files/character_record.h"
#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/path_checks.h"
#include "sheet/report_text.h"
#include "sheet/sheet_json.h"
#include "sheet/sheet_markdown.h"

namespace chargen {

namespace {

Answer failure(const std::string& line) { return Answer{kExitFailure, "", line + "\n", {}}; }

// The disk reports anything but a plain file as missing; a directory or a
// device that is there is no character file rather than a missing one.
std::string readProblem(const ProgramError& error, const std::filesystem::path& path) {
  const int cause = error.systemError();
  if (cause == ENOENT && somethingAt(path)) return "not a character file";
  if (cause == ENOENT) return std::strerror(ENOENT);
  if (cause == 0) return "cannot be read";
  return std::string("cannot be read: ") + std::strerror(cause);
}

}  // namespace

std::string textDocument(SheetFormat format, const Character& character, const Tables& tables) {
  switch (format) {
    case SheetFormat::Markdown: return sheetMarkdown(character, tables);
    case SheetFormat::Json: return sheetJson(character, tables);
    case SheetFormat::Text:
    case SheetFormat::Pdf: break;
  }
  return reportText(character, tables.names);
}

Answer writeSheet(const SheetRequest& request, PdfWriter pdf) {
  const std::string named = "chargen: " + request.file + ": ";
  FileSystemDisk disk(request.directory, file_location::kDiskSteps);
  std::string bytes;
  try {
    bytes = disk.readFile(request.file);
  } catch (const ProgramError& error) {
    return failure(named +
                   readProblem(error, std::filesystem::path(request.directory) / request.file));
  }

  Character character;
  resetOwned(character, kTables.catalog);
  try {
    readCharacterRecord(bytes, character, kTables.catalog);
  } catch (const ProgramError&) {
    // What the game itself refuses to read (it ends before its record does).
    return failure(named + "not a character file");
  }

  std::string sheet;
  if (request.format != SheetFormat::Pdf) {
    sheet = textDocument(request.format, character, kTables);
  } else if (pdf == nullptr) {
    return failure("chargen: a PDF is made by the export program alone");
  } else {
    try {
      sheet = pdf(character, kTables, request);
    } catch (const DocumentError& error) {
      return failure(std::string("chargen: the PDF could not be made: ") + error.what());
    }
  }
  if (request.outputFile.empty()) return Answer{0, std::move(sheet), "", {}};

  try {
    FileSystemDisk("", file_location::kDiskSteps).replaceFile(request.outputFile, sheet);
  } catch (const ProgramError& error) {
    const std::string output = "chargen: " + request.outputFile + ": cannot be written";
    if (error.systemError() == 0) return failure(output);
    return failure(output + ": " + std::strerror(error.systemError()));
  }
  return Answer{};
}

}  // namespace chargen
