// Saving characters under names that no file of a folder has yet, for
// the party and for the kept unsaved character: the one place where a new
// character file is placed beside others that must all stay as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ports/disk.h"

namespace chargen {

// The folder is listed once, when made, and the names taken since are
// kept: each save then costs the same, however many came before it.
class NewFiles {
 public:
  explicit NewFiles(Disk& disk);

  // Writes the bytes with the safe save under the first free name of the
  // stem's sequence (numberedFileName from 1 on), and returns the name
  // taken. A name is free when no file's name matches it in any case,
  // since reading would take that file, and it is claimed so that no other
  // program takes it meanwhile (Disk::placeUnderFreeName). Given
  // `mayReplace`, a name that one file has in any case is offered too,
  // under that file's spelling, and that file is replaced when
  // `mayReplace` accepts it. With a beside
  // extension (".pdf"), a name is free only when no file has its base name
  // with that extension either, so that the sheet written beside the
  // character file takes no one's place. ProgramError when every name is
  // taken or the save fails.
  std::string save(std::string_view stem, std::string_view bytes,
                   std::string_view besideExtension = {},
                   const Disk::MayReplace& mayReplace = nullptr);

 private:
  // The name to offer the disk for a numbered name, nothing when it is
  // taken: a free one as it is, and, when replacing, the one file that
  // has it in any case under that file's own spelling, for the disk to
  // judge.
  std::optional<std::string> offered(const std::string& name, std::string_view besideExtension,
                                     bool replacing) const;

  Disk& disk_;
  struct Taken {
    int files = 0;         // how many files have the name in any case
    std::string spelling;  // the name as the first of them has it
  };
  // The folder's names and the names taken since, in capitals.
  std::unordered_map<std::string, Taken> taken_;
  // For each stem in capitals, the first number that may still be free.
  std::unordered_map<std::string, int> nextNumber_;
};

// The name of the file beside a character file: its base name (the file
// name up to its last ".") with the extension.
std::string besideFileName(std::string_view fileName, std::string_view extension);

}  // namespace chargen
