#include "app/new_file.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "console/disk.h"
#include "console/error.h"
#include "files/file_names.h"

namespace chargen {

namespace {

constexpr int kNewFileLocation = 191;  // the party's saves, among the shell's hundred

}  // namespace

std::string saveUnderNewName(Disk& disk, std::string_view cutName, std::string_view bytes) {
  // The disk offers no claim of a name yet: a file made by another program
  // between this listing and the save would be replaced.
  const std::vector<std::string> existing = disk.listNames("");
  for (int number = 1; number <= kLastFileNumber; ++number) {
    std::string name = numberedFileName(cutName, number);
    const bool taken = std::ranges::any_of(
        existing, [&](const std::string& other) { return namesMatchIgnoringCase(other, name); });
    if (taken) continue;
    disk.replaceFile(name, bytes);
    return name;
  }
  throw ProgramError(ErrorCode::TooManyFiles, kNewFileLocation, EEXIST);
}

}  // namespace chargen
