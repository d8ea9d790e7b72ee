// What a character from a file, a file name or a reply looks like once it
// leaves the program. A control character would act on the terminal or the
// printer instead of showing (ESC starts sequences that retitle, recolour
// or clear; BEL rings; CR, LF and TAB move the cursor), so it goes out as
// one visible character in its own one cell and layouts do not shift. The
// screen model and the record keep the real character; the program's own
// line ends, terminal control and beep never pass through here.
#pragma once

namespace chargen {

// C0 (0-31), DEL (127) and C1 (U+0080-U+009F).
bool isControlChar(char32_t ch);

// The character sent in place of ch: ch itself unless it is a control
// character. Where the output is UTF-8, a C0 character shows as its
// control picture (U+2400 + code: ESC as U+241B), DEL as U+2421 and a C1
// character, which has no picture, as U+FFFD; elsewhere each shows as "?".
char32_t visibleChar(char32_t ch, bool utf8);

}  // namespace chargen
