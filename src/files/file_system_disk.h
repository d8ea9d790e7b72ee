// The disk through the C++ standard library, in the current directory.
#pragma once

#include "files/disk.h"

namespace chargen {

class FileSystemDisk : public Disk {
 public:
  std::string readFile(const std::string& name, int location) override;
  void replaceFile(const std::string& name, std::string_view bytes, int location) override;
  std::vector<std::string> listNames(int location) override;
};

}  // namespace chargen
