/*
 * Runs exportSheet on character files in a temporary directory and checks the status, standard
 * output and standard error it answers with. The text form is held against the report that the
 * interactive program prints when Harness plays it with the same file. The other tests cover input
 * that gives no sheet, output sent to a file, and output that cannot be written. They share
 * request(), which asks for one file and, unless told otherwise, for text with no output file.
 */
#include "exports/sheet_export.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/golden_characters.h"
#include "support/harness.h"
#include "support/temp_directory.h"
#include "support/unprivileged.h"

namespace chargen::testing {
namespace {

// Splits on each whole end mark, so text that finishes with one gives no empty last line. A
// remainder without an end is kept and marked: split on LF, A, LF, B gives "A" and "B <no line
// end>", so the comparison shows the missing end.
std::vector<std::string> linesOf(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + end.size();
  }
  if (start < text.size()) lines.push_back(text.substr(start) + " <no line end>");
  return lines;
}

SheetRequest request(const std::string& directory, const std::string& file,
                     SheetFormat format = SheetFormat::Text, const std::string& outputFile = "") {
  SheetRequest r;
  r.directory = directory;
  r.files = {file};
  r.format = format;
  r.outputFile = outputFile;
  return r;
}

// The text is the printer's report of the same file, line for line, with
// LF where the printer gets CR LF.
TEST(SheetExport, TextIsThePrinterReportOfTheFile) {
  for (const char* file : {"FIGHTER.HRO", "SHORT.HRO"}) {
    Harness h;
    h.disk.files[file] = goldenFile(file);
    // The reply is the name up to its point, FIGHTER for FIGHTER.HRO, though the disk holds the
    // full name.
    const std::string name = std::string(file).substr(0, std::string(file).find('.'));
    h.replies({"2", name.c_str(), "", "", "5", "6"});
    ASSERT_EQ(h.run(), Outcome::Exited) << file;
    ASSERT_EQ(h.printerPort.reports.size(), 1u) << file;
    const std::string& printed = h.printerPort.reports[0];

    TempDirectory dir;
    dir.write(file, goldenFile(file));
    const Answer sheet = exportSheet(request(dir.path().string(), file));
    EXPECT_EQ(sheet.status, 0) << file;
    EXPECT_EQ(sheet.standardError, "") << file;
    EXPECT_EQ(sheet.standardOutput.find('\r'), std::string::npos) << file;
    const std::vector<std::string> paper = linesOf(printed, "\r\n");
    // Two empty or broken reports would also be equal, so a minimum length is asked first.
    ASSERT_GT(paper.size(), 30u) << file;
    EXPECT_EQ(linesOf(sheet.standardOutput, "\n"), paper) << file;

    // An absolute name is taken as it stands, whatever the directory.
    const Answer absolute = exportSheet(request("/", (dir.path() / file).string()));
    EXPECT_EQ(absolute.standardOutput, sheet.standardOutput) << file;
  }
}

TEST(SheetExport, AFileWithoutASheetNamesTheFileAndTheCause) {
  TempDirectory dir;
  dir.write("EMPTY.HRO", "");
  dir.write("JUNK.HRO", "\"A NAME\"\r\n1,2,3\r\n\x1a");  // ends long before its record
  std::filesystem::create_directory(dir.path() / "FOLDER.HRO");
  const struct {
    std::string file;
    std::string cause;
  } cases[] = {
      {"NOBODY.HRO", "No such file or directory"},
      {"EMPTY.HRO", "not a character file"},
      {"JUNK.HRO", "not a character file"},
      {"FOLDER.HRO", "not a character file"},
      {"EMPTY.HRO/INSIDE.HRO", "cannot be read: Not a directory"},
  };
  for (const auto& c : cases) {
    for (const SheetFormat format : {SheetFormat::Text, SheetFormat::Json, SheetFormat::Pdf}) {
      // The relative out.pdf would land in the working directory, which is where the check after
      // the loop looks for it.
      const Answer sheet = exportSheet(request(dir.path().string(), c.file, format, "out.pdf"));
      EXPECT_EQ(sheet.status, 1) << c.file;
      EXPECT_EQ(sheet.standardOutput, "") << c.file;
      EXPECT_EQ(sheet.standardError, "chargen: " + c.file + ": " + c.cause + "\n");
    }
  }
  EXPECT_FALSE(std::filesystem::exists("out.pdf"));
  // Read by a process without privileges: root reads every file.
  dir.write("LOCKED.HRO", goldenFile("FIGHTER.HRO"));
  ::chmod((dir.path() / "LOCKED.HRO").c_str(), 0);
  handToUnprivileged(dir.path());
  handToUnprivileged(dir.path() / "LOCKED.HRO");
  // Mode 0 shuts out the owner as well, so the read fails once root's privileges are gone.
  const std::string locked = runUnprivileged(
      [&] { return exportSheet(request(dir.path().string(), "LOCKED.HRO")).standardError; });
  EXPECT_EQ(locked, "chargen: LOCKED.HRO: cannot be read: Permission denied\n");
}

// -o puts the bytes standard output would get in the file, replacing an old
// one with its mode kept; nothing then goes to standard output.
TEST(SheetExport, OutputGoesToTheFileWithTheSafeSave) {
  TempDirectory dir;
  dir.write("FIGHTER.HRO", goldenFile("FIGHTER.HRO"));
  for (const SheetFormat format : {SheetFormat::Text, SheetFormat::Markdown, SheetFormat::Json}) {
    const Answer toOutput = exportSheet(request(dir.path().string(), "FIGHTER.HRO", format));
    ASSERT_EQ(toOutput.status, 0);
    // If the old file were overwritten without being cut, its long tail of x would show when the
    // contents are compared.
    dir.write("sheet.out", "an older sheet, longer than the new one... " + std::string(9000, 'x'));
    ::chmod((dir.path() / "sheet.out").c_str(), 0640);

    const std::string out = (dir.path() / "sheet.out").string();
    const Answer toFile = exportSheet(request(dir.path().string(), "FIGHTER.HRO", format, out));
    EXPECT_EQ(toFile.status, 0) << toFile.standardError;
    EXPECT_EQ(toFile.standardOutput, "");
    EXPECT_EQ(toFile.standardError, "");
    EXPECT_EQ(dir.read("sheet.out"), toOutput.standardOutput);
    struct stat info {};
    ASSERT_EQ(::stat(out.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits, which must still be the 0640 set
    // above.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // No temporary file may stay beside the result.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"FIGHTER.HRO", "sheet.out"}));
  }
}

// Each failure is one line and status 1, and leaves no file behind or
// changed.
TEST(SheetExport, AnOutputThatCannotBeWrittenIsOneLineAndNothingWritten) {
  TempDirectory dir;
  dir.write("FIGHTER.HRO", goldenFile("FIGHTER.HRO"));
  // Only the file is made read-only; its directory can still be written, so the refusal has to
  // come from the file's own mode, even for a save that would replace the file by name.
  dir.write("locked.txt", "old");
  ::chmod((dir.path() / "locked.txt").c_str(), 0444);
  // The directory nowhere is never created, so the output cannot be opened there.
  const std::string missing = (dir.path() / "nowhere" / "sheet.txt").string();
  const std::string locked = (dir.path() / "locked.txt").string();
  const struct {
    std::string output;
    std::string line;
  } cases[] = {
      {missing, "chargen: " + missing + ": cannot be written: No such file or directory"},
      {locked, "chargen: " + locked + ": cannot be written: Permission denied"},
  };
  for (const auto& c : cases) {
    const Answer sheet =
        exportSheet(request(dir.path().string(), "FIGHTER.HRO", SheetFormat::Pdf, c.output));
    EXPECT_EQ(sheet.status, 1) << c.line;
    EXPECT_EQ(sheet.standardOutput, "") << c.line;
    EXPECT_EQ(sheet.standardError, c.line + "\n");
  }
  EXPECT_EQ(dir.read("locked.txt"), "old");
  EXPECT_EQ(dir.names(), (std::set<std::string>{"FIGHTER.HRO", "locked.txt"}));
}

}  // namespace
}  // namespace chargen::testing
