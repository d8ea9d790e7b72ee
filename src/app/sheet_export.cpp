#include "app/sheet_export.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <vector>

#include "console/error.h"
#include "data/tables.h"
#include "files/character_record.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/path_checks.h"
#include "platform/system/export_program.h"
#include "sheet/report_text.h"

namespace chargen {

namespace {

[[gnu::cold]] std::string lowered(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower;
}

[[gnu::cold]] const char* formatName(SheetFormat format) {
  switch (format) {
    case SheetFormat::Markdown: return "markdown";
    case SheetFormat::Json: return "json";
    case SheetFormat::Pdf: return "pdf";
    case SheetFormat::Text: break;
  }
  return "text";
}

// The disk reports anything but a plain file as missing; a directory or a
// device that is there is no character file rather than a missing one.
[[gnu::cold]] std::string readProblem(const ProgramError& error,
                                      const std::filesystem::path& path) {
  const int cause = error.systemError();
  if (cause == ENOENT && somethingAt(path)) return "not a character file";
  if (cause == ENOENT) return std::strerror(ENOENT);
  if (cause == 0) return "cannot be read";
  return std::string("cannot be read: ") + std::strerror(cause);
}

[[gnu::cold]] SheetExport byExportProgram(const SheetRequest& request, const Character& character,
                                          const Catalog& catalog) {
  std::vector<std::string> arguments{"--format", formatName(request.format)};
  if (!request.paper.empty())
    arguments.insert(arguments.end(), {"--paper", lowered(request.paper)});
  const std::filesystem::path program = exportProgramPath();
  // The record as the file holds it in full, also for a short file.
  const ProgramRun run = runWithInput(program, arguments, characterFileBytes(character, catalog));
  SheetExport result;
  if (run.startError != 0) {
    result.problem = "chargen: the export program " + program.string() +
                     " cannot be run: " + std::strerror(run.startError);
  } else if (run.signal != 0) {
    result.problem = "chargen: the export program " + program.string() + " was ended by signal " +
                     std::to_string(run.signal) + " (" + strsignal(run.signal) + ")";
  } else if (run.status == 0) {
    result.ok = true;
    result.bytes = run.output;
  }
  return result;
}

}  // namespace

std::optional<SheetFormat> sheetFormatNamed(std::string_view name) {
  const std::string lower = lowered(name);
  for (const SheetFormat format :
       {SheetFormat::Text, SheetFormat::Markdown, SheetFormat::Json, SheetFormat::Pdf}) {
    if (lower == formatName(format)) return format;
  }
  return std::nullopt;
}

bool isPaperName(std::string_view name) {
  const std::string lower = lowered(name);
  return lower == "a4" || lower == "letter";
}

SheetExport exportSheet(const SheetRequest& request) {
  SheetExport result;
  const std::string named = "chargen: " + request.file + ": ";
  FileSystemDisk disk(request.directory);
  std::string bytes;
  try {
    bytes = disk.readFile(request.file);
  } catch (const ProgramError& error) {
    result.problem =
        named + readProblem(error, std::filesystem::path(request.directory) / request.file);
    return result;
  }

  Tables tables;
  loadTables(tables);
  Character character;
  resetOwned(character, tables.catalog);
  try {
    readCharacterRecord(bytes, character, tables.catalog);
  } catch (const ProgramError&) {
    // What the game itself refuses to read (it ends before its record does).
    result.problem = named + "not a character file";
    return result;
  }

  if (request.format != SheetFormat::Text) {
    return byExportProgram(request, character, tables.catalog);
  }
  result.ok = true;
  result.bytes = reportText(character, tables.names);
  return result;
}

std::optional<std::string> saveSheet(const std::string& file, std::string_view bytes) {
  FileSystemDisk disk;
  try {
    disk.replaceFile(file, bytes);
  } catch (const ProgramError& error) {
    const std::string named = "chargen: " + file + ": ";
    if (error.systemError() == 0) return named + "cannot be written";
    return named + "cannot be written: " + std::strerror(error.systemError());
  }
  return std::nullopt;
}

}  // namespace chargen
