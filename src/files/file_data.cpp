/*
 * Collects a file piece by piece until the end-of-data byte, an empty read or the size bound.
 */
#include "files/file_data.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "files/text_file_items.h"

namespace chargen {

std::string readFileData(Disk& disk, const std::string& name) {
  // The opened file is a temporary that lives until the inner call returns.
  return readFileData(*disk.openFile(name));
}

std::string readFileData(DiskFile& file) {
  std::string bytes;
  char piece[4096];
  while (bytes.size() < kMaxFileBytes) {
    // The last request shrinks to the room left, so the bound holds exactly.
    const std::size_t got =
        file.readPiece(piece, std::min(sizeof piece, kMaxFileBytes - bytes.size()));
    if (got == 0) break;
    // Only the new piece is searched: the bytes before it held no end.
    const auto* end = static_cast<const char*>(std::memchr(piece, kEndOfData, got));
    if (end != nullptr) {
      bytes.append(piece, static_cast<std::size_t>(end - piece) + 1);
      break;
    }
    bytes.append(piece, got);
  }
  return bytes;
}

}  // namespace chargen
