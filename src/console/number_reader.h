// Reading one number from the start of a text: a decimal number with an
// optional exponent (E or D), or the &H, &O and & forms as signed 16-bit
// whole numbers. Shared by prompted input, the purchase reply and files.
#pragma once

#include <cstddef>
#include <string_view>

namespace chargen {

enum class Blanks {
  Skip,  // blanks (and tabs, line feeds) inside the number are ignored
  Stop,  // a blank ends the number, as in a file item
};

struct NumberScan {
  float value = 0.0f;
  std::size_t end = 0;    // index of the first character not taken
  bool overflow = false;  // too large for a float, or more than 16 bits
};

// Reads from text[pos]; never fails. Without any digit the value is 0.
NumberScan scanNumber(std::string_view text, std::size_t pos, Blanks blanks);

}  // namespace chargen
