/*
 * Translates a failure number by searching a fixed table for its row, then taking the column that
 * belongs to the use of the file. The table is constant and the lookup keeps no state, so calls
 * may come in any order. A number without a row still gets an error code, so callers need no check
 * of their own.
 */
#include "platform/disk/file_errors.h"

#include <cerrno>

namespace chargen {

namespace {

// The table fills these fields by position, so their order must match its columns; three of them
// share a type, and a swap would still compile.
struct Row {
  int platformError;
  ErrorCode read;
  ErrorCode save;
  ErrorCode list;
};

using E = ErrorCode;

// A failure not in the table is a file access error (75), which the handler
// reports with its generic message.
// clang-format off
constexpr Row kRows[] = {
    // errno        reading           saving             listing
    {ENOENT,        E::FileNotFound,  E::BadFileName,    E::PathNotFound},
    {ENOTDIR,       E::FileNotFound,  E::BadFileName,    E::PathNotFound},
    {ENAMETOOLONG,  E::FileNotFound,  E::BadFileName,    E::BadFileName},
    {EINVAL,        E::FileNotFound,  E::BadFileName,    E::BadFileName},
    {EISDIR,        E::FileNotFound,  E::BadFileName,    E::BadFileName},
    {ELOOP,         E::FileNotFound,  E::BadFileName,    E::BadFileName},
    {EILSEQ,        E::FileNotFound,  E::BadFileName,    E::BadFileName},
    {EACCES,        E::FileNotFound,  E::WriteProtected, E::FileAccessError},
    {EPERM,         E::FileNotFound,  E::WriteProtected, E::FileAccessError},
    {EROFS,         E::WriteProtected, E::WriteProtected, E::WriteProtected},
    {ENOSPC,        E::DiskFull,      E::DiskFull,       E::DiskFull},
    {EDQUOT,        E::DiskFull,      E::DiskFull,       E::DiskFull},
    {EFBIG,         E::DiskFull,      E::DiskFull,       E::DiskFull},
    {EMFILE,        E::TooManyFiles,  E::TooManyFiles,   E::TooManyFiles},
    {ENFILE,        E::TooManyFiles,  E::TooManyFiles,   E::TooManyFiles},
    {EIO,           E::DeviceIo,      E::DeviceIo,       E::DeviceIo},
    {ENXIO,         E::DiskNotReady,  E::DiskNotReady,   E::DiskNotReady},
    {ENODEV,        E::DiskNotReady,  E::DiskNotReady,   E::DiskNotReady},
    {ENOMEDIUM,     E::DiskNotReady,  E::DiskNotReady,   E::DiskNotReady},
    {EBADF,         E::BadFileNumber, E::BadFileNumber,  E::BadFileNumber},
};
// clang-format on

}  // namespace

// For example, EACCES gives FileNotFound for Read, WriteProtected for Save and FileAccessError for
// List.
ErrorCode errorCodeFor(int platformError, FileUse use) {
  // The first matching row wins, so a second row for the same number would have no effect.
  for (const Row& row : kRows) {
    if (row.platformError != platformError) continue;
    switch (use) {
      case FileUse::Read: return row.read;
      case FileUse::Save: return row.save;
      case FileUse::List: return row.list;
    }
  }
  // Also reached with 0, which has no row.
  return ErrorCode::FileAccessError;
}

}  // namespace chargen
