#include "app/recovery.h"

#include <cstring>
#include <string_view>

#include "console/error.h"
#include "console/program.h"
#include "console/reply_reader.h"
#include "files/character_record.h"
#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/private_directory.h"

namespace chargen {

namespace {

constexpr std::size_t kNameCharacters = 8;
constexpr int kLastNumber = 999;

bool isAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

std::string namePart(const std::string& characterName) {
  std::string part;
  for (const char c : characterName) {
    if (part.size() == kNameCharacters) break;
    if (!isAsciiLetterOrDigit(c)) continue;
    part += upperLetter(c);
  }
  return part.empty() ? "UNNAMED" : part;
}

// An earlier recovery of this character: a character file of the same
// name. A file that cannot be read as a character is kept.
bool isEarlierRecovery(const Program& program, std::string_view bytes) {
  Character earlier;
  try {
    readCharacterRecord(bytes, earlier, kTables.catalog);
  } catch (const ProgramError&) {
    return false;
  }
  return earlier.name == program.character.name;
}

// A path as a shell takes it back: quoted when it holds anything but the
// plain characters of a path.
std::string shellWord(const std::string& text) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789/._-+,:@%") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string failureLine(const std::string& directory, int cause) {
  std::string line = "chargen: the unsaved character could not be kept";
  if (!directory.empty()) line += " in " + directory;
  return line + ": " + (cause != 0 ? std::strerror(cause) : "the save failed");
}

}  // namespace

std::string recoveryDirectory(const char* stateHome, const char* home) {
  const auto below = [](std::string base, const char* rest) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + rest;
  };
  if (stateHome != nullptr && stateHome[0] == '/') return below(stateHome, "/chargen");
  if (home != nullptr && home[0] == '/') return below(home, "/.local/state/chargen");
  return "";
}

std::vector<std::string> recoveryFileNames(const std::string& characterName) {
  const std::string part = namePart(characterName);
  std::vector<std::string> names{part + ".HRO"};
  for (int number = 2; number <= kLastNumber; ++number) {
    const std::string digits = std::to_string(number);
    names.push_back(part.substr(0, kNameCharacters - digits.size()) + digits + ".HRO");
  }
  return names;
}

std::optional<std::string> keepUnsavedCharacter(Program& program, Disk& disk) {
  if (!program.unsavedChanges) return std::nullopt;
  std::string fileName = disk.placeUnderFreeName(
      recoveryFileNames(program.character.name),
      characterFileBytes(program.character, kTables.catalog),
      [&program](std::string_view bytes) { return isEarlierRecovery(program, bytes); });
  program.unsavedChanges = false;
  return fileName;
}

std::string recoverUnsavedCharacter(Program& program, const std::string& directory) {
  if (!program.unsavedChanges) return "";
  if (directory.empty()) {
    return "chargen: the unsaved character could not be kept: neither XDG_STATE_HOME nor HOME "
           "names an absolute directory";
  }
  if (const int cause = makePrivateDirectory(directory); cause != 0) {
    return failureLine(directory, cause);
  }
  FileSystemDisk disk(directory, file_location::kDiskSteps);
  std::optional<std::string> fileName;
  try {
    fileName = keepUnsavedCharacter(program, disk);
  } catch (const ProgramError& error) {
    return failureLine(directory, error.systemError());
  }
  const std::string readName = fileName->substr(0, fileName->size() - 4);
  return "chargen: the unsaved character is kept in " + directory + "/" + *fileName +
         "; to read it back, run chargen -d " + shellWord(directory) + ", choose 2 and enter " +
         readName;
}

}  // namespace chargen
