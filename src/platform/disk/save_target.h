// What a save replaces, and whether the user lets it be replaced.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <vector>

#include "platform/disk/file_calls.h"

namespace chargen {

// The file a save of `path` replaces: the path itself, or the end of its
// chain of symbolic links, so that the link stays a link. Empty, with errno
// ELOOP, when the chain does not end.
std::filesystem::path followLinks(FileCalls& calls, std::filesystem::path path);

// Who saves: the effective user and the groups it is in.
struct Saver {
  uid_t user;
  std::vector<gid_t> groups;
  static Saver running();
};

// Whether the file's permission bits deny the saver writing: the owner's
// bit for its owner, the group's for its group, the others' for the rest.
// The super-user, whom the system lets write anything, is held back only
// by a file no one may write. The bits decide, not a trial of access, so
// that a file made read-only stays so whoever saves.
bool isWriteProtected(const struct stat& file, const Saver& saver);

}  // namespace chargen
