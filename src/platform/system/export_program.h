// The export program, which writes the sheet formats that need more than
// the game does (JSON, Markdown, PDF). It is found from this program's own
// file, never through PATH or the environment, and given the character on
// its standard input; what it writes on its standard output comes back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

// Beside the running program (the build tree), or else in the installed
// program folder relative to it, so that a moved installation still finds
// its own.
// Cold, as the sheet export's code is (app/sheet_export.h).
[[gnu::cold]] std::filesystem::path exportProgramPath();

struct ProgramRun {
  int startError = 0;  // the errno when it could not be started or read
  int status = 0;      // its exit status, when it ended by itself
  int signal = 0;      // the signal that ended it, otherwise 0
  std::string output;  // all it wrote on its standard output

  bool succeeded() const { return startError == 0 && signal == 0 && status == 0; }
};

// Runs the program with the arguments and the input on its standard input;
// its standard error is this program's.
[[gnu::cold]] ProgramRun runWithInput(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments,
                                      std::string_view input);

}  // namespace chargen
