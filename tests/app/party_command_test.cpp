// The party's answer: its files saved under names no file has, its lines
// for standard error, its sheets, and a PDF handed over as records.
#include "app/party_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "answers/sheet_answer.h"
#include "files/character_record.h"
#include "files/file_names.h"
#include "support/harness.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

CommandLine partyOf(int size, std::string directory = "", SheetFormat format = SheetFormat::Text) {
  CommandLine c;
  c.action = CommandLine::Action::Party;
  c.partySize = size;
  c.seed = 7;
  c.directory = std::move(directory);
  c.sheetFormat = format;
  return c;
}

TEST(PartyCommand, SavesEachUnderANewNameAndSaysSoOnce) {
  TempDirectory dir;
  std::vector<std::string> told;
  const auto tell = [&told](const std::string& line) { told.push_back(line); };
  const Answer answer = answerParty(partyOf(3, dir.path().string()), false, tell);
  EXPECT_EQ(answer.status, 0) << answer.standardError;
  ASSERT_EQ(told.size(), 3u);
  ASSERT_EQ(dir.names().size(), 3u);
  for (const std::string& name : dir.names()) {
    Character read;
    readCharacterRecord(dir.read(name), read, kTables.catalog);
    const std::string line =
        "chargen: " + read.name + " saved in " + dir.path().string() + "/" + name;
    EXPECT_NE(std::find(told.begin(), told.end(), line), told.end()) << line;
    EXPECT_NE(answer.standardOutput.find("CHARACTER NAME:   " + read.name + "\n"),
              std::string::npos);
  }
  // No seed given: the one used is named first.
  told.clear();
  CommandLine unseeded = partyOf(1);
  unseeded.seed.reset();
  answerParty(unseeded, false, tell);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].starts_with("chargen: the party's seed is ")) << told[0];
}

TEST(PartyCommand, HandsAPdfOverAsRecordsAndRefusesOneForATerminalFirst) {
  // The export program is the test's to stand in for.
  const Answer pdf =
      answerParty(partyOf(2, "", SheetFormat::Pdf), false, {}, nullptr, [] { return true; });
  EXPECT_EQ(pdf.exportArguments,
            (std::vector<std::string>{"--format", "pdf", "--roster", "7/best-of-three/no-kits",
                                      "--records"}));
  // The records, with the party's record, are the party the other formats show.
  SheetRequest request;
  request.party = PartyRecord{7, "best-of-three", false};
  const Answer fromRecords = writeRecordSheets(pdf.exportInput, request, nullptr);
  EXPECT_EQ(fromRecords.status, 0) << fromRecords.standardError;
  EXPECT_EQ(fromRecords.standardOutput, answerParty(partyOf(2), false, {}).standardOutput);

  TempDirectory dir;
  const Answer refused = answerParty(partyOf(2, dir.path().string(), SheetFormat::Pdf), true, {});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.exportArguments.empty());
  EXPECT_TRUE(dir.names().empty()) << "saved before the refusal";
}

}  // namespace
}  // namespace chargen::testing
