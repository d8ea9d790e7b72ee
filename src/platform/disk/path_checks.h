// Checks of paths named on the command line, before anything else uses
// them.
#pragma once

#include <filesystem>

namespace chargen {

// 0 when the directory can hold the character files (it exists, is a
// directory and can be entered); otherwise the errno that says why not.
int directoryUseError(const std::filesystem::path& directory);

// Whether anything at all stands at the path; a dangling symbolic link
// counts as nothing.
bool somethingAt(const std::filesystem::path& path);

}  // namespace chargen
