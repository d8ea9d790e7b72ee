#include "files/character_files.h"

#include <optional>

#include "console/program.h"
#include "files/character_record.h"
#include "files/file_data.h"
#include "files/file_locations.h"
#include "files/file_names.h"
#include "files/missing_file.h"
#include "sheet/character_sheet.h"

namespace chargen {

namespace {

namespace loc = file_location;

// The one file of the name's directory whose name matches it ignoring
// case, for files copied from systems that do not keep case.
std::optional<std::string> onlyMatchIgnoringCase(Disk& disk, const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : fileName.substr(0, slash);
  const std::string prefix = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
  const std::string_view leaf = std::string_view(fileName).substr(prefix.size());
  std::optional<std::string> match;
  try {
    for (const std::string& name : disk.listNames(directory)) {
      if (!namesMatchIgnoringCase(name, leaf)) continue;
      if (match) return std::nullopt;
      match = prefix + name;
    }
  } catch (const ProgramError&) {
    return std::nullopt;  // the name's own failure is the one to report
  }
  return match;
}

// A typed name that would leave the folder is a bad name, whatever is
// there; one with nothing before its extension names no file at all.
void checkFileName(const std::string& fileName, int location) {
  if (!staysInFolder(fileName)) throw ProgramError(ErrorCode::BadFileName, location);
  if (!hasNamePart(fileName)) throw ProgramError(ErrorCode::BadFileNumber, location);
}

}  // namespace

NamedBytes readNamedCharacterFile(Disk& disk, const std::string& fileName) {
  try {
    return {fileName, readFileData(disk, fileName)};
  } catch (const ProgramError& error) {
    if (error.code() != ErrorCode::FileNotFound) throw;
    const std::optional<std::string> other = onlyMatchIgnoringCase(disk, fileName);
    if (!other) throw;
    return {*other, readFileData(disk, *other)};
  }
}

std::string readCharacterFileBytes(Disk& disk, const std::string& fileName) {
  return readNamedCharacterFile(disk, fileName).bytes;
}

void writeCharacterFile(Program& program, const std::string& fileName) {
  checkFileName(fileName, loc::kSaveNoNamePart);
  // The file that reading the name would read: a save of "lirael" beside
  // the only "Lirael.HRO" replaces that one instead of adding a second.
  const std::string target = onlyMatchIgnoringCase(program.disk, fileName).value_or(fileName);
  program.disk.replaceFile(target, characterFileBytes(program.character, kTables.catalog));
  program.unsavedChanges = false;
}

FileRead loadCharacterFile(Program& program, const std::string& fileName) {
  checkFileName(fileName, loc::kReadNoNamePart);
  std::string bytes;
  try {
    bytes = readCharacterFileBytes(program.disk, fileName);
  } catch (const ProgramError& error) {
    if (!resumesAtNextStep(error)) throw;
    showMissingFileMessage(program.console);
    return FileRead::Missing;
  }
  // Read into a copy: a file that ends early or holds nonsense part-way
  // changes nothing, and the short file keeps the gold and owned goods.
  Character read = program.character;
  readCharacterRecord(bytes, read, kTables.catalog);
  program.character = std::move(read);
  program.unsavedChanges = false;
  return FileRead::Loaded;
}

void saveCharacter(Program& program) {
  const NormalisedName name = askFileName(program, FileNameForm::Save);
  writeCharacterFile(program, name.fileName);
}

void readCharacter(Program& program) {
  program.console.clearScreen();
  const NormalisedName name = askFileName(program, FileNameForm::Read);
  if (loadCharacterFile(program, name.fileName) == FileRead::Missing) return;
  showCharacterSheet(program);
}

}  // namespace chargen
