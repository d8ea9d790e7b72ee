// The disk as the program uses it: files read a piece at a time and
// replaced whole by name, and the file names of a directory. Failures are
// thrown as ProgramError with the code that matches the platform's failure
// and the location of the failing step, as the disk's user numbers its
// steps (DiskSteps).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

// The location number of each step a disk can fail in. The disk only
// carries them: whoever makes it numbers them (files/file_locations.h).
struct DiskSteps {
  int openForReading;  // read: opening the file
  int readBytes;       // read: taking the file's bytes
  int listDirectory;   // listing a directory
  int createFile;      // save: creating the new file
  int writeBytes;      // save: writing it
  int flushFile;       // save: flushing it to the disk
  int closeFile;       // save: closing it
  int replaceFile;     // save: putting it in the old file's place
};

// Which file a name led to, whatever its name: the same while that file
// lives. A save puts a new file in place, so a file saved again is another.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// A file as this program itself last read or wrote it: which file, and
// the bytes it held then.
struct KnownFile {
  FileIdentity identity;
  std::string bytes;
};

// A file open for reading. Its reader takes pieces until it has what it
// needs, so that the disk need know nothing of what the file holds. Closed
// when destroyed.
class DiskFile {
 public:
  virtual ~DiskFile() = default;
  // The next bytes of the file, at most `size` of them, into `buffer`; 0 at
  // its end.
  virtual std::size_t readPiece(char* buffer, std::size_t size) = 0;
  virtual FileIdentity identity() const = 0;
};

class Disk {
 public:
  virtual ~Disk() = default;
  // The file, open for reading; FileNotFound when it does not exist.
  virtual std::unique_ptr<DiskFile> openFile(const std::string& name) = 0;
  // Puts the bytes in the file's place, all of them or none: on any failure
  // an old file of that name stays exactly as it was. The new file keeps
  // the old one's permission bits; one the user made read-only is not
  // replaced (WriteProtected). The new file's identity.
  virtual FileIdentity replaceFile(const std::string& name, std::string_view bytes) = 0;
  // The names of the files (not directories) in a directory, in its own
  // order; the empty name is the current directory.
  virtual std::vector<std::string> listNames(const std::string& directory) = 0;

  // Whether a file that stands at a name may be replaced, by what it
  // holds: it is handed open for reading.
  using MayReplace = std::function<bool(DiskFile& file)>;
  // The next name to try, each once; nothing when none is left.
  using NextName = std::function<std::optional<std::string>()>;
  // Puts the bytes, all of them or none, under the first name `next` gives
  // that is free for them, and returns the name taken. A name where
  // nothing stands is claimed so that no other program can take it
  // meanwhile: two programs never get one name, nor does either replace
  // what the other put there. Given `mayReplace`, a name that holds a
  // plain file which the user may write and whose bytes it accepts is free
  // too, and the file is replaced as replaceFile replaces it. Anything
  // else at a name (a directory, a pipe, a device, a symbolic link, a
  // read-only file, a file refused) passes it over. TooManyFiles when no
  // name is free.
  virtual std::string placeUnderFreeName(const NextName& next, std::string_view bytes,
                                         const MayReplace& mayReplace) = 0;
  // The same with the names given in order.
  std::string placeUnderFreeName(const std::vector<std::string>& names, std::string_view bytes,
                                 const MayReplace& mayReplace) {
    std::size_t at = 0;
    return placeUnderFreeName(
        [&]() -> std::optional<std::string> {
          if (at == names.size()) return std::nullopt;
          return names[at++];
        },
        bytes, mayReplace);
  }
};

}  // namespace chargen
