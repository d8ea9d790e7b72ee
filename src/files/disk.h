// The disk as the program uses it: whole files read and written by name,
// and the names in the current directory. Failures are thrown as
// ProgramError with the code that matches the platform's failure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chargen {

class Disk {
 public:
  virtual ~Disk() = default;
  // The file's bytes; FileNotFound when it does not exist.
  virtual std::string readFile(const std::string& name, int location) = 0;
  // Replaces the file with the bytes, or leaves the old one as it was.
  virtual void replaceFile(const std::string& name, std::string_view bytes, int location) = 0;
  // The names of the files in the current directory, in its own order.
  virtual std::vector<std::string> listNames(int location) = 0;
};

}  // namespace chargen
