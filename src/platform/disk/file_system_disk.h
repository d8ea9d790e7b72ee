// The disk through the platform's file calls. A save writes a new file
// beside the old one and renames it into place, so that no failure (nor a
// kill, nor a loss of power) can leave a character file half written; the
// new file keeps the old one's permission bits, and one the user has made
// read-only is not replaced.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/disk/file_calls.h"
#include "platform/disk/temporary_file.h"
#include "ports/disk.h"

namespace chargen {

class FileSystemDisk : public Disk {
 public:
  // Relative names are taken in the directory given, the current one when
  // it is empty; a failure carries the number of its step from `steps`.
  FileSystemDisk(std::filesystem::path directory, const DiskSteps& steps,
                 FileCalls& calls = systemFileCalls())
      : directory_(std::move(directory)), steps_(steps), calls_(calls) {}

  // Only a plain file opens: a name that is a pipe or a device is missing.
  std::unique_ptr<DiskFile> openFile(const std::string& name) override;
  FileIdentity replaceFile(const std::string& name, std::string_view bytes) override;
  std::vector<std::string> listNames(const std::string& directory) override;
  using Disk::placeUnderFreeName;
  std::string placeUnderFreeName(const NextName& next, std::string_view bytes,
                                 const MayReplace& mayReplace) override;

 private:
  // What stands at a name, for placeUnderFreeName.
  enum class AtName { Nothing, Replaceable, Other };

  std::filesystem::path resolve(const std::string& name) const;
  void writeAll(int fd, std::string_view bytes);
  // The file's identity, taken before it is closed.
  FileIdentity writeWhole(TemporaryFile& temporary, std::string_view bytes);
  void keepOwnerAndMode(int fd, const struct stat& old);
  void flushDirectoryOf(const std::filesystem::path& path);
  AtName lookAt(const std::filesystem::path& path, const MayReplace& mayReplace);
  // False when another program took the name meanwhile.
  bool claim(const std::filesystem::path& path, std::string_view bytes);

  std::filesystem::path directory_;
  DiskSteps steps_;
  FileCalls& calls_;
  unsigned long temporaries_ = 0;
  // The folders whose left temporaries a claim has removed: once for all
  // the names claimed there, so that N claims list a folder once.
  std::set<std::string> sweptFolders_;
};

}  // namespace chargen
