#include "answers/sheet_answer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "console/encoded_text.h"
#include "files/character_files.h"
#include "files/character_record.h"
#include "files/file_data.h"
#include "files/file_locations.h"
#include "files/file_names.h"
#include "files/text_file_items.h"
#include "formats/foundry_ars.h"
#include "formats/foundry_ose.h"
#include "formats/json_text.h"
#include "formats/report_text.h"
#include "formats/sheet_json.h"
#include "formats/sheet_markdown.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/path_checks.h"
#include "ports/error.h"

namespace chargen {

namespace {

// The files a name matches when case is ignored, more than one of them.
struct AmbiguousName {
  std::vector<std::string> fileNames;
};

std::string ambiguityProblem(const AmbiguousName& ambiguous) {
  std::string line = "matches more than one file when case is ignored (";
  for (const std::string& name : ambiguous.fileNames) {
    if (line.back() != '(') line += ", ";
    line += name;
  }
  return line + "); give the file's whole name";
}

// The disk reports anything but a plain file as missing; a directory or a
// device that is there is no character file rather than a missing one.
std::string readProblem(const ProgramError& error, const std::filesystem::path& path) {
  const int cause = error.systemError();
  if (cause == ENOENT && somethingAt(path)) return "not a character file";
  if (cause == ENOENT) return std::strerror(ENOENT);
  if (cause == 0) return "cannot be read";
  return std::string("cannot be read: ") + std::strerror(cause);
}

// The file as given, else the character file menu 2 would read for the
// name typed there; the failure reported is the one of the name as given.
// The blanks a typed reply drops at its ends go from the name too, as
// menu 2 never sees them. A name two files match in case alone names
// neither, and is thrown as such.
NamedBytes readNamedFile(Disk& disk, const std::string& file) {
  try {
    return readCharacterFileAt(disk, file);
  } catch (const ProgramError& error) {
    if (error.code() != ErrorCode::FileNotFound || !staysInFolder(file)) throw;
    const std::size_t first = file.find_first_not_of(" \t");
    const std::size_t last = file.find_last_not_of(" \t");
    const std::string typed =
        first == std::string::npos ? "" : file.substr(first, last - first + 1);
    const std::string fileName = normaliseFileName(typed).fileName;
    if (!hasNamePart(fileName)) throw;
    try {
      return readNamedCharacterFile(disk, fileName);
    } catch (const ProgramError&) {
      std::vector<std::string> matches;
      try {
        matches = namesMatchingIgnoringCase(disk, fileName);
      } catch (const ProgramError&) {
        throw error;
      }
      if (matches.size() > 1) throw AmbiguousName{std::move(matches)};
      throw error;
    }
  }
}

// Text characters are parted by a line holding a form feed, so that a
// printer puts each on a page of its own; Markdown ones by a rule.
std::string joined(std::span<const Character> characters, const Tables& tables,
                   std::string (*one)(const Character&, const Tables&), std::string_view between) {
  std::string document;
  for (const Character& character : characters) {
    if (!document.empty()) document += between;
    document += one(character, tables);
  }
  return document;
}

// Whether the text is ASCII below DEL, which every set writes as it is
// (DEL itself the JSON writes as an escape).
bool isPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x7F; });
}

// A text document written in the output's set: the text and Markdown in
// the set itself, JSON as jsonForOutput writes it for the set. ASCII is
// the same in every set: only a document beyond it asks for one.
std::string forOutput(std::string document, SheetFormat format, OutputEncoding output) {
  if (isPlainAscii(document)) return document;
  const TextEncoding set = output != nullptr ? output() : TextEncoding::utf8();
  if (format == SheetFormat::Text || format == SheetFormat::Markdown) {
    return encodedIn(document, set);
  }
  return jsonForOutput(document, set);
}

std::string textSheet(const Character& character, const Tables& tables) {
  return reportText(character, tables.names);
}

}  // namespace

