// The file-name dialogue: the typed name cut to a file name with the fixed
// extension ".HRO", and the listing of the character files on request.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

struct Program;

// The most characters of a file name before its extension.
inline constexpr std::size_t kNameCharacters = 8;

struct NormalisedName {
  std::string cutName;   // the typed name up to its first "."
  std::string fileName;  // its first 8 characters and ".HRO"
};

NormalisedName normaliseFileName(std::string_view typed);

// The file name of a cut name with a number in its last places: number 1
// is the name itself ("HEDDA.HRO"), and a higher one takes as many of its
// 8 characters as it has digits ("HEDDA2.HRO", "BARTHO12.HRO").
std::string numberedFileName(std::string_view cutName, int number);
inline constexpr int kLastFileNumber = 999;  // the highest number a name is given
// The whole sequence, from number 1 to kLastFileNumber, in that order.
std::vector<std::string> numberedFileNames(std::string_view cutName);

// The name a character's file is given when nobody types one (the party's
// saves, the kept unsaved character): the letters A to Z, in the case
// they have, and the digits of the character's name, at most
// kNameCharacters of them, so that the name reads back as typed at menu 2
// and stands bare in a shell; "Unnamed" for a name with none.
std::string characterFileStem(std::string_view characterName);

// Whether a file name stays in the folder of the character files: one
// with a "/" would name a file elsewhere (from the root, or in another
// folder), and one that ends in it names a folder.
bool staysInFolder(std::string_view fileName);

// False for a file name that is only an extension, after any directory
// part: no file can be opened or created under it.
bool hasNamePart(std::string_view fileName);

// Names compared with the letters A to Z in either case.
bool namesMatchIgnoringCase(std::string_view a, std::string_view b);

// Whether a directory entry is a character file: its extension is HRO in
// any case, as files copied from other systems may have it.
bool isCharacterFileName(std::string_view name);

enum class FileNameForm { Read, Save };

// Asks until the reply is not a request for the listing.
NormalisedName askFileName(Program& program, FileNameForm form);

// Writes the character files of the current directory at the cursor, six
// to a line, and tells how many there were.
int listCharacterFiles(Program& program);

}  // namespace chargen
