// The reply editor's keys and its notion of a word, shared by every
// terminal that edits a typed line.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/terminal.h"

namespace chargen {

// Where the erasing of the last word of `typed` stops: it takes back the
// blanks and punctuation at the end, then the letters, digits and
// underscores before them, as a terminal's own word erase does. Letters
// beyond ASCII count as letters.
std::size_t lastWordStart(std::u32string_view typed);

// The editing keys every terminal knows, whatever its own settings: BS and
// DEL erase a character, Ctrl-W a word, Ctrl-U the whole reply.
std::optional<Key::Kind> editingKeyOf(char32_t ch);

}  // namespace chargen
