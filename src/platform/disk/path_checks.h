// Checks of paths named on the command line, before anything else uses
// them.
#pragma once

#include <filesystem>

namespace chargen {

// 0 when the directory can hold the character files (it exists, is a
// directory and can be entered); otherwise the errno that says why not.
int directoryUseError(const std::filesystem::path& directory);

// 0 when character files can be saved into the directory: it can be
// used, and written; otherwise the errno that says why not.
int directoryWriteError(const std::filesystem::path& directory);

// 0 when the directory does not exist yet and can be made: nothing at all
// stands at its name (not even a link), and its parent can be used and
// written; otherwise the errno that says why not.
int directoryCreationError(const std::filesystem::path& directory);
// Makes the directory, mode 0777 less the umask; at a name where a
// symbolic link stands it fails rather than make the link's target. 0, or
// the errno.
int makeDirectory(const std::filesystem::path& directory);

// 0 when a file can be created or replaced at the path: its folder can be
// used and written, and what stands there, if anything, is no directory;
// otherwise the errno that says why not.
int fileCreationError(const std::filesystem::path& file);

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
