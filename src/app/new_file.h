// Saving a character under a name that no file has yet, for the party:
// the one place where a new character file is placed beside others that
// must all stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace chargen {

class Disk;

// Writes the bytes with the safe save under the first free name of the cut
// name's sequence (numberedFileName from 1 on), a name free when no file's
// name matches it in any case, since reading would take that file, and
// claimed so that no other program takes it meanwhile
// (Disk::placeUnderFreeName); returns the name taken. ProgramError when
// every name is taken or the save fails.
// With a beside extension (".pdf"), a name is free only when no file has
// its base name with that extension either, so that the sheet written
// beside the character file takes no one's place.
std::string saveUnderNewName(Disk& disk, std::string_view cutName, std::string_view bytes,
                             std::string_view besideExtension = {});

// The name of the file beside a character file: its base name (the file
// name up to its last ".") with the extension.
std::string besideFileName(std::string_view fileName, std::string_view extension);

}  // namespace chargen
