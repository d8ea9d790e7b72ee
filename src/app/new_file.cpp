#include "app/new_file.h"

#include <algorithm>
#include <vector>

#include "files/file_names.h"
#include "ports/disk.h"

namespace chargen {

std::string besideFileName(std::string_view fileName, std::string_view extension) {
  return std::string(fileName.substr(0, fileName.rfind('.'))) + std::string(extension);
}

std::string saveUnderNewName(Disk& disk, std::string_view cutName, std::string_view bytes,
                             std::string_view besideExtension) {
  // Among the names no file's name matches in any case, the disk claims
  // the first where nothing stands, so that a file another program makes
  // meanwhile is never replaced.
  const std::vector<std::string> existing = disk.listNames("");
  std::vector<std::string> names = numberedFileNames(cutName);
  const auto taken = [&](const std::string& name) {
    return std::ranges::any_of(
        existing, [&](const std::string& other) { return namesMatchIgnoringCase(other, name); });
  };
  std::erase_if(names, [&](const std::string& name) {
    return taken(name) ||
           (!besideExtension.empty() && taken(besideFileName(name, besideExtension)));
  });
  return disk.placeUnderFreeName(names, bytes, nullptr);
}

}  // namespace chargen
