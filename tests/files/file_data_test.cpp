/*
 * Checks how much of a file readFileData takes and how many reads it spends. A counting layer
 * under the disk passes each read and close on, and the test compares both the bytes and the
 * counts. The data ends with the first byte 26, which is kept, or at kMaxFileBytes.
 */
#include "files/file_data.h"

#include <gtest/gtest.h>

#include <string>

#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

// Counts the reads and closes, so that what lies beyond the data is seen to
// stay unread and the file to be closed.
class CountingCalls : public FileCalls {
 public:
  ssize_t read(int fd, char* buffer, std::size_t size) override {
    ++reads;
    return FileCalls::read(fd, buffer, size);
  }
  int close(int fd) override {
    ++closes;
    return FileCalls::close(fd);
  }
  int reads = 0;
  int closes = 0;
};

std::string withEndAt(std::size_t size, std::size_t end) {
  std::string bytes(size, 'x');
  // An end at or past the size, as kNone is, leaves the bytes without one.
  if (end < size) bytes[end] = '\x1a';
  return bytes;
}

TEST(FileData, ReadingStopsAtTheEndByteOrTheLimit) {
  constexpr std::size_t kPiece = 4096;
  constexpr std::size_t kNone = ~std::size_t{0};
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t end;  // where the byte 26 stands, kNone for nowhere
    std::size_t expectedBytes;
    int expectedReads;
  };
  // With the end at 5000, the second piece of 4096 holds it and 5001 bytes are kept. A 5000 byte
  // file without one takes reads of 4096, 904 and 0 bytes, the last showing the end of the file;
  // at the limit no such extra read is made.
  const Case cases[] = {
      {"end in the second piece", 3 * kPiece, 5000, 5001, 2},
      {"end as the first byte", kPiece, 0, 1, 1},
      {"end as the last byte of a piece", 2 * kPiece, kPiece - 1, kPiece, 1},
      {"no end: the whole file", 5000, kNone, 5000, 3},
      {"a large file ended early", kMaxFileBytes + 5000, 1000, 1001, 1},
      {"no end, past the limit: the first mebibyte", kMaxFileBytes + 5000, kNone, kMaxFileBytes,
       static_cast<int>(kMaxFileBytes / kPiece)},
      {"the end past the limit", kMaxFileBytes + 5000, kMaxFileBytes + 10, kMaxFileBytes,
       static_cast<int>(kMaxFileBytes / kPiece)},
  };
  TempDirectory dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for each case so that the counts start at zero, and declared before the disk so that it
    // outlives it.
    CountingCalls calls;
    FileSystemDisk disk{dir.path(), file_location::kDiskSteps, calls};
    const std::string bytes = withEndAt(c.size, c.end);
    dir.write("HERO.HRO", bytes);
    EXPECT_EQ(readFileData(disk, "HERO.HRO"), bytes.substr(0, c.expectedBytes));
    EXPECT_EQ(calls.reads, c.expectedReads);
    EXPECT_EQ(calls.closes, 1);
  }
}

}  // namespace
}  // namespace chargen::testing
