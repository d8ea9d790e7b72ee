// Text written in, and read from, the character set of the output
// (ports/text_encoding.h): the one place a character becomes the bytes a
// terminal, a message or a text sheet gets.
#pragma once

#include <string>
#include <string_view>

#include "ports/text_encoding.h"

namespace chargen {

// Whether the set can write ch (ASCII, control characters included, is in
// every set).
bool encodes(const TextEncoding& set, char32_t ch);
// Appends ch's bytes in the set, or "?" where it has no such character.
void appendEncoded(std::string& out, char32_t ch, const TextEncoding& set);
// Text in the set read as characters; a byte it gives no character is
// U+FFFD. Where the set is ASCII, what is typed is read as UTF-8, as the
// keys of the full screen are (platform/system/locale_setup.h).
std::u32string decodedFrom(std::string_view bytes, const TextEncoding& set);
// UTF-8 text written in the set, character by character.
std::string encodedIn(std::string_view text, const TextEncoding& set);

}  // namespace chargen
