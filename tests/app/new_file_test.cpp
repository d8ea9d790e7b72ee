#include "app/new_file.h"

#include <gtest/gtest.h>

#include "files/file_names.h"
#include "ports/error.h"
#include "support/harness.h"

namespace chargen::testing {
namespace {

// The memory disk, counting how often the folder is listed.
class CountingDisk : public MemoryDisk {
 public:
  std::vector<std::string> listNames(const std::string& directory) override {
    ++listings;
    return MemoryDisk::listNames(directory);
  }
  int listings = 0;
};

TEST(NewFiles, TakeTheFirstNameNoFileHasInAnyCase) {
  CountingDisk disk;
  disk.files["HEDDA.HRO"] = "other";
  disk.files["Hedda2.HRO"] = "other";
  NewFiles files(disk);
  EXPECT_EQ(files.save("Hedda", "new"), "Hedda3.HRO");
  EXPECT_EQ(files.save("hedda", "newer"), "hedda4.HRO");  // a stem in another case is the same
  EXPECT_EQ(disk.files["HEDDA.HRO"], "other");
  EXPECT_EQ(disk.files["Hedda2.HRO"], "other");
  EXPECT_EQ(disk.files["Hedda3.HRO"], "new");
  EXPECT_EQ(files.save("Bartholo", "b"), "Bartholo.HRO");
  EXPECT_EQ(files.save("Bartholo", "b"), "Barthol2.HRO");
  // Taken by another program since the listing: passed over.
  disk.files["Barthol3.HRO"] = "theirs";
  EXPECT_EQ(files.save("Bartholo", "b"), "Barthol4.HRO");
  EXPECT_EQ(disk.files["Barthol3.HRO"], "theirs");
  EXPECT_EQ(disk.listings, 1);
}

TEST(NewFiles, OfferAFileToReplaceUnderItsOwnSpelling) {
  MemoryDisk disk;
  disk.files["Ida.HRO"] = "mine";
  disk.files["Ida2.HRO"] = "mine";
  disk.files["IDA2.HRO"] = "mine";  // two files that reading IDA2 cannot tell apart
  disk.files["Ida3.HRO"] = "theirs";
  const Disk::MayReplace mine = [&](DiskFile& file) {
    std::string bytes(16, '\0');
    bytes.resize(file.readPiece(bytes.data(), bytes.size()));
    return bytes == "mine";
  };
  EXPECT_EQ(NewFiles(disk).save("IDA", "new", {}, mine), "Ida.HRO");
  EXPECT_EQ(disk.files["Ida.HRO"], "new");
  EXPECT_EQ(disk.files.size(), 4u);
  // Nothing accepted: the first name no file has.
  EXPECT_EQ(NewFiles(disk).save("ida", "newer", {}, mine), "ida4.HRO");
  EXPECT_EQ(disk.files["Ida3.HRO"], "theirs");
}

// The sheet written beside a character file takes no one's place either.
TEST(NewFiles, WithABesideExtensionTakeANameWhoseSheetsNameIsFreeToo) {
  MemoryDisk disk;
  disk.files["jem.PDF"] = "someone's sheet";
  NewFiles files(disk);
  EXPECT_EQ(files.save("Jem", "a", ".pdf"), "Jem2.HRO");
  EXPECT_EQ(files.save("Ida", "b", ".pdf"), "Ida.HRO");
  EXPECT_EQ(besideFileName("Jem2.HRO", ".pdf"), "Jem2.pdf");
}

TEST(NewFiles, FailWhenEveryNameIsTaken) {
  MemoryDisk disk;
  for (int n = 1; n <= kLastFileNumber; ++n) disk.files[numberedFileName("Ida", n)] = "x";
  EXPECT_THROW(NewFiles(disk).save("Ida", "y"), ProgramError);
}

}  // namespace
}  // namespace chargen::testing
