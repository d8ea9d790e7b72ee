/*
 * Creates a uniquely named directory under the system's temporary path, reads and writes files in
 * it as raw bytes, and removes the whole tree on destruction.
 */
#include "support/temp_directory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace chargen::testing {

TempDirectory::TempDirectory() {
  // mkdtemp overwrites the six X's in place, so it needs this writable string, which then holds
  // the real name.
  std::string pattern = (std::filesystem::temp_directory_path() / "chargen-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  // With an error_code, remove_all reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDirectory::write(const std::string& name, const std::string& bytes) const {
  // The temporary stream closes at the end of this statement, so the bytes can be read back as
  // soon as write returns.
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}

std::string TempDirectory::read(const std::string& name) const {
  // A file that can't be opened yields an empty string, the same as an empty file.
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> TempDirectory::names() const {
  std::set<std::string> out;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    out.insert(entry.path().filename().string());
  }
  return out;
}

}  // namespace chargen::testing
