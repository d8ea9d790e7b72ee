// How the game hands sheets to the export program, written once for both
// sides: the game builds the program's arguments and what it hands over on
// standard input, and the export program parses them back. The arguments
// come in one of two forms (the game writes the options in this order,
// the export program takes them in any, each once):
//
//   --format FORMAT [--paper SIZE] [--directory DIR] [--output FILE]
//       -- CHARACTER-FILE...
//   --format FORMAT [--paper SIZE] [--output FILE] [--beside FILE]...
//       [--roster SEED/METHOD/KITS] --records
//
// With --records the characters are the records on standard input, one
// after another, each ended by its byte 26 (characterRecords): a party
// that is in no file. Each --beside names the file of one character's own
// sheet, in their order; --roster is the party's record, which opens its
// sheet (KITS is "kits" or "no-kits"). The game puts them there from a memory file as it
// runs the program (runExportProgram).
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "answers/sheet_answer.h"
#include "formats/sheet_formats.h"

namespace chargen {

struct ExportCall {
  SheetFormat format = SheetFormat::Pdf;
  std::optional<PaperSize> paper;  // nothing: the system's, which the export program asks
  std::string directory;           // where the files are found; empty: the current one
  std::string outputFile;          // empty: standard output
  std::vector<std::string> files;  // the character files, in the sheet's order
  bool records = false;            // the characters are on standard input instead
  // With records: each character's own sheet file, in their order.
  std::vector<std::string> besideFiles;
  // With records: how the party was made, for the roster of its sheet.
  std::optional<PartyRecord> party;
};

// The arguments after the program's name.
std::vector<std::string> exportArguments(const ExportCall& call);

// The game's answer that runs the export program for the call, handing it
// `records` on standard input (the call's records, or nothing).
Answer exportAnswer(const ExportCall& call, std::string records = {});

// The call the arguments make; nothing when they are not of either form.
std::optional<ExportCall> parseExportArguments(const std::vector<std::string>& arguments);

// What the call asks of the sheet's writer; the paper and the creation
// date are the export program's to add.
SheetRequest exportSheetRequest(const ExportCall& call);

// All that was handed over on standard input.
std::string readHandedRecords(std::FILE* in);

}  // namespace chargen
