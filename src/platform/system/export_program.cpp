/*
 * Locates a companion executable from the kernel's link to the running one, then hands the whole
 * process over to it.
 */
#include "platform/system/export_program.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>

namespace chargen {

namespace {

constexpr char kExportProgram[] = "chargen-export";

}  // namespace

std::string exportProgramPath() {
  char self[PATH_MAX];
  // readlink writes no terminating zero; the returned length alone bounds the path.
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string folder = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : "";
  folder.erase(folder.find_last_of('/') + 1);  // the whole name when there is no folder
  const std::string beside = folder + kExportProgram;
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return folder + CHARGEN_EXPORT_FROM_BINDIR + "/" + kExportProgram;
}

int runExportProgram(const std::string& path, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // execv finds the end of the list by this null; it leaves the strings unmodified, hence the
  // const_casts.
  argv.push_back(nullptr);
  execv(path.c_str(), argv.data());
  return errno;
}

}  // namespace chargen
