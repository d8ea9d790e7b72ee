/*
 * Looks paths up with stat, which follows symbolic links, so the answers concern what a link leads
 * to.
 */
#include "platform/disk/path_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace chargen {

int directoryUseError(const std::filesystem::path& directory) {
  struct stat info {};
  if (::stat(directory.c_str(), &info) != 0) return errno;
  if (!S_ISDIR(info.st_mode)) return ENOTDIR;
  // access judges by the real user id, not the effective one.
  if (::access(directory.c_str(), X_OK) != 0) return errno;
  return 0;
}

bool somethingAt(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace chargen
