#include "app/sheet_export.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "console/error.h"
#include "console/printer_channel.h"
#include "console/printer_port.h"
#include "data/tables.h"
#include "files/character_record.h"
#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/path_checks.h"
#include "sheet/printer_report.h"

namespace chargen {

namespace {

// A printer that keeps the bytes of the one report it is sent.
class CollectingPrinterPort : public PrinterPort {
 public:
  void beginJob(int) override { bytes_.clear(); }
  void write(std::string_view bytes, int) override { bytes_ += bytes; }
  void endJob(int) override {}
  void abandonJob() noexcept override { bytes_.clear(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string withLineFeeds(const std::string& printed) {
  std::string text;
  text.reserve(printed.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    if (printed[i] == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n') continue;
    text += printed[i];
  }
  return text;
}

// The disk reports anything but a plain file as missing; a directory or a
// device that is there is no character file rather than a missing one.
std::string readProblem(const ProgramError& error, const std::filesystem::path& path) {
  const int cause = error.systemError();
  if (cause == ENOENT && somethingAt(path)) return "not a character file";
  if (cause == ENOENT) return std::strerror(ENOENT);
  if (cause == 0) return "cannot be read";
  return std::string("cannot be read: ") + std::strerror(cause);
}

}  // namespace

SheetExport exportSheet(const std::string& directory, const std::string& fileName) {
  SheetExport result;
  const std::string named = "chargen: " + fileName + ": ";
  FileSystemDisk disk(directory, file_location::kDiskSteps);
  std::string bytes;
  try {
    bytes = disk.readFile(fileName);
  } catch (const ProgramError& error) {
    result.problem = named + readProblem(error, std::filesystem::path(directory) / fileName);
    return result;
  }

  Character character;
  resetOwned(character, kTables.catalog);
  try {
    readCharacterRecord(bytes, character, kTables.catalog);
  } catch (const ProgramError&) {
    // What the game itself refuses to read (it ends before its record does).
    result.problem = named + "not a character file";
    return result;
  }

  CollectingPrinterPort port;
  PrinterChannel printer(port);
  writeCharacterReport(printer, character, kTables.names);
  result.ok = true;
  result.text = withLineFeeds(port.bytes());
  return result;
}

}  // namespace chargen
