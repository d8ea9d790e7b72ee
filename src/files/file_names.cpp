/*
 * Builds, checks and lists the names of character files. A typed reply passes through
 * normaliseFileName, which cuts it at the first point and then to its length; askFileName repeats
 * this until the reply is no request for the list. Lengths are counted in characters and not
 * bytes, so a UTF-8 name is never cut inside a character.
 */
#include "files/file_names.h"

#include "console/program.h"
#include "console/reply_reader.h"
#include "console/utf8.h"
#include "files/missing_file.h"

namespace chargen {

namespace {

constexpr std::string_view kExtension = ".HRO";
constexpr int kEntryStep = 13;  // an entry of 12 characters and a blank

// The text up to its n-th character, never splitting one.
std::string_view firstCharacters(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t taken = 0; taken < n && pos < text.size(); ++taken) utf8::next(text, pos);
  return text.substr(0, pos);
}

std::size_t characterCount(std::string_view text) { return utf8::decode(text).size(); }

// The entry of one file: its name part padded to 8 characters, the point
// and the extension.
std::string listingEntry(std::string_view name) {
  // The name must hold a point, or the second substr throws; listCharacterFiles passes only names
  // that isCharacterFileName accepted. A name part over 8 characters is not cut.
  const std::size_t point = name.rfind('.');
  std::string entry(name.substr(0, point));
  for (std::size_t n = characterCount(entry); n < kNameCharacters; ++n) entry += ' ';
  entry += name.substr(point);
  return entry;
}

}  // namespace

NormalisedName normaliseFileName(std::string_view typed) {
  NormalisedName name;
  name.cutName = std::string(typed.substr(0, typed.find('.')));
  name.fileName =
      std::string(firstCharacters(name.cutName, kNameCharacters)) + std::string(kExtension);
  return name;
}

std::string numberedFileName(std::string_view cutName, int number) {
  if (number <= 1) return normaliseFileName(cutName).fileName;
  const std::string digits = std::to_string(number);
  // The digits take their places from the name: 12 leaves 8 - 2 = 6 characters. A number of more
  // than 8 digits would wrap the unsigned subtraction.
  return std::string(firstCharacters(cutName, kNameCharacters - digits.size())) + digits +
         std::string(kExtension);
}

std::vector<std::string> numberedFileNames(std::string_view cutName) {
  std::vector<std::string> names;
  names.reserve(kLastFileNumber);
  for (int number = 1; number <= kLastFileNumber; ++number) {
    names.push_back(numberedFileName(cutName, number));
  }
  return names;
}

std::string characterFileStem(std::string_view characterName) {
  std::string stem;
  for (const char c : characterName) {
    if (stem.size() == kNameCharacters) break;
    // Bytes of non-ASCII letters fall outside all three ranges and are dropped, so "Jörg 2" gives
    // "Jrg2" and the byte count equals the character count.
    const bool letterOrDigit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (letterOrDigit) stem += c;
  }
  return stem.empty() ? "Unnamed" : stem;
}

bool staysInFolder(std::string_view fileName) {
  return fileName.find('/') == std::string_view::npos;
}

bool hasNamePart(std::string_view fileName) {
  const std::size_t slash = fileName.rfind('/');
  const std::string_view leaf =
      slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
  // A leaf without a point passes, as rfind then gives npos and not 0.
  return !leaf.empty() && leaf.rfind('.') != 0;
}

bool namesMatchIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperLetter(a[i]) != upperLetter(b[i])) return false;
  }
  return true;
}

bool isCharacterFileName(std::string_view name) {
  const std::size_t point = name.rfind('.');
  // The point is tested first because substr would throw on npos.
  return point != std::string_view::npos && namesMatchIgnoringCase(name.substr(point), kExtension);
}

NormalisedName askFileName(Program& program, FileNameForm form) {
  Console& console = program.console;
  for (;;) {
    console.line(form == FileNameForm::Read
                     ? "ENTER FILENAME OF CHARACTER TO READ OR ? FOR LIST"
                     : "ENTER FILENAME OF CHARACTER TO SAVE OR  ?  FOR LIST");
    console.line("DO NOT ENTER EXTENTION (.HRO)");
    console.line();
    NormalisedName name = normaliseFileName(console.inputText("ENTER FILENAME OR (?) "));
    // The cut name is tested, so "?.HRO" asks for the list too. An empty reply would leave here as
    // ".HRO", which hasNamePart refuses.
    if (!name.cutName.starts_with('?')) return name;
    console.clearScreen();
    if (listCharacterFiles(program) == 0) {
      // No character file reads as a file not found; the name is then
      // asked again.
      showMissingFileMessage(console);
    }
    console.line();
  }
}

int listCharacterFiles(Program& program) {
  Console& console = program.console;
  int listed = 0;
  for (const std::string& name : program.disk.listNames("")) {
    if (!isCharacterFileName(name)) continue;
    ++listed;
    console.put(listingEntry(name));
    // The sum is the column where the next entry would end. With 12-character entries on an
    // 80-column line, the fifth ends at 64 and 77 still fits; the sixth ends at 77, and 90 does
    // not.
    if (console.column() + kEntryStep < Output::kWidth) {
      console.put(" ");
    } else {
      console.endLine();
    }
  }
  // Only a partly filled line still needs its end; a full one has left the cursor at column 0.
  if (console.column() != 0) console.endLine();
  return listed;
}

}  // namespace chargen
