// What a save replaces, and whether the user lets it be replaced.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <vector>

#include "platform/disk/file_calls.h"

namespace chargen {

// Who saves: the effective user and the groups it is in.
struct Saver {
  uid_t user;
  std::vector<gid_t> groups;
  static Saver running();
};

// Where a save puts its file. A symbolic link stays a link: the save
// replaces, or creates, the file at the end of its chain.
struct SaveTarget {
  std::filesystem::path path;  // the file replaced or created; its last part is no link
  bool exists = false;         // a plain file is there, and is replaced
  struct stat old {};          // that file, when it exists
  int error = 0;               // the errno that refuses the save, or 0
  bool notAFile = false;       // refused: a directory, a pipe, a device or a socket is there
};

// Follows the name as the system does for any program (its permissions and
// its protection of links in shared folders apply) to a plain file or to
// nothing yet; anything else is refused and left as it is.
SaveTarget findSaveTarget(FileCalls& calls, const std::filesystem::path& name, const Saver& saver);

// Whether the system keeps the saver from following the link in the
// folder: in a sticky folder that everyone may write, only the link's owner
// and the folder's owner follow a link there (while the system's protection
// of such links is on).
bool isLinkForbidden(const struct stat& folder, const struct stat& link, const Saver& saver);

// Whether the file's permission bits deny the saver writing: the owner's
// bit for its owner, the group's for its group, the others' for the rest.
// The super-user, whom the system lets write anything, is held back only
// by a file no one may write. The bits decide, not a trial of access, so
// that a file made read-only stays so whoever saves.
bool isWriteProtected(const struct stat& file, const Saver& saver);

}  // namespace chargen
