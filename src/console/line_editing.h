// The reply editor's notion of a word, shared by every terminal that edits
// a typed line.
#pragma once

#include <cstddef>
#include <string_view>

namespace chargen {

// Where the erasing of the last word of `typed` stops: it takes back the
// blanks and punctuation at the end, then the letters, digits and
// underscores before them, as a terminal's own word erase does. Letters
// beyond ASCII count as letters.
std::size_t lastWordStart(std::u32string_view typed);

}  // namespace chargen
