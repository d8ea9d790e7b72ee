/*
 * Reads, writes and lists files through the standard streams and directory iterator, turning the
 * failures it checks for into ProgramError with the caller's location.
 */
#include "files/file_system_disk.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/error.h"

namespace chargen {

std::string FileSystemDisk::readFile(const std::string& name, int location) {
  // Binary mode keeps the CR LF pairs and the closing byte 26 untranslated.
  std::ifstream in(name, std::ios::binary);
  if (!in) throw ProgramError(ErrorCode::FileNotFound, location);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void FileSystemDisk::replaceFile(const std::string& name, std::string_view bytes, int location) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  if (!out) throw ProgramError(ErrorCode::BadFileName, location);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw ProgramError(ErrorCode::DiskFull, location);
}

std::vector<std::string> FileSystemDisk::listNames(int location) {
  std::vector<std::string> names;
  std::error_code ec;
  // With an error code the constructor does not throw when the directory cannot be opened: the
  // loop runs zero times and the check below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(".", ec)) {
    names.push_back(entry.path().filename().string());
  }
  if (ec) throw ProgramError(ErrorCode::DiskNotReady, location);
  return names;
}

}  // namespace chargen
