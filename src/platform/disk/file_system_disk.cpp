#include "platform/disk/file_system_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/disk/file_errors.h"
#include "platform/disk/save_target.h"
#include "platform/disk/temporary_file.h"
#include "platform/system/held_signals.h"
#include "ports/error.h"

namespace chargen {

namespace {

[[noreturn]] void fail(FileUse use, int location, int platformError = errno) {
  throw ProgramError(errorCodeFor(platformError, use), location, platformError);
}

FileIdentity identityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// A plain file open for reading, through the disk's calls.
class OpenFile : public DiskFile {
 public:
  OpenFile(FileCalls& calls, int fd, int readLocation, const struct stat& info)
      : calls_(calls), fd_(fd), readLocation_(readLocation), identity_(identityOf(info)) {}
  // Only read: a failing close loses nothing.
  ~OpenFile() override { calls_.close(fd_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::size_t readPiece(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = calls_.read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) fail(FileUse::Read, readLocation_);
    }
  }
  FileIdentity identity() const override { return identity_; }

 private:
  FileCalls& calls_;
  int fd_;
  int readLocation_;
  FileIdentity identity_;
};

}  // namespace

std::filesystem::path FileSystemDisk::resolve(const std::string& name) const {
  std::filesystem::path path(name);
  if (directory_.empty() || path.is_absolute()) return path;
  return directory_ / path;
}

std::unique_ptr<DiskFile> FileSystemDisk::openFile(const std::string& name) {
  if (name.find('\0') != std::string::npos) fail(FileUse::Read, steps_.openForReading, EINVAL);
  // Non-blocking, so that a name that is a pipe cannot hang the program;
  // anything but a plain file is no character file.
  const int fd = calls_.open(resolve(name), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) fail(FileUse::Read, steps_.openForReading);
  struct stat info {};
  if (calls_.fstat(fd, info) != 0 || !S_ISREG(info.st_mode)) {
    calls_.close(fd);
    fail(FileUse::Read, steps_.openForReading, ENOENT);
  }
  return std::make_unique<OpenFile>(calls_, fd, steps_.readBytes, info);
}

void FileSystemDisk::writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = calls_.write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(FileUse::Save, steps_.writeBytes);
    }
    // Nothing taken and no reason given: no room, rather than asking again for ever.
    if (put == 0) fail(FileUse::Save, steps_.writeBytes, ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

// The old file's owner, group and permission bits, on the new one. The
// owner and group as far as the system lets this user give them away (a
// file whose group cannot be kept is still saved); the bits always.
void FileSystemDisk::keepOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (calls_.fstat(fd, now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      calls_.fchown(fd, old.st_uid, old.st_gid) != 0) {
    calls_.fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  // After the owner: a change of owner clears the set-id bits.
  if (calls_.fchmod(fd, old.st_mode & 07777) != 0) fail(FileUse::Save, steps_.createFile);
}

FileIdentity FileSystemDisk::replaceFile(const std::string& name, std::string_view bytes) {
  // A NUL would end the name early at the system call: another file.
  if (name.find('\0') != std::string::npos) fail(FileUse::Save, steps_.createFile, EINVAL);
  // The file at the end of a symbolic link is replaced in its own
  // directory, and the link stays; only a plain file is replaced. A hard
  // link cannot be kept: the new file is another one.
  const Saver saver = Saver::running();
  const SaveTarget target = findSaveTarget(calls_, resolve(name), saver);
  if (target.notAFile) fail(FileUse::Save, steps_.replaceFile, target.error);
  if (target.error != 0) fail(FileUse::Save, steps_.createFile, target.error);
  if (target.exists && isWriteProtected(target.old, saver)) {
    fail(FileUse::Save, steps_.createFile, EACCES);
  }
  removeLeftTemporaries(calls_, target.path);

  // Only the user can read the new file until it has the old one's mode; a
  // new name gets what the umask leaves.
  const signals::Held held(signals::endingSignals());  // to the temporary's rename or removal
  TemporaryFile temporary(calls_, target.path, target.exists ? 0600 : 0666, temporaries_);
  if (temporary.fd() < 0) fail(FileUse::Save, steps_.createFile);
  if (target.exists) keepOwnerAndMode(temporary.fd(), target.old);
  const FileIdentity identity = writeWhole(temporary, bytes);
  if (calls_.rename(temporary.path(), target.path.string()) != 0) {
    fail(FileUse::Save, steps_.replaceFile);
  }
  temporary.keep();
  flushDirectoryOf(target.path);
  return identity;
}

FileIdentity FileSystemDisk::writeWhole(TemporaryFile& temporary, std::string_view bytes) {
  writeAll(temporary.fd(), bytes);
  if (calls_.fsync(temporary.fd()) != 0) fail(FileUse::Save, steps_.flushFile);
  // A rename keeps the file: the temporary's identity is the saved file's.
  struct stat info {};
  if (calls_.fstat(temporary.fd(), info) != 0) fail(FileUse::Save, steps_.flushFile);
  if (temporary.close() != 0) fail(FileUse::Save, steps_.closeFile);
  return identityOf(info);
}

// Makes a rename lasting. The new file is in place and whole already, so
// a directory that cannot be flushed is no failed save.
void FileSystemDisk::flushDirectoryOf(const std::filesystem::path& path) {
  const int directoryFd = calls_.open(directoryOf(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (directoryFd >= 0) {
    calls_.fsync(directoryFd);
    calls_.close(directoryFd);
  }
}

std::string FileSystemDisk::placeUnderFreeName(const NextName& next, std::string_view bytes,
                                               const MayReplace& mayReplace) {
  for (std::optional<std::string> offered = next(); offered; offered = next()) {
    const std::string& name = *offered;
    if (name.find('\0') != std::string::npos) fail(FileUse::Save, steps_.createFile, EINVAL);
    const std::filesystem::path path = resolve(name);
    // A name another program claims between the look and the claim is
    // looked at once more: it may hold what may be replaced.
    for (int look = 0; look < 2; ++look) {
      const AtName at = lookAt(path, mayReplace);
      if (at == AtName::Replaceable) {
        replaceFile(name, bytes);
        return name;
      }
      if (at == AtName::Other) break;
      if (claim(path, bytes)) return name;
    }
  }
  throw ProgramError(ErrorCode::TooManyFiles, steps_.createFile, EEXIST);
}

FileSystemDisk::AtName FileSystemDisk::lookAt(const std::filesystem::path& path,
                                              const MayReplace& mayReplace) {
  struct stat named {};
  if (calls_.lstat(path, named) != 0) {
    if (errno == ENOENT) return AtName::Nothing;
    fail(FileUse::Save, steps_.createFile);
  }
  if (!S_ISREG(named.st_mode) || !mayReplace || isWriteProtected(named, Saver::running())) {
    return AtName::Other;
  }
  // Not followed and not waited for: the file looked at, or nothing.
  const int fd = calls_.open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return AtName::Other;
  struct stat open {};
  if (calls_.fstat(fd, open) != 0 || open.st_dev != named.st_dev || open.st_ino != named.st_ino) {
    calls_.close(fd);
    return AtName::Other;
  }
  OpenFile file(calls_, fd, steps_.readBytes, open);
  try {
    return mayReplace(file) ? AtName::Replaceable : AtName::Other;
  } catch (const ProgramError&) {
    return AtName::Other;  // what cannot be read cannot be judged
  }
}

bool FileSystemDisk::claim(const std::filesystem::path& path, std::string_view bytes) {
  if (const std::filesystem::path folder = directoryOf(path);
      sweptFolders_.insert(folder.lexically_normal().string()).second) {
    removeLeftTemporariesIn(calls_, folder);
  }
  const signals::Held held(signals::endingSignals());  // to the temporary's rename or removal
  TemporaryFile temporary(calls_, path, 0666, temporaries_);
  if (temporary.fd() < 0) fail(FileUse::Save, steps_.createFile);
  writeWhole(temporary, bytes);
  // Whole before it has the name: no reader ever sees it half written.
  if (calls_.renameNoReplace(temporary.path(), path.string()) != 0) {
    if (errno == EEXIST) return false;
    fail(FileUse::Save, steps_.replaceFile);
  }
  temporary.keep();
  flushDirectoryOf(path);
  return true;
}

std::vector<std::string> FileSystemDisk::listNames(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(resolve(directory.empty() ? "." : directory), error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    if (it->is_directory(typeError)) continue;
    names.push_back(it->path().filename().string());
  }
  if (error) fail(FileUse::List, steps_.listDirectory, error.value());
  return names;
}

}  // namespace chargen
