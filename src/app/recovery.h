// Keeping the unsaved character: when the program ends while the current
// character holds work that no save has written, it is saved as a
// character file into the user's state directory, from where menu 2 reads
// it back like any other.
#pragma once

#include <optional>
#include <string>

#include "ports/text_encoding.h"

namespace chargen {

struct Program;
class Disk;

// $XDG_STATE_HOME/chargen when XDG_STATE_HOME is an absolute path (any
// other value is ignored), otherwise HOME/.local/state/chargen; empty when
// neither gives an absolute directory.
std::string recoveryDirectory(const char* stateHome, const char* home);

// Writes the current character on the disk with the bytes a save writes,
// when it holds unsaved work, under a name of its own
// (characterFileStem, numbered as NewFiles numbers it). The one file it
// may replace is the one this program read the character from or last
// saved it to, while that file still holds what it held then: older work
// on this same character. Every other file stays, an earlier recovery of
// a namesake among them, and a name another program takes at the same
// moment goes to that program. The file name, or nothing when there was
// nothing to keep. Failures are thrown as ProgramError.
std::optional<std::string> keepUnsavedCharacter(Program& program, Disk& disk);

// The whole step at the program's end, in the directory (made when
// missing, mode 0700): the one line for standard error that says where the
// character went and how to read it back, or why it could not be kept;
// empty when there was nothing to keep. The command that reads it back
// names the directory so that it can be copied from the terminal and run
// as it stands, whatever the directory holds (`output`: the character set
// of the terminal the line goes to, as visibleLine takes it).
std::string recoverUnsavedCharacter(Program& program, const std::string& directory,
                                    const TextEncoding& output);

}  // namespace chargen
