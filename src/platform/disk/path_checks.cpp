/*
 * Asks the system whether a folder can be entered, written to or created, and whether a file can
 * be created, answering 0 or the errno that says why not. The stricter checks run the weaker ones
 * first and pass their cause on. Only makeDirectory changes the disk; the other answers hold just
 * for the moment of the call.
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
  if (::access(directory.c_str(), X_OK) != 0) return errno;
  return 0;
}

int directoryWriteError(const std::filesystem::path& directory) {
  if (const int cause = directoryUseError(directory); cause != 0) return cause;
  return ::access(directory.c_str(), W_OK | X_OK) != 0 ? errno : 0;
}

namespace {

// The folder a path is in: "." for a name without one.
std::filesystem::path folderOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

int directoryCreationError(const std::filesystem::path& directory) {
  struct stat info {};
  // Not following links, so a dangling link gives EEXIST here, as mkdir would.
  if (::lstat(directory.c_str(), &info) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  // "new/" names the folder "new" in ".".
  const std::filesystem::path name = directory.has_filename() ? directory : directory.parent_path();
  // Only the last folder may be missing: "a/b" without "a" gives ENOENT.
  return directoryWriteError(folderOf(name));
}

int makeDirectory(const std::filesystem::path& directory) {
  return ::mkdir(directory.c_str(), 0777) != 0 ? errno : 0;
}

int fileCreationError(const std::filesystem::path& file) {
  if (const int cause = directoryWriteError(folderOf(file)); cause != 0) return cause;
  struct stat info {};
  // An existing plain file passes, even a read-only one.
  if (::stat(file.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return EISDIR;
  return 0;
}

// Follows links, so a dangling one counts as nothing.
bool somethingAt(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool sameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
  struct stat first {};
  struct stat second {};
  // Inode numbers are unique only within one device.
  return ::stat(one.c_str(), &first) == 0 && ::stat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool isSpecialFile(const std::filesystem::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

}  // namespace chargen
