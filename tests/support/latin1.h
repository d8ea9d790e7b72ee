// ISO-8859-1 as the program's start-up reads it from such a locale: each
// byte of the upper half stands for the character of the same number.
#pragma once

#include "ports/text_encoding.h"

namespace chargen::testing {

inline TextEncoding latin1() {
  TextEncoding::UpperHalf upper{};
  for (std::size_t i = 0; i < upper.size(); ++i) {
    upper[i] = static_cast<char32_t>(TextEncoding::kUpperFirst + i);
  }
  return TextEncoding::singleByte(upper);
}

}  // namespace chargen::testing
