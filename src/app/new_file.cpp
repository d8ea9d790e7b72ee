#include "app/new_file.h"

#include <optional>

#include "console/reply_reader.h"
#include "files/file_names.h"
#include "ports/disk.h"

namespace chargen {

namespace {

std::string inCapitals(std::string_view name) {
  std::string capitals(name);
  for (char& c : capitals) c = upperLetter(c);
  return capitals;
}

}  // namespace

NewFiles::NewFiles(Disk& disk) : disk_(disk) {
  for (std::string& name : disk_.listNames("")) {
    ++taken_[inCapitals(name)];
    listed_.insert(std::move(name));
  }
}

bool NewFiles::mayTake(const std::string& name, std::string_view besideExtension,
                       bool replacing) const {
  if (!besideExtension.empty() &&
      taken_.contains(inCapitals(besideFileName(name, besideExtension)))) {
    return false;
  }
  const auto it = taken_.find(inCapitals(name));
  if (it == taken_.end()) return true;
  // The one file of that spelling: the disk looks at what it holds.
  return replacing && it->second == 1 && listed_.contains(name);
}

std::string NewFiles::save(std::string_view stem, std::string_view bytes,
                           std::string_view besideExtension, const Disk::MayReplace& mayReplace) {
  int& number = nextNumber_.try_emplace(inCapitals(stem), 1).first->second;
  // The numbers offered are passed over for good: each was taken, by a
  // file listed, an earlier save or another program meanwhile.
  const Disk::NextName next = [&]() -> std::optional<std::string> {
    while (number <= kLastFileNumber) {
      std::string name = numberedFileName(stem, number++);
      if (mayTake(name, besideExtension, mayReplace != nullptr)) return name;
    }
    return std::nullopt;
  };
  std::string taken = disk_.placeUnderFreeName(next, bytes, mayReplace);
  taken_.try_emplace(inCapitals(taken), 1);  // a file replaced was one already
  return taken;
}

std::string besideFileName(std::string_view fileName, std::string_view extension) {
  return std::string(fileName.substr(0, fileName.rfind('.'))) + std::string(extension);
}

}  // namespace chargen
