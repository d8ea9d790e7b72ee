// The locale of a run, the game's and the export program's alike.
#pragma once

namespace chargen {

// Typed names are UTF-8. Without a locale set (the plain "C" one) the
// terminal is still taken to speak UTF-8, as terminals here do; a locale
// with another character set is kept as chosen. Tells whether the
// terminal speaks UTF-8.
bool setUpLocale();

}  // namespace chargen
