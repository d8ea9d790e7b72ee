// What a program writes and how it ends when it answers a command line
// rather than playing: the game's usage, version and sheets, and the
// export program's PDF sheets, given out the same way.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ports/text_encoding.h"

namespace chargen {

inline constexpr int kExitFailure = 1;  // a file named on the command line gave nothing
inline constexpr int kExitUsage = 2;    // the command line itself is wrong

struct Answer {
  int status = 0;
  std::string standardOutput;
  std::string standardError;  // one line that names what went wrong
  // Not empty: the export program is to write the sheet, with these
  // arguments; it then writes and ends as the answer would.
  std::vector<std::string> exportArguments;
  // With them: what the export program reads on its standard input (the
  // records of characters that are in no file), or nothing.
  std::string exportInput;
};

// Where a program's lines on the way go (a party's seed, each file it
// saved), as they happen: standard error.
using Tell = std::function<void(const std::string& line)>;

// Writes the answer out, its message as a visible line; returns the exit
// status, a failure when the standard output could not take it all.
// `outputEncoding` sets up the locale and gives the character set the
// terminal is written in; it is asked only when there is a message, so
// that the usage or a PDF written whole costs no locale.
using OutputEncoding = TextEncoding (*)();
int deliverAnswer(const Answer& answer, std::FILE* out, std::FILE* err,
                  OutputEncoding outputEncoding);

// The one way a command line's answer fails: its status and one line on
// standard error, nothing on standard output.
Answer failedAnswer(int status, const std::string& line);

}  // namespace chargen
