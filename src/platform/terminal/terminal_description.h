// The terminal's description from the terminfo database: loaded once when
// the terminal is taken over, read by capability name. The one file that
// includes the description library's header, whose capability macros
// (lines, columns, bell...) would otherwise clash with ordinary names.
#pragma once

#include <string>

namespace chargen::terminfo {

// Loads the description of terminal type `type` (nullptr: $TERM) for the
// terminal on descriptor `fd`, replacing any loaded before. False when
// the type is unknown or the database cannot be read.
bool load(const char* type, int fd);
// Frees the loaded description.
void unload();

// A string capability without its padding marks ("$<5>"); empty when the
// terminal lacks it.
std::string text(const char* name);
// A numeric capability; -1 when absent.
int number(const char* name);
bool flag(const char* name);
// A parameterised string formatted with its parameters, without padding;
// empty when `capability` is.
std::string format(const std::string& capability, int first, int second = 0);

}  // namespace chargen::terminfo
