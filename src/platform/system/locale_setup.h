// The locale of a run, the game's and the export program's alike.
#pragma once

#include "ports/text_encoding.h"

namespace chargen {

// Sets the character set and the messages' language up from the
// environment (the other categories stay C) and gives the character set that
// text leaving the program is written in. Typed keys and names are read as
// UTF-8 where the locale's set is ASCII. Without a locale (none named, or
// the one named not installed) the terminal is taken to speak UTF-8, as
// terminals here do; a locale chosen by name is kept as chosen: the C or
// POSIX locale writes ASCII, one of another set of one byte a character
// that set (never a byte from 0x80 to 0x9F), one of several bytes a
// character other than UTF-8 ASCII.
TextEncoding setUpLocale();

}  // namespace chargen
