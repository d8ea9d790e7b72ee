// UTF-8 to characters and back: a screen cell and a line position hold one
// character, never one byte. Invalid bytes become U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace chargen::utf8 {

std::u32string decode(std::string_view text);
void append(std::string& out, char32_t ch);
std::string encode(std::u32string_view text);

// Decodes one character from text[pos]; advances pos past it.
char32_t next(std::string_view text, std::size_t& pos);

}  // namespace chargen::utf8
