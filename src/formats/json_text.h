// A JSON document as it is written out, to a file or a terminal. JSON is
// UTF-8 whatever the locale; the library escapes only C0 in its texts and
// writes DEL, C1 and the format characters as they are, which a terminal
// would act on. These go out as \u escapes, and so does every character
// beyond ASCII where the terminal's set is not UTF-8: the texts stay the
// same, and the bytes are then ASCII.
#pragma once

#include <string>
#include <string_view>

#include "ports/text_encoding.h"

namespace chargen {

std::string jsonForOutput(std::string_view dumped, const TextEncoding& output);

}  // namespace chargen
