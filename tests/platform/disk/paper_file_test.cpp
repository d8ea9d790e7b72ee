#include "platform/disk/paper_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

TEST(PaperFile, APlainFileGivesItsFirstBytesOnly) {
  TempDirectory dir;
  dir.write("papersize", "letter\n");
  EXPECT_EQ(paperFileHead((dir.path() / "papersize").c_str()), "letter\n");
  dir.write("empty", "");
  EXPECT_EQ(paperFileHead((dir.path() / "empty").c_str()), "");

  // A gibibyte with no line in it: only the head is read (a read of the
  // whole would take seconds and the memory of it).
  const std::filesystem::path huge = dir.path() / "huge";
  const int fd = open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
  close(fd);
  const std::optional<std::string> head = paperFileHead(huge.c_str());
  ASSERT_TRUE(head);
  EXPECT_EQ(*head, std::string(kPaperFileHead, '\0'));
}

// None of these is read, and none is waited on: a FIFO with no writer
// (through a link as well), a device that never ends, a folder, nothing.
TEST(PaperFile, WhatIsNoPlainFileGivesNothingAtOnce) {
  TempDirectory dir;
  const std::filesystem::path fifo = dir.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(fifo, dir.path() / "link");
  for (const std::filesystem::path& path :
       {fifo, dir.path() / "link", std::filesystem::path("/dev/zero"), dir.path(),
        dir.path() / "missing"}) {
    EXPECT_EQ(paperFileHead(path.c_str()), std::nullopt) << path;
  }
}

}  // namespace
}  // namespace chargen::testing
