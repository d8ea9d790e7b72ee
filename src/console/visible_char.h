// What a character from a file, a file name or a reply looks like once it
// leaves the program. A control character would act on the terminal or the
// printer instead of showing (ESC starts sequences that retitle, recolour
// or clear; BEL rings; CR, LF and TAB move the cursor), so it goes out as
// one visible character in its own one cell and layouts do not shift. The
// bidirectional and invisible format characters show nothing themselves
// but reverse or hide what follows them, so they too go out as a visible
// character. The screen model and the record keep the real character; the
// program's own line ends, terminal control and beep never pass through
// here.
#pragma once

#include <string>
#include <string_view>

#include "ports/text_encoding.h"

namespace chargen {

// C0 (0-31), DEL (127) and C1 (U+0080-U+009F).
bool isControlChar(char32_t ch);

// The marks, embeddings and isolates that change the direction of the text
// around them (U+061C, U+200E-U+200F, U+202A-U+202E, U+2066-U+2069), the
// invisible spaces, joiners and operators (U+200B-U+200D, U+2060-U+2064,
// U+FEFF) with the other formatting characters beside them (U+206A-U+206F),
// and the line and paragraph separators (U+2028-U+2029).
bool isInvisibleFormatChar(char32_t ch);

// The character sent in place of ch, one the output's character set has:
// ch itself unless it is a control or an invisible format character, or
// the set lacks it. The stand-in of a C0 character is its control picture
// (U+2400 + code: ESC as U+241B), of DEL U+2421, and of a C1 or format
// character, which has no picture, U+FFFD; where the set has no stand-in
// (or no ch), "?". The same rule serves every locale, mode and sheet.
char32_t visibleChar(char32_t ch, const TextEncoding& output);

// Text from outside (a name, a folder, a typed argument) as it may be
// written to a terminal: UTF-8 decoded (an invalid byte is U+FFFD), each
// character as visibleChar gives it, written in the output's set.
std::string visibleText(std::string_view text, const TextEncoding& output);

// A message line for standard error, which may be a terminal: the names,
// folders and arguments in it show as visibleText shows them, so that none
// of them acts on the terminal; the line ends as lines do.
std::string visibleLine(std::string_view line, const TextEncoding& output);

}  // namespace chargen
