// Saving the current character to a file and reading one back.
#pragma once

#include <string>
#include <vector>

#include "ports/disk.h"

namespace chargen {

struct Program;

// Menu choice 4 and the trading post's checkout: asks a file name below
// what is on the screen and writes the file.
void saveCharacter(Program& program);
// Menu choice 2: asks a file name on a cleared screen, reads the file into
// the current character and shows the sheet; a missing file shows no
// sheet, and the menu follows.
void readCharacter(Program& program);

enum class FileRead {
  Loaded,
  Missing,  // the handler has said so; the character is as it was
};

// A character file's name as the disk has it, and its bytes.
struct NamedBytes {
  std::string fileName;
  std::string bytes;
  FileIdentity identity;  // the file read
};

// The file of exactly that name; FileNotFound when there is none.
NamedBytes readCharacterFileAt(Disk& disk, const std::string& fileName);
// The file of that name, or else the one file whose name differs from it
// only in case; FileNotFound when there is neither, or more than one such.
NamedBytes readNamedCharacterFile(Disk& disk, const std::string& fileName);

// The names of the files in the name's folder that match it when case is
// ignored, with that folder; the listing's failure is thrown.
std::vector<std::string> namesMatchingIgnoringCase(Disk& disk, const std::string& fileName);

// Replaces the file with the current character, or leaves it as it was.
void writeCharacterFile(Program& program, const std::string& fileName);
// Replaces the current character with the file's, or leaves it as it was.
FileRead loadCharacterFile(Program& program, const std::string& fileName);

}  // namespace chargen