std::string textDocument(SheetFormat format, std::span<const Character> characters,
                         const Tables& tables, int silverPerGold, OutputEncoding output) {
  std::string document;
  switch (format) {
    case SheetFormat::Markdown:
      document = joined(characters, tables, sheetMarkdown, "\n---\n\n");
      break;
    case SheetFormat::Json: document = sheetJson(characters, tables); break;
    case SheetFormat::FoundryArs:
      if (!characters.empty()) document = foundryArsActor(characters[0], tables, silverPerGold);
      break;
    case SheetFormat::FoundryOse:
      if (!characters.empty()) document = foundryOseActor(characters[0], tables);
      break;
    case SheetFormat::Text:
    case SheetFormat::Pdf:
      return forOutput(joined(characters, tables, textSheet, "\f\n"), SheetFormat::Text, output);
  }
  return forOutput(std::move(document), format, output);
}

std::string partyDocument(SheetFormat format, std::span<const Character> characters,
                          const Tables& tables, const PartyRecord& record) {
  std::string roster;
  for (const std::string& line : rosterLines(characters, tables, record)) roster += line + "\n";
  if (format == SheetFormat::Json) return sheetJson(characters, tables, &record);
  if (format == SheetFormat::Markdown) {
    return codeFenceFor(roster) + "\n" + roster + codeFenceFor(roster) + "\n\n---\n\n" +
           joined(characters, tables, sheetMarkdown, "\n---\n\n");
  }
  // The roster on a page of its own, then each sheet, its goods after it.
  std::string document = roster;
  for (const Character& character : characters) {
    document += "\f\n" + reportText(character, tables.names);
    if (!record.kit) continue;
    document += "\n";
    for (const std::string& line : goodsLines(character, tables.catalog)) document += line + "\n";
  }
  return document;
}

Answer writeSheet(const SheetRequest& request, PdfWriter pdf) {
  FileSystemDisk disk(request.directory, file_location::kDiskSteps);
  std::vector<Character> characters;
  for (const std::string& file : request.files) {
    const std::string named = "chargen: " + file + ": ";
    const std::filesystem::path given = std::filesystem::path(request.directory) / file;
    NamedBytes read;
    try {
      read = readNamedFile(disk, file);
    } catch (const ProgramError& error) {
      return failedAnswer(kExitFailure, named + readProblem(error, given));
    } catch (const AmbiguousName& ambiguous) {
      return failedAnswer(kExitFailure, named + ambiguityProblem(ambiguous));
    }
    // The sheet never takes the place of a character it is made from.
    if (!request.outputFile.empty() &&
        sameFile(std::filesystem::path(request.directory) / read.fileName, request.outputFile)) {
      return failedAnswer(kExitFailure,
                          "chargen: " + request.outputFile +
                              ": is the character file itself; the sheet would replace it");
    }
    Character& character = characters.emplace_back();
    resetOwned(character, kTables.catalog);
    try {
      readCharacterRecord(read.bytes, character, kTables.catalog);
    } catch (const ProgramError&) {
      // What the game itself refuses to read (it ends before its record does).
      return failedAnswer(kExitFailure, named + "not a character file");
    }
  }
  return writeCharacterSheets(characters, request, pdf);
}

std::string characterRecords(std::span<const Character> characters) {
  std::string records;
  for (const Character& character : characters) {
    records += characterFileBytes(character, kTables.catalog);
  }
  return records;
}

Answer writeRecordSheets(std::string_view records, const SheetRequest& request, PdfWriter pdf) {
  std::vector<Character> characters;
  std::size_t start = 0;
  while (start < records.size()) {
    const std::size_t end = std::min(records.find(kEndOfData, start), records.size());
    Character& character = characters.emplace_back();
    resetOwned(character, kTables.catalog);
    try {
      readCharacterRecord(records.substr(start, end - start), character, kTables.catalog);
    } catch (const ProgramError&) {
      return failedAnswer(kExitFailure, "chargen: record " + std::to_string(characters.size()) +
                                            " on standard input is not a character");
    }
    start = end + 1;
  }
  if (characters.empty())
    return failedAnswer(kExitFailure, "chargen: no character on standard input");
  return writeCharacterSheets(characters, request, pdf);
}

