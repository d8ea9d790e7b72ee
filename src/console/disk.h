// The disk as the program uses it: whole files read and replaced by name,
// and the file names of a directory. Failures are thrown as ProgramError
// with the code that matches the platform's failure and the location of the
// failing step (files/file_locations.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chargen {

class Disk {
 public:
  virtual ~Disk() = default;
  // The file's bytes; FileNotFound when it does not exist.
  virtual std::string readFile(const std::string& name) = 0;
  // Puts the bytes in the file's place, all of them or none: on any failure
  // an old file of that name stays exactly as it was. The new file keeps
  // the old one's permission bits; one the user made read-only is not
  // replaced (WriteProtected).
  virtual void replaceFile(const std::string& name, std::string_view bytes) = 0;
  // The names of the files (not directories) in a directory, in its own
  // order; the empty name is the current directory.
  virtual std::vector<std::string> listNames(const std::string& directory) = 0;
};

}  // namespace chargen
