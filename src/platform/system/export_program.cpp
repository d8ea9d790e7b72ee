#include "platform/system/export_program.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace chargen {

namespace {

constexpr char kExportProgram[] = "chargen-export";

// The whole path of this program's file, however long; nothing when the
// system does not tell it.
std::optional<std::string> ownPath() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return std::nullopt;
    // A path as long as the room may have been cut: read again with more.
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::optional<std::string> exportProgramPath() {
  const std::optional<std::string> self = ownPath();
  if (!self || !self->starts_with('/')) return std::nullopt;
  const std::string folder = self->substr(0, self->find_last_of('/') + 1);
  std::string beside = folder + kExportProgram;
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + CHARGEN_EXPORT_FROM_BINDIR + "/" + kExportProgram;
}

std::optional<std::string> runnableExportProgram() {
  std::optional<std::string> path = exportProgramPath();
  if (path && access(path->c_str(), X_OK) != 0) path.reset();
  return path;
}

bool exportProgramRunnable() { return runnableExportProgram().has_value(); }

namespace {

// The bytes in an anonymous memory file put in place of standard input.
int giveAsStandardInput(std::string_view input) {
  const int fd = memfd_create("chargen-export-input", 0);
  if (fd < 0) return errno;
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n = write(fd, input.data() + written, input.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int cause = n < 0 ? errno : EIO;
      close(fd);
      return cause;
    }
    written += static_cast<std::size_t>(n);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    const int cause = errno;
    close(fd);
    return cause;
  }
  // Standard input closed at the start would leave its descriptor to the
  // memory file itself (holdStandardDescriptors prevents it): it is then
  // in place already, and must stay open.
  if (fd == STDIN_FILENO) return 0;
  const int cause = dup2(fd, STDIN_FILENO) == STDIN_FILENO ? 0 : errno;
  close(fd);
  return cause;
}

}  // namespace

int runExportProgram(const std::string& path, const std::vector<std::string>& arguments,
                     std::string_view input) {
  if (!input.empty()) {
    if (const int cause = giveAsStandardInput(input); cause != 0) return cause;
  }
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  return errno;
}

}  // namespace chargen
