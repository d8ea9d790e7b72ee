// The bytes of a character file that hold its data, pulled from the disk a
// piece at a time up to the end-of-data byte: whatever follows that byte
// is never read.
#pragma once

#include <cstddef>
#include <string>

#include "ports/disk.h"

namespace chargen {

// Nothing a character file holds needs more, and a file that never ends
// is read no further than this.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// The file's bytes up to and with its first byte 26, or all of them when
// it has none, at most kMaxFileBytes. FileNotFound when it does not exist.
std::string readFileData(Disk& disk, const std::string& name);
// The same of a file already open.
std::string readFileData(DiskFile& file);

}  // namespace chargen
