#include "files/character_files.h"

#include <memory>
#include <optional>
#include <vector>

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
  std::vector<std::string> matches;
  try {
    matches = namesMatchingIgnoringCase(disk, fileName);
  } catch (const ProgramError&) {
    return std::nullopt;  // the name's own failure is the one to report
  }
  if (matches.size() != 1) return std::nullopt;
  return matches.front();
}

// A typed name that would leave the folder is a bad name, whatever is
// there; one with nothing before its extension names no file at all.
void checkFileName(const std::string& fileName, int location) {
  if (!staysInFolder(fileName)) throw ProgramError(ErrorCode::BadFileName, location);
  if (!hasNamePart(fileName)) throw ProgramError(ErrorCode::BadFileNumber, location);
}

}  // namespace

std::vector<std::string> namesMatchingIgnoringCase(Disk& disk, const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : fileName.substr(0, slash);
  const std::string prefix = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
  const std::string_view leaf = std::string_view(fileName).substr(prefix.size());
  std::vector<std::string> matches;
  for (const std::string& name : disk.listNames(directory)) {
    if (namesMatchIgnoringCase(name, leaf)) matches.push_back(prefix + name);
  }
  return matches;
}

NamedBytes readCharacterFileAt(Disk& disk, const std::string& fileName) {
  const std::unique_ptr<DiskFile> file = disk.openFile(fileName);
  std::string bytes = readFileData(*file);
  return {fileName, std::move(bytes), file->identity()};
}

NamedBytes readNamedCharacterFile(Disk& disk, const std::string& fileName) {
  try {
    return readCharacterFileAt(disk, fileName);
  } catch (const ProgramError& error) {
    if (error.code() != ErrorCode::FileNotFound) throw;
    const std::optional<std::string> other = onlyMatchIgnoringCase(disk, fileName);
    if (!other) throw;
    return readCharacterFileAt(disk, *other);
  }
}

void writeCharacterFile(Program& program, const std::string& fileName) {
  checkFileName(fileName, loc::kSaveNoNamePart);
  // The file that reading the name would read: a save of "lirael" beside
  // the only "Lirael.HRO" replaces that one instead of adding a second.
  const std::string target = onlyMatchIgnoringCase(program.disk, fileName).value_or(fileName);
  std::string bytes = characterFileBytes(program.character, kTables.catalog);
  const FileIdentity identity = program.disk.replaceFile(target, bytes);
  program.characterFile = KnownFile{identity, std::move(bytes)};
  program.unsavedChanges = false;
}

FileRead loadCharacterFile(Program& program, const std::string& fileName) {
  checkFileName(fileName, loc::kReadNoNamePart);
  NamedBytes file;
  try {
    file = readNamedCharacterFile(program.disk, fileName);
  } catch (const ProgramError& error) {
    if (!resumesAtNextStep(error)) throw;
    showMissingFileMessage(program.console);
    return FileRead::Missing;
  }
  // Read into a copy: a file that ends early or holds nonsense part-way
  // changes nothing, and the short file keeps the gold and owned goods.
  Character read = program.character;
  readCharacterRecord(file.bytes, read, kTables.catalog);
  program.character = std::move(read);
  program.characterFile = KnownFile{file.identity, std::move(file.bytes)};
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
