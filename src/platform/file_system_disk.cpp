#include "platform/file_system_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "files/file_locations.h"
#include "platform/platform_errors.h"
#include "files/text_file_items.h"
#include "console/error.h"

namespace chargen {

namespace {

namespace loc = file_location;

[[noreturn]] void fail(FileUse use, int location, int platformError = errno) {
  throw ProgramError(errorCodeFor(platformError, use), location, platformError);
}

// Closes and removes a temporary file that did not make it into place;
// the failure that got us here is the one reported.
class Temporary {
 public:
  Temporary(FileCalls& calls, int fd, std::string path)
      : calls_(calls), fd_(fd), path_(std::move(path)) {}
  ~Temporary() {
    if (fd_ >= 0) calls_.close(fd_);
    if (!path_.empty()) calls_.unlink(path_);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  int close() { return calls_.close(std::exchange(fd_, -1)); }
  void keep() { path_.clear(); }

 private:
  FileCalls& calls_;
  int fd_;
  std::string path_;
};

std::filesystem::path parentOf(const std::filesystem::path& path) {
  std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::filesystem::path FileSystemDisk::resolve(const std::string& name) const {
  const std::filesystem::path path(name);
  if (directory_.empty() || path.is_absolute()) return path;
  return directory_ / path;
}

std::string FileSystemDisk::readFile(const std::string& name) {
  if (name.find('\0') != std::string::npos) fail(FileUse::Read, loc::kOpenForReading, EINVAL);
  // Non-blocking, so that a name that is a pipe cannot hang the program;
  // anything but a plain file is no character file.
  const int fd = calls_.open(resolve(name), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) fail(FileUse::Read, loc::kOpenForReading);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    calls_.close(fd);
    fail(FileUse::Read, loc::kOpenForReading, ENOENT);
  }
  std::string bytes;
  char buffer[4096];
  while (bytes.size() < kMaxFileBytes && bytes.find(kEndOfData) == std::string::npos) {
    const ssize_t got = calls_.read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      calls_.close(fd);
      fail(FileUse::Read, loc::kReadBytes, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  calls_.close(fd);  // everything is read: a failing close loses nothing
  return bytes;
}

// The new file, created exclusively beside the target so that it can be
// renamed over it; a hidden name that no listing of character files shows.
int FileSystemDisk::createBeside(const std::filesystem::path& target, std::string& temporary) {
  const std::filesystem::path directory = parentOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = (directory / ("." + target.filename().string() + ".tmp" +
                              std::to_string(::getpid()) + "-" + std::to_string(temporaries_++)))
                    .string();
    const int fd = calls_.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void FileSystemDisk::writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = calls_.write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      fail(FileUse::Save, loc::kWriteBytes);
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void FileSystemDisk::replaceFile(const std::string& name, std::string_view bytes) {
  // A NUL would end the name early at the system call: another file.
  if (name.find('\0') != std::string::npos) fail(FileUse::Save, loc::kCreateFile, EINVAL);
  const std::filesystem::path target = resolve(name);
  if (target.filename().empty()) fail(FileUse::Save, loc::kCreateFile, EISDIR);
  std::string temporaryPath;
  const int fd = createBeside(target, temporaryPath);
  if (fd < 0) fail(FileUse::Save, loc::kCreateFile);
  Temporary temporary(calls_, fd, temporaryPath);

  writeAll(temporary.fd(), bytes);
  if (calls_.fsync(temporary.fd()) != 0) fail(FileUse::Save, loc::kFlushFile);
  if (temporary.close() != 0) fail(FileUse::Save, loc::kCloseFile);
  if (calls_.rename(temporary.path(), target.string()) != 0) fail(FileUse::Save, loc::kReplaceFile);
  temporary.keep();

  // Makes the rename itself lasting. The new file is in place and whole
  // already, so a directory that cannot be flushed is no failed save.
  const int directoryFd = calls_.open(parentOf(target), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (directoryFd >= 0) {
    calls_.fsync(directoryFd);
    calls_.close(directoryFd);
  }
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
  if (error) fail(FileUse::List, loc::kListDirectory, error.value());
  return names;
}

}  // namespace chargen
