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

// Whether both paths reach one file (the same device and inode), through
// any links, hard or symbolic.
bool sameFile(const std::filesystem::path& one, const std::filesystem::path& other);

// Whether the path reaches a pipe, a device or a socket: something that is
// neither a plain file nor a directory. Looked at, never opened.
bool isSpecialFile(const std::filesystem::path& path);

}  // namespace chargen
