// The platform's failure numbers (errno) as the program's error codes. The
// same failure means different things when reading, saving and listing: a
// name the file system refuses is a missing character when reading and a
// bad file name when saving.
#pragma once

#include "ports/error.h"

namespace chargen {

enum class FileUse { Read, Save, List };

ErrorCode errorCodeFor(int platformError, FileUse use);

}  // namespace chargen
