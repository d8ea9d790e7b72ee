// A directory of the user's own, for files that only the user may see.
#pragma once

#include <filesystem>

namespace chargen {

// Makes the directory and any missing directory above it, each new one
// with mode 0700 (those that exist stay as they are). 0 when the directory
// stands afterwards; otherwise the errno that says why not.
int makePrivateDirectory(const std::filesystem::path& directory);

}  // namespace chargen
