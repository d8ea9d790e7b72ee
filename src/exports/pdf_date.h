// The creation date of a PDF as the format writes dates. The drawing
// library writes a date it is given without the "D:" that begins every
// date string of the format (its own date of now has it); this puts the
// prefix in and moves the cross-reference table's offsets after it.
#pragma once

#include <string>

namespace chargen {

// The document with "D:" at the start of its information dictionary's
// /CreationDate where that lacks it; the same bytes otherwise, and where
// the file's end is not the plain cross-reference table and trailer that
// can be mended.
std::string withDatePrefix(std::string pdf);

}  // namespace chargen
