// A save's new file while it is written: created exclusively beside the
// file it replaces, under a hidden name that tells which file that is, and
// removed again unless it is put in place.
//
// A save that is killed (or the machine losing power) leaves its temporary
// behind, and the next save of the same name removes it. That removal must
// never take the temporary of a save still running in another program, so
// each save holds an exclusive lock on its temporary from just after
// creating it until it has been renamed into place. The system drops a lock
// with its program however that ends, so a temporary that nobody holds
// locked is one whose save is over, and only such a one is removed. The
// other ways were worse: a lock file would stay beside every character
// file, and a process number in the name cannot tell a dead program from a
// reused number or from one in another namespace or on another machine
// sharing the disk. A remover that comes between the creation and the lock
// is seen by the save (its file is gone, or still locked by the remover),
// and the save starts again under a new name. On a file system without
// locks nothing is removed, as nothing can be told.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/disk/file_calls.h"

namespace chargen {

// ".TARGET.tmpPROCESS-SERIAL", for the file named TARGET.
std::string temporaryName(std::string_view target, long process, unsigned long serial);
// Whether a name is of that form for the file named `target`.
bool isTemporaryOf(std::string_view name, std::string_view target);

class TemporaryFile {
 public:
  // Creates and locks a temporary beside `target` with the mode given (the
  // umask applies). On failure fd() is -1 and errno tells why. `serial`
  // counts the names a program has used.
  TemporaryFile(FileCalls& calls, const std::filesystem::path& target, mode_t mode,
                unsigned long& serial);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the descriptor written through; the lock stays to the end, so
  // that no remover takes the file before it is in place.
  int close();
  // The file is in place: it is not removed, only unlocked.
  void keep() { path_.clear(); }

 private:
  FileCalls& calls_;
  int fd_ = -1;
  int lockFd_ = -1;
  std::string path_;
};

// Removes the temporaries beside `target` that saves of it left behind.
// Best effort: what cannot be looked at or removed stays.
void removeLeftTemporaries(FileCalls& calls, const std::filesystem::path& target);
// The same for every file of the directory: one listing for any number
// of names saved there.
void removeLeftTemporariesIn(FileCalls& calls, const std::filesystem::path& directory);
// Whether a name is a save's temporary, of whatever file.
bool isTemporary(std::string_view name);

// The directory a path's file is in ("." for a bare name).
std::filesystem::path directoryOf(const std::filesystem::path& path);

}  // namespace chargen
