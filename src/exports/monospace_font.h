// The monospace font of the PDF sheet. The packaged font file is opened
// directly: asking the font configuration for "monospace" reads every one
// of its files and caches first, most of what a one-page PDF costs. The
// configuration is asked only when that file is missing or unreadable.
#pragma once

#include <cairo.h>

#include <string>

namespace chargen {

// Where the packaged monospace font is installed.
inline constexpr char kMonospaceFontFile[] = CHARGEN_MONOSPACE_FONT;

// Sets the context's font to the face in `file`, or to the configuration's
// monospace face when that cannot be opened.
void useMonospaceFont(cairo_t* cr, const std::string& file = kMonospaceFontFile);

}  // namespace chargen
