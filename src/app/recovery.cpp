#include "app/recovery.h"

#include <cstring>
#include <string_view>

#include "app/new_file.h"
#include "console/program.h"
#include "console/utf8.h"
#include "console/visible_char.h"
#include "files/character_record.h"
#include "files/file_data.h"
#include "files/file_locations.h"
#include "files/file_names.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/private_directory.h"
#include "ports/error.h"

namespace chargen {

namespace {

// The file the current character came from, or was last saved to, by
// this program: the one file a recovery may replace, while it is that
// same file and still holds what it held then. Any other is kept.
bool isCharacterFile(const Program& program, DiskFile& file) {
  if (!program.characterFile || file.identity() != program.characterFile->identity) return false;
  try {
    return readFileData(file) == program.characterFile->bytes;
  } catch (const ProgramError&) {
    return false;
  }
}

// Whether a character of a path (its bytes as they stand in it) shows as
// itself in a message line, as visibleLine writes it.
bool showsAsItself(std::string_view bytes, char32_t ch, const TextEncoding& output) {
  std::string encoded;
  utf8::append(encoded, ch);
  return encoded == bytes && visibleChar(ch, output) == ch && (output.isUtf8() || ch < 0x80);
}

// A path as a shell takes it back, and as it can be copied from the
// terminal: bare when it holds only the plain characters of a path;
// between single quotes when every character of it shows as itself; and
// otherwise in the $'...' form, each byte of a character that would show
// as another (a control character, an invisible one, an invalid byte, or
// any beyond ASCII where the output is not UTF-8) written \xHH.
std::string shellWord(const std::string& text, const TextEncoding& output) {
  const bool plain = !text.empty() && text.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789/._-+,:@%") == std::string::npos;
  if (plain) return text;
  std::string quoted = "'";
  std::string escaped = "$'";
  bool escapes = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t ch = utf8::next(text, pos);
    const std::string_view bytes = std::string_view(text).substr(start, pos - start);
    if (showsAsItself(bytes, ch, output)) {
      quoted += ch == U'\'' ? std::string("'\\''") : std::string(bytes);
      if (ch == U'\'' || ch == U'\\') escaped += '\\';
      escaped += bytes;
      continue;
    }
    escapes = true;
    for (const char byte : bytes) {
      constexpr char kHex[] = "0123456789abcdef";
      const auto value = static_cast<unsigned char>(byte);
      escaped += {'\\', 'x', kHex[value >> 4], kHex[value & 15]};
    }
  }
  return escapes ? escaped + "'" : quoted + "'";
}

// A cause of 0 means that no system error is known.
std::string failureLine(const std::string& directory, int cause) {
  std::string line = "chargen: the unsaved character could not be kept";
  if (!directory.empty()) line += " in " + directory;
  return line + ": " + (cause != 0 ? std::strerror(cause) : "the save failed");
}

}  // namespace

std::string recoveryDirectory(const char* stateHome, const char* home) {
  // Trailing slashes go first, so /home/x/ gives /home/x/.local/state/chargen, and a bare /
  // becomes empty before the rest is added.
  const auto below = [](std::string base, const char* rest) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + rest;
  };
  if (stateHome != nullptr && stateHome[0] == '/') return below(stateHome, "/chargen");
  if (home != nullptr && home[0] == '/') return below(home, "/.local/state/chargen");
  return "";
}

std::optional<std::string> keepUnsavedCharacter(Program& program, Disk& disk) {
  if (!program.unsavedChanges) return std::nullopt;
  std::string fileName =
      NewFiles(disk).save(characterFileStem(program.character.name),
                          characterFileBytes(program.character, kTables.catalog), {},
                          [&program](DiskFile& file) { return isCharacterFile(program, file); });
  program.unsavedChanges = false;
  return fileName;
}

std::string recoverUnsavedCharacter(Program& program, const std::string& directory,
                                    const TextEncoding& output) {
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
         "; to read it back, run chargen -d " + shellWord(directory, output) +
         ", choose 2 and enter " + readName;
}

}  // namespace chargen
