// The command line, as Unix programs take it: options parsed with
// getopt_long, and the answers that need no game (the usage, the version,
// sheets, a party, a usage error), each with its exit status.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "answers/sheet_answer.h"
#include "formats/sheet_formats.h"

namespace chargen {

struct CommandLine {
  enum class Action { Play, Help, Version, Sheet, Party, UsageError };
  Action action = Action::Play;
  std::string directory;                // where character files are kept; empty: the current one
  std::vector<std::string> sheetFiles;  // Sheet: the character files to write out
  int partySize = 0;                    // Party: how many characters, 1 to 100
  bool kit = false;                     // Party: each buys its class's starting kit
  SheetFormat sheetFormat = SheetFormat::Text;
  std::string outputFile;  // Sheet, Party: where it goes; empty: standard output
  std::string paper;       // Sheet, Party as a PDF: a4 or letter; empty: the system's
  // Play, Party: the seed of every roll, for a run that can be replayed;
  // without one the system's random source gives it.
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
// A party's lines for standard error (its seed, each file it saved) go to
// `tell` as they happen. A sheet in a text format is written in the set
// `outputEncoding` sets the locale up for (none: UTF-8).
using Tell = std::function<void(const std::string& line)>;
using OutputEncoding = TextEncoding (*)();
std::optional<Answer> answerCommandLine(const CommandLine& command, bool outputIsTerminal = false,
                                        const Tell& tell = {},
                                        OutputEncoding outputEncoding = nullptr);

// What the parsing and the answers share with the party's answer.
Answer failedAnswer(int status, const std::string& line);
// The request for the command line's sheets, without the files to read;
// a text format's in the set that `outputEncoding` gives.
SheetRequest sheetRequest(const CommandLine& command, OutputEncoding outputEncoding);
// The refusal of a PDF for standard output when that is a terminal.
std::optional<Answer> refusedPdf(const CommandLine& command, bool outputIsTerminal);
// The export program's arguments for a PDF, up to the characters it is to
// read; the directory where it finds their files, if any.
std::vector<std::string> pdfExportArguments(const CommandLine& command,
                                            const std::string& directory);

}  // namespace chargen
