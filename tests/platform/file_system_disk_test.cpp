/*
 * Saves, reads and lists real files in a temporary directory through a FileSystemDisk whose system
 * calls pass through a FailingFileCalls, so that a chosen open, read, write, fsync, close or
 * rename can be made to fail with a chosen errno. The tests turn the resulting ProgramError into a
 * code and location and compare those, then look at the directory itself to see what the failure
 * left there. A fault is armed with failAt before the disk call it is meant for. The directory,
 * calls and disk are made anew for each test.
 */
#include "platform/file_system_disk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "console/error.h"
#include "support/failing_file_calls.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

using Call = FailingFileCalls::Call;

class FileSystemDiskTest : public ::testing::Test {
 protected:
  // The failure of one call, as the program's code and location.
  std::pair<ErrorCode, int> failure(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramError& error) {
      return {error.code(), error.location()};
    }
    // Reached only when the action threw nothing. ADD_FAILURE marks the test failed without ending
    // it, so a value must still be returned. An exception of another type is not caught above and
    // goes on to the test framework.
    ADD_FAILURE() << "no failure";
    return {};
  }

  TempDirectory dir;
  FailingFileCalls calls;
  // Must stay declared after dir and calls: members are built in order of declaration, and the
  // disk is built from both.
  FileSystemDisk disk{dir.path(), calls};
};

TEST_F(FileSystemDiskTest, ReplacesAFileWholeAndLeavesNothingElseBehind) {
  dir.write("HERO.HRO", "old");
  // The CR LF and the 0x1A must come back unchanged, which shows that bytes are neither translated
  // nor cut at an end-of-file mark.
  disk.replaceFile("HERO.HRO", "new bytes\r\n\x1a");
  EXPECT_EQ(disk.readFile("HERO.HRO"), "new bytes\r\n\x1a");
  EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  disk.replaceFile("OTHER.HRO", "");
  EXPECT_EQ(dir.names(), (std::set<std::string>{"HERO.HRO", "OTHER.HRO"}));
}

TEST_F(FileSystemDiskTest, ANameMayHoldADirectory) {
  std::filesystem::create_directory(dir.path() / "sub");
  disk.replaceFile("sub/HERO.HRO", "x");
  EXPECT_EQ(dir.read("sub/HERO.HRO"), "x");
  EXPECT_EQ(disk.readFile((dir.path() / "sub/HERO.HRO").string()), "x");  // absolute
  EXPECT_EQ(failure([&] { disk.replaceFile("nowhere/HERO.HRO", "x"); }),
            std::make_pair(ErrorCode::BadFileName, 640));
  EXPECT_EQ(failure([&] { disk.readFile("nowhere/HERO.HRO"); }),
            std::make_pair(ErrorCode::FileNotFound, 620));
  // A NUL would cut the name short: it is refused, not taken as "A".
  const std::string withNul("A\0B.HRO", 7);
  EXPECT_EQ(failure([&] { disk.replaceFile(withNul, "x"); }).first, ErrorCode::BadFileName);
  // Gives a shortened name something to find, so that FileNotFound below can only come from
  // judging the whole seven-character name.
  dir.write("A", "x");
  EXPECT_EQ(failure([&] { disk.readFile(withNul); }).first, ErrorCode::FileNotFound);
  EXPECT_EQ(dir.names(), (std::set<std::string>{"A", "sub"}));
}

TEST_F(FileSystemDiskTest, WhatIsNoPlainFileIsNoCharacterFile) {
  std::filesystem::create_directory(dir.path() / "DIR.HRO");
  ASSERT_EQ(::mkfifo((dir.path() / "PIPE.HRO").c_str(), 0600), 0);
  EXPECT_EQ(failure([&] { disk.readFile("MISSING.HRO"); }),
            std::make_pair(ErrorCode::FileNotFound, 620));
  EXPECT_EQ(failure([&] { disk.readFile("DIR.HRO"); }).first, ErrorCode::FileNotFound);
  // Nothing writes to this pipe, so a plain blocking open for reading would hang here instead of
  // failing.
  EXPECT_EQ(failure([&] { disk.readFile("PIPE.HRO"); }).first, ErrorCode::FileNotFound);
  // Saving over a directory fails as a bad name and leaves it there.
  EXPECT_EQ(failure([&] { disk.replaceFile("DIR.HRO", "x"); }),
            std::make_pair(ErrorCode::BadFileName, 644));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "DIR.HRO"));
  EXPECT_EQ(dir.names(), (std::set<std::string>{"DIR.HRO", "PIPE.HRO"}));
}

TEST_F(FileSystemDiskTest, ListsFilesButNotDirectories) {
  dir.write("B.HRO", "");
  dir.write("a.txt", "");
  std::filesystem::create_directory(dir.path() / "C.HRO");
  std::vector<std::string> names = disk.listNames("");
  // A directory is listed in no fixed order. Sorted by character code, the capital B comes before
  // the small a.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B.HRO", "a.txt"}));
  EXPECT_EQ(failure([&] { disk.listNames("nowhere"); }).second, 610);
}

