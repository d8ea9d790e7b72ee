// The command line, as Unix programs take it: options parsed with
// getopt_long, and the answers that need no game (the usage, the version,
// a sheet export, a usage error), each with its exit status.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "answers/answer.h"
#include "sheet/sheet_formats.h"

namespace chargen {

struct CommandLine {
  enum class Action { Play, Help, Version, Sheet, UsageError };
  Action action = Action::Play;
  std::string directory;  // where character files are kept; empty: the current one
  std::string sheetFile;  // Sheet: the character file to write out
  SheetFormat sheetFormat = SheetFormat::Text;
  std::string outputFile;  // Sheet: where it goes; empty: standard output
  std::string paper;       // Sheet as a PDF: a4 or letter; empty: the system's
  // Play: the seed of every roll, for a run that can be replayed; without
  // one the system's random source gives it.
  std::optional<std::uint32_t> seed;
  bool recovery = true;  // keep an unsaved character at the end (app/recovery.h)
  bool plain = false;    // Play: the line mode on a terminal too
  std::string problem;   // UsageError: the line that names what is wrong
};

// Parses the options; help and version take effect where they stand, the
// first wrong option or argument ends the parsing.
CommandLine parseCommandLine(int argc, char* argv[]);

// The answer to the command line, or nothing when the game is to start
// (its directory then exists and can be entered). A sheet in a text
// format is written here, in the answer; a PDF is the export program's to
// write, but refused at once when it would go to standard output and that
// is a terminal.
std::optional<Answer> answerCommandLine(const CommandLine& command, bool outputIsTerminal = false);

}  // namespace chargen
