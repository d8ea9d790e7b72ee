// Location numbers of the character-file steps, shown by the error
// handler's generic message. Each failing step has its own.
#pragma once

#include "ports/disk.h"

namespace chargen::file_location {

inline constexpr int kReadNoNamePart = 601;  // read: a name with no name part, or a folder
inline constexpr int kSaveNoNamePart = 602;  // save: a name with no name part, or a folder
inline constexpr int kListDirectory = 610;   // "?": listing the character files
inline constexpr int kOpenForReading = 620;  // read: opening the file
inline constexpr int kReadBytes = 621;       // read: taking the file's bytes
inline constexpr int kReadRecord = 630;      // read: name to thief skills
inline constexpr int kReadGold = 631;        // read: gold
inline constexpr int kReadOwned = 632;       // read: owned quantities
inline constexpr int kCreateFile = 640;      // save: creating the new file
inline constexpr int kWriteBytes = 641;      // save: writing it
inline constexpr int kFlushFile = 642;       // save: flushing it to the disk
inline constexpr int kCloseFile = 643;       // save: closing it
inline constexpr int kReplaceFile = 644;     // save: putting it in the old file's place

// The disk's steps, as the disk that holds the character files reports them.
inline constexpr DiskSteps kDiskSteps{
    .openForReading = kOpenForReading,
    .readBytes = kReadBytes,
    .listDirectory = kListDirectory,
    .createFile = kCreateFile,
    .writeBytes = kWriteBytes,
    .flushFile = kFlushFile,
    .closeFile = kCloseFile,
    .replaceFile = kReplaceFile,
};

}  // namespace chargen::file_location
