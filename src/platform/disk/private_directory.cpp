/*
 * Creates a directory path from the top down, then checks what stands at its end.
 */
#include "platform/disk/private_directory.h"

#include <sys/stat.h>

#include <cerrno>

namespace chargen {

int makePrivateDirectory(const std::filesystem::path& directory) {
  std::filesystem::path path;
  for (const std::filesystem::path& part : directory.lexically_normal()) {
    if (part.empty()) continue;  // the empty name after a trailing slash
    path /= part;
    // EEXIST also comes when a plain file has the name; the stat below catches that for the last
    // part.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return errno;
  }
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace chargen
