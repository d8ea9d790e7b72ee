// The first bytes of the system's paper file (the one PAPERCONF names, or
// /etc/papersize), read with a bound: whatever stands at the path, a huge
// file, a pipe or a device, the export never waits on it nor reads more
// than a name could need.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace chargen {

// The most of the file that is read: one more byte than a line of a paper
// name may hold, so that a longer line can be told from a whole one.
inline constexpr std::size_t kPaperLineBound = 256;
inline constexpr std::size_t kPaperFileHead = kPaperLineBound + 1;

// Up to kPaperFileHead bytes from the start of the file at the path, read
// from the one descriptor that was opened (without waiting) and found to
// be a plain file; nothing when there is none, or it is something else.
std::optional<std::string> paperFileHead(const char* path);

}  // namespace chargen
