#include "platform/system/export_program.h"

#include <limits.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace chargen {

namespace {

constexpr char kExportProgram[] = "chargen-export";

}  // namespace

std::string exportProgramPath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : "";
  folder.erase(folder.find_last_of('/') + 1);  // the whole name when there is no folder
  std::string beside = folder + kExportProgram;
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + CHARGEN_EXPORT_FROM_BINDIR + "/" + kExportProgram;
}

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
  const bool placed = lseek(fd, 0, SEEK_SET) == 0 && dup2(fd, STDIN_FILENO) == STDIN_FILENO;
  const int cause = placed ? 0 : errno;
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
