// The command line as parsed, and what the answers of a sheet and of a
// party take from it alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "answers/export_protocol.h"
#include "answers/sheet_answer.h"
#include "formats/sheet_formats.h"
#include "rules/ability_rolls.h"
#include "rules/table_rules.h"

namespace chargen {

struct CommandLine {
  enum class Action { Play, Help, Version, Sheet, Party, UsageError };
  Action action = Action::Play;
  std::string directory;                // where character files are kept; empty: the current one
  std::vector<std::string> sheetFiles;  // Sheet: the character files to write out
  int partySize = 0;                    // Party: how many characters, 1 to 100
  bool kit = false;                     // Party: each buys its class's starting kit
  bool sheetsBeside = false;            // Party: each sheet beside its file in the -d folder
  TableRules tableRules;                // Party: the alignments, races, classes it may have
  RollMethod method = RollMethod::BestOfThree;  // Play, Party: how the scores are rolled
  SheetFormat sheetFormat = SheetFormat::Text;
  std::string outputFile;  // Sheet, Party: where it goes; empty: standard output
  std::string paper;       // Sheet, Party as a PDF: a4 or letter; empty: the system's
  int silverPerGold = 10;  // Sheet, Party as an ARS actor: the world's coin rates
  // Play, Party: the seed of every roll, for a run that can be replayed;
  // without one the system's random source gives it.
  std::optional<std::uint32_t> seed;
  bool recovery = true;  // keep an unsaved character at the end (app/recovery.h)
  bool plain = false;    // Play: the line mode on a terminal too
  // Play: the full-screen game drawn for screen readers, its pauses longer.
  bool screenReader = false;
  std::string problem;  // UsageError: the line that names what is wrong
};

// The request for the command line's sheets, without the files to read;
// a text format's in the set that `outputEncoding` gives.
SheetRequest sheetRequest(const CommandLine& command, OutputEncoding outputEncoding = nullptr);
// The refusal of a PDF for standard output when that is a terminal.
std::optional<Answer> refusedPdf(const CommandLine& command, bool outputIsTerminal);
// The export program's call for the command line's PDF, without the
// characters it is to read.
ExportCall pdfExportCall(const CommandLine& command);

}  // namespace chargen