struct SaveFault {
  Call call;
  // Counts from 0 among calls of the same kind: {Write, 3} lets three writes through and fails the
  // fourth.
  int nth;
  int platformError;
  ErrorCode code;
  // Tells the failing step: 640 open, 641 write, 642 fsync, 643 close, 644 rename. ENOSPC gives
  // DiskFull at three of them, and only the location tells these apart.
  int location;
};

// Every step of a save, failing as the platform can make it fail.
const SaveFault kSaveFaults[] = {
    {Call::Open, 0, EROFS, ErrorCode::WriteProtected, 640},
    {Call::Open, 0, EACCES, ErrorCode::WriteProtected, 640},
    {Call::Open, 0, ENAMETOOLONG, ErrorCode::BadFileName, 640},
    {Call::Open, 0, EMFILE, ErrorCode::TooManyFiles, 640},
    {Call::Open, 0, ENFILE, ErrorCode::TooManyFiles, 640},
    {Call::Open, 0, ENOSPC, ErrorCode::DiskFull, 640},
    {Call::Open, 0, ENXIO, ErrorCode::DiskNotReady, 640},
    {Call::Write, 0, ENOSPC, ErrorCode::DiskFull, 641},
    {Call::Write, 3, ENOSPC, ErrorCode::DiskFull, 641},  // part of the file is out
    {Call::Write, 2, EDQUOT, ErrorCode::DiskFull, 641},
    {Call::Write, 1, EIO, ErrorCode::DeviceIo, 641},
    {Call::Fsync, 0, EIO, ErrorCode::DeviceIo, 642},
    {Call::Fsync, 0, ENOSPC, ErrorCode::DiskFull, 642},
    {Call::Close, 0, EIO, ErrorCode::DeviceIo, 643},
    {Call::Rename, 0, EXDEV, ErrorCode::FileAccessError, 644},  // no closer code
};

TEST_F(FileSystemDiskTest, AFailedSaveLeavesTheOldFileExactlyAsItWas) {
  const std::string old = "old character\r\n\x1a";
  const std::string replacement(1000, 'n');
  // Splits the 1000-byte replacement into writes of 100, so the rows for later writes have a call
  // to fail; with {Write, 3}, 300 bytes are already out.
  calls.maxWrite = 100;
  for (const SaveFault& f : kSaveFaults) {
    SCOPED_TRACE(std::string("errno ") + std::to_string(f.platformError) + " at call " +
                 std::to_string(static_cast<int>(f.call)) + "/" + std::to_string(f.nth));
    // Puts the old content back for each row, so a row that damaged the file cannot spoil the ones
    // after it.
    dir.write("HERO.HRO", old);
    calls.failAt(f.call, f.nth, f.platformError);
    EXPECT_EQ(failure([&] { disk.replaceFile("HERO.HRO", replacement); }),
              std::make_pair(f.code, f.location));
    EXPECT_EQ(dir.read("HERO.HRO"), old);
    EXPECT_EQ(dir.names(), std::set<std::string>{"HERO.HRO"});
  }
  calls.failAt(Call::None, 0, 0);
  disk.replaceFile("HERO.HRO", replacement);  // and the next save works
  EXPECT_EQ(dir.read("HERO.HRO"), replacement);
}

TEST_F(FileSystemDiskTest, ADirectoryThatCannotBeFlushedFailsNoSave) {
  // The second fsync of a save is the directory's; the file's own is number 0, whose failure does
  // fail the save, with 642.
  calls.failAt(Call::Fsync, 1, EINVAL);
  disk.replaceFile("HERO.HRO", "new");
  EXPECT_EQ(dir.read("HERO.HRO"), "new");
}

TEST_F(FileSystemDiskTest, AFailedReadGivesItsCode) {
  dir.write("HERO.HRO", "x");
  calls.failAt(Call::Open, 0, EMFILE);
  EXPECT_EQ(failure([&] { disk.readFile("HERO.HRO"); }),
            std::make_pair(ErrorCode::TooManyFiles, 620));
  calls.failAt(Call::Open, 0, EACCES);  // refused: reported as missing
  EXPECT_EQ(failure([&] { disk.readFile("HERO.HRO"); }).first, ErrorCode::FileNotFound);
  calls.failAt(Call::Read, 0, EIO);
  EXPECT_EQ(failure([&] { disk.readFile("HERO.HRO"); }),
            std::make_pair(ErrorCode::DeviceIo, 621));
}

TEST_F(FileSystemDiskTest, AFailureKeepsTheSystemsReasonBesideItsCode) {
  const auto reason = [&](const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramError& error) {
      return error.systemError();
    }
    // No errno is negative, so an action that throws nothing fails the comparison.
    return -1;
  };
  EXPECT_EQ(reason([&] { disk.readFile("MISSING.HRO"); }), ENOENT);
  dir.write("HERO.HRO", "x");
  calls.failAt(Call::Open, 0, EACCES);  // reported as missing, but the reason stays
  EXPECT_EQ(reason([&] { disk.readFile("HERO.HRO"); }), EACCES);
  // An error raised without a system call behind it carries 0 as its reason.
  EXPECT_EQ(ProgramError(ErrorCode::Overflow, 501).systemError(), 0);
}

}  // namespace
}  // namespace chargen::testing
