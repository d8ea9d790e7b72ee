// The export program, which writes the PDF sheet that --sheet asks for, so
// that the game itself never loads the drawing libraries. It is found from
// this program's own file, never through PATH, the environment or the
// current folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

// Beside the running program (the build tree), or else in the installed
// program folder relative to it, so that a moved installation still finds
// its own; always an absolute path. Nothing when the system cannot tell
// where this program is (no /proc).
std::optional<std::string> exportProgramPath();
// That path when a program that may be run stands there: what a party
// checks before it makes anything.
std::optional<std::string> runnableExportProgram();
bool exportProgramRunnable();  // whether there is one

// Replaces this program with the export program, given the arguments
// after its name and, when `input` is not empty, those bytes as its
// standard input (held in memory, never in a file); returns the errno only
// when it could not be started.
int runExportProgram(const std::string& path, const std::vector<std::string>& arguments,
                     std::string_view input = {});

}  // namespace chargen
