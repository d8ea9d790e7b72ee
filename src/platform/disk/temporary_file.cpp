#include "platform/disk/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace chargen {

namespace {

constexpr std::string_view kMark = ".tmp";
constexpr int kAttempts = 100;

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the path still names the open file (and not nothing, or another).
bool stillNames(FileCalls& calls, int fd, const std::string& path) {
  struct stat open {};
  struct stat named {};
  return calls.fstat(fd, open) == 0 && calls.lstat(path, named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Any open serves for the lock; one for writing when the mode allows no
// reading.
int openToLook(FileCalls& calls, const std::string& path) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const int fd = calls.open(path, O_RDONLY | kFlags, 0);
  if (fd >= 0 || errno != EACCES) return fd;
  return calls.open(path, O_WRONLY | kFlags, 0);
}

}  // namespace

std::filesystem::path directoryOf(const std::filesystem::path& path) {
  std::filesystem::path parent = path.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

std::string temporaryName(std::string_view target, long process, unsigned long serial) {
  return "." + std::string(target) + std::string(kMark) + std::to_string(process) + "-" +
         std::to_string(serial);
}

bool isTemporaryOf(std::string_view name, std::string_view target) {
  if (name.size() < 1 + target.size() + kMark.size() || name[0] != '.') return false;
  name.remove_prefix(1);
  if (!name.starts_with(target)) return false;
  name.remove_prefix(target.size());
  if (!name.starts_with(kMark)) return false;
  name.remove_prefix(kMark.size());
  const std::size_t dash = name.find('-');
  return dash != std::string_view::npos && allDigits(name.substr(0, dash)) &&
         allDigits(name.substr(dash + 1));
}

TemporaryFile::TemporaryFile(FileCalls& calls, const std::filesystem::path& target, mode_t mode,
                             unsigned long& serial)
    : calls_(calls) {
  const std::filesystem::path directory = directoryOf(target);
  const std::string leaf = target.filename().string();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string path = (directory / temporaryName(leaf, ::getpid(), serial++)).string();
    const int fd = calls_.open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return;
    }
    const int lockFd = calls_.duplicate(fd);
    if (lockFd < 0) {
      const int error = errno;
      calls_.close(fd);
      calls_.unlink(path);
      errno = error;
      return;
    }
    bool lost = false;
    if (calls_.lock(lockFd) != 0) {
      // Locked by a remover looking at it: it is going, so it goes. Any
      // other failure is a file system without locks: saved unlocked.
      if (errno == EWOULDBLOCK) {
        calls_.unlink(path);
        lost = true;
      }
    } else {
      lost = !stillNames(calls_, fd, path);  // removed before the lock
    }
    if (lost) {
      calls_.close(lockFd);
      calls_.close(fd);
      continue;
    }
    fd_ = fd;
    lockFd_ = lockFd;
    path_ = path;
    return;
  }
  errno = EEXIST;
}

TemporaryFile::~TemporaryFile() {
  // Removed while still locked, so that no remover looks at it meanwhile.
  if (fd_ >= 0) calls_.close(fd_);
  if (!path_.empty()) calls_.unlink(path_);
  if (lockFd_ >= 0) calls_.close(lockFd_);
}

int TemporaryFile::close() { return calls_.close(std::exchange(fd_, -1)); }

bool isTemporary(std::string_view name) {
  const std::size_t mark = name.rfind(kMark);
  return mark != std::string_view::npos && mark > 1 &&
         isTemporaryOf(name, name.substr(1, mark - 1));
}

namespace {

// The temporaries of the directory whose names `left` takes, removed
// where no live save holds them.
template <typename Left>
void removeTemporaries(FileCalls& calls, const std::filesystem::path& directory, Left isLeft) {
  std::vector<std::string> left;
  std::error_code error;
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (isLeft(name)) left.push_back((directory / name).string());
  }
  for (const std::string& path : left) {
    const int fd = openToLook(calls, path);
    if (fd < 0) continue;
    struct stat info {};
    // Unlocked: its save is over. Still under its name once locked: no
    // other remover has taken it, and it is not in place already.
    if (calls.fstat(fd, info) == 0 && S_ISREG(info.st_mode) && calls.lock(fd) == 0 &&
        stillNames(calls, fd, path)) {
      calls.unlink(path);
    }
    calls.close(fd);
  }
}

}  // namespace

void removeLeftTemporaries(FileCalls& calls, const std::filesystem::path& target) {
  const std::string leaf = target.filename().string();
  removeTemporaries(calls, directoryOf(target),
                    [&leaf](const std::string& name) { return isTemporaryOf(name, leaf); });
}

void removeLeftTemporariesIn(FileCalls& calls, const std::filesystem::path& directory) {
  removeTemporaries(calls, directory, [](const std::string& name) { return isTemporary(name); });
}

}  // namespace chargen