namespace {

// The document of the characters in the request's format; a failure's
// answer when it cannot be made.
std::optional<Answer> makeDocument(std::span<const Character> characters,
                                   const SheetRequest& request, PdfWriter pdf, std::string& sheet) {
  // An import takes one actor; an array of them is none.
  if (isTabletopFormat(request.format) && characters.size() != 1) {
    return failedAnswer(kExitFailure, std::string("chargen: a ") + sheetFormatName(request.format) +
                                          " file holds one character; write each to a file "
                                          "of its own");
  }
  if (request.party && !isTabletopFormat(request.format) && request.format != SheetFormat::Pdf) {
    sheet = forOutput(partyDocument(request.format, characters, kTables, *request.party),
                      request.format, request.output);
    return std::nullopt;
  }
  if (request.format != SheetFormat::Pdf) {
    sheet =
        textDocument(request.format, characters, kTables, request.silverPerGold, request.output);
    return std::nullopt;
  }
  if (pdf == nullptr)
    return failedAnswer(kExitFailure, "chargen: a PDF is made by the export program alone");
  try {
    sheet = pdf(characters, kTables, request);
  } catch (const DocumentError& error) {
    return failedAnswer(kExitFailure,
                        std::string("chargen: the PDF could not be made: ") + error.what());
  }
  return std::nullopt;
}

// Each character's sheet under its own name, which must be free: what
// stands there is never replaced, and stops the sheets that follow.
std::optional<Answer> writeEachBeside(std::span<const Character> characters,
                                      const SheetRequest& request, PdfWriter pdf) {
  if (request.besideFiles.size() != characters.size()) {
    return failedAnswer(kExitFailure, "chargen: not one sheet file for each character");
  }
  FileSystemDisk disk("", file_location::kDiskSteps);
  // A player's own sheet, with no roster.
  SheetRequest one = request;
  one.party.reset();
  for (std::size_t k = 0; k < characters.size(); ++k) {
    std::string sheet;
    if (std::optional<Answer> failed = makeDocument(characters.subspan(k, 1), one, pdf, sheet)) {
      return failed;
    }
    const std::string& file = request.besideFiles[k];
    try {
      disk.placeUnderFreeName({file}, sheet, nullptr);
    } catch (const ProgramError& error) {
      const std::string output = "chargen: " + file + ": cannot be written";
      if (error.systemError() == 0) return failedAnswer(kExitFailure, output);
      return failedAnswer(kExitFailure, output + ": " + std::strerror(error.systemError()));
    }
    if (request.tell)
      request.tell("chargen: the sheet of " + characters[k].name + " saved in " + file);
  }
  return std::nullopt;
}

}  // namespace

Answer writeCharacterSheets(std::span<const Character> characters, const SheetRequest& request,
                            PdfWriter pdf) {
  if (!request.besideFiles.empty()) {
    if (std::optional<Answer> failed = writeEachBeside(characters, request, pdf)) return *failed;
    if (request.outputFile.empty()) return Answer{};
  }
  std::string sheet;
  if (std::optional<Answer> failed = makeDocument(characters, request, pdf, sheet)) return *failed;
  if (request.outputFile.empty()) return Answer{0, std::move(sheet), "", {}, {}};

  try {
    FileSystemDisk("", file_location::kDiskSteps).replaceFile(request.outputFile, sheet);
  } catch (const ProgramError& error) {
    const std::string output = "chargen: " + request.outputFile + ": cannot be written";
    if (isSpecialFile(request.outputFile))
      return failedAnswer(kExitFailure, output + ": not a plain file");
    if (error.systemError() == 0) return failedAnswer(kExitFailure, output);
    return failedAnswer(kExitFailure, output + ": " + std::strerror(error.systemError()));
  }
  return Answer{};
}

}  // namespace chargen
