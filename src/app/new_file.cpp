/*
 * Picks numbered file names for new characters and has the disk write under them. The constructor
 * indexes the folder's names in capitals, save walks a stem's numbers through offered, and the
 * disk calls back for another name until one can be claimed. Both maps carry over between saves.
 */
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
    Taken& taken = taken_[inCapitals(name)];
    if (taken.files++ == 0) taken.spelling = std::move(name);
  }
}

std::optional<std::string> NewFiles::offered(const std::string& name,
                                             std::string_view besideExtension,
                                             bool replacing) const {
  // This comes before the replacing case, so a taken sheet name rules the number out even when the
  // character file itself might be replaced.
  if (!besideExtension.empty() &&
      taken_.contains(inCapitals(besideFileName(name, besideExtension)))) {
    return std::nullopt;
  }
  const auto it = taken_.find(inCapitals(name));
  if (it == taken_.end()) return name;
  // Two files differing only in case leave no single one to replace, so the number is passed over.
  if (replacing && it->second.files == 1) return it->second.spelling;
  return std::nullopt;
}

std::string NewFiles::save(std::string_view stem, std::string_view bytes,
                           std::string_view besideExtension, const Disk::MayReplace& mayReplace) {
  // A stem seen before keeps its count; the reference lets the lambda advance it in the map.
  int& number = nextNumber_.try_emplace(inCapitals(stem), 1).first->second;
  // The numbers offered are passed over for good: each was taken, by a
  // file listed, an earlier save or another program meanwhile.
  const Disk::NextName next = [&]() -> std::optional<std::string> {
    while (number <= kLastFileNumber) {
      std::optional<std::string> name =
          offered(numberedFileName(stem, number++), besideExtension, mayReplace != nullptr);
      if (name) return name;
    }
    return std::nullopt;
  };
  std::string taken = disk_.placeUnderFreeName(next, bytes, mayReplace);
  taken_.try_emplace(inCapitals(taken), Taken{1, taken});  // a file replaced was one already
  return taken;
}

std::string besideFileName(std::string_view fileName, std::string_view extension) {
  // "a.b.chr" with ".pdf" gives "a.b.pdf"; without a dot the whole name is kept.
  return std::string(fileName.substr(0, fileName.rfind('.'))) + std::string(extension);
}

}  // namespace chargen
