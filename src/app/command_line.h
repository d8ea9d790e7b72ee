// The command line, as Unix programs take it: options parsed with
// getopt_long, and the answers that need no game (the usage, the version,
// sheets, a party, a usage error), each with its exit status.
#pragma once

#include <optional>
#include <string>

#include "answers/answer.h"
#include "app/command.h"

namespace chargen {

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
// `outputEncoding` gives.
std::optional<Answer> answerCommandLine(const CommandLine& command, bool outputIsTerminal = false,
                                        const Tell& tell = {},
                                        OutputEncoding outputEncoding = nullptr);

}  // namespace chargen
