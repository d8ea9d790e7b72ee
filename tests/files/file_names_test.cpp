/*
 * Checks how a typed name is turned into a character file name, and how the program asks for that
 * name on screen. The first tests call the name functions directly. The dialogue tests give a
 * Harness its replies, run the program and compare the screen rows, the pauses or the names the
 * disk received. Replies are used up in order, starting with the main menu choice: 2 opens the
 * read form and 4 the save form.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace chargen::testing {
namespace {

TEST(NormaliseFileName, CutsAtThePointKeepsEightCharactersAndAddsTheExtension) {
  // Only the file name is limited to eight characters; the cut name keeps all that stood before
  // the point. A drive or folder part counts towards the eight, so "B:LONGNAME" keeps "B:LONGNA".
  // The limit is in characters, not bytes: the last case keeps eight letters in ten bytes and
  // loses its "!".
  const struct {
    const char* typed;
    const char* cutName;
    const char* fileName;
  } cases[] = {
      {"HERO", "HERO", "HERO.HRO"},
      {"HERO.TXT", "HERO", "HERO.HRO"},
      {"HERO.HRO", "HERO", "HERO.HRO"},
      {"ABCDEFGHIJ", "ABCDEFGHIJ", "ABCDEFGH.HRO"},
      {"B:LONGNAME", "B:LONGNAME", "B:LONGNA.HRO"},
      {"MY HERO", "MY HERO", "MY HERO.HRO"},
      {"hero", "hero", "hero.HRO"},
      {"sub/hero", "sub/hero", "sub/hero.HRO"},
      {"", "", ".HRO"},
      {".HIDDEN", "", ".HRO"},
      {"?", "?", "?.HRO"},
      {"?X.Y", "?X", "?X.HRO"},
      {"\xc3\x89L\xc3\x89ONORE!", "\xc3\x89L\xc3\x89ONORE!", "\xc3\x89L\xc3\x89ONORE.HRO"},
  };
  for (const auto& c : cases) {
    const NormalisedName name = normaliseFileName(c.typed);
    EXPECT_EQ(name.cutName, c.cutName) << c.typed;
    EXPECT_EQ(name.fileName, c.fileName) << c.typed;
  }
}

TEST(FileNames, ANameNeedsANamePartAndACharacterFileTheExtension) {
  EXPECT_TRUE(hasNamePart("HERO.HRO"));
  EXPECT_TRUE(hasNamePart("sub/HERO.HRO"));
  EXPECT_FALSE(hasNamePart(".HRO"));
  EXPECT_FALSE(hasNamePart("sub/.HRO"));
  // Case does not matter and the last extension decides. ".HRO" passes here although it has no
  // name part, so the two checks are independent of each other.
  for (const char* name : {"A.HRO", "a.hro", "B.Hro", "X.Y.HRO", ".HRO"}) {
    EXPECT_TRUE(isCharacterFileName(name)) << name;
  }
  for (const char* name : {"HRO", "A.HROX", "A.HR", "AHRO", "A.HRO.BAK", "A.TXT"}) {
    EXPECT_FALSE(isCharacterFileName(name)) << name;
  }
}

const std::vector<std::string> kReadLines = {
    "ENTER FILENAME OF CHARACTER TO READ OR ? FOR LIST",
    "DO NOT ENTER EXTENTION (.HRO)",
    "",
    "ENTER FILENAME OR (?) ?",
};

// The first list is taken by value, so the shared expected rows are not changed by the joining.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class FileNameDialogue : public ::testing::Test {
 protected:
  // The files are empty because the listing tests look at names alone.
  void files(std::initializer_list<const char*> names) {
    for (const char* name : names) h.disk.replaceFile(name, "");
  }

  Harness h;
};

TEST_F(FileNameDialogue, TheReadFormStandsOnAClearedScreen) {
  // The menu choice is the only reply, so the run stops with the form still waiting for a name.
  h.replies({"2"});
  h.run();
  EXPECT_EQ(Harness::trimmedRows(h.screen()), kReadLines);
}

TEST_F(FileNameDialogue, TheSaveFormFollowsWhatIsOnTheScreen) {
  h.replies({"4"});
  h.run();
  const std::vector<std::string> rows = Harness::trimmedRows(h.screen());
  // Twelve menu rows, with the echoed choice on the last, and four form rows make 16. The size
  // must hold before rows are taken by index below.
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows[11], "ENTER 1-6? 4");
  EXPECT_EQ(
      std::vector<std::string>(rows.begin() + 12, rows.end()),
      (std::vector<std::string>{"ENTER FILENAME OF CHARACTER TO SAVE OR  ?  FOR LIST",
                                "DO NOT ENTER EXTENTION (.HRO)", "", "ENTER FILENAME OR (?) ?"}));
}

TEST_F(FileNameDialogue, TheListingPutsSixEntriesOnALine) {
  // An entry pads the name to eight characters and keeps the extension's own case. The second case
  // has six character files besides NOTES.TXT and must fill one line exactly; the third has seven
  // and starts a second line.
  const struct {
    std::initializer_list<const char*> names;
    std::vector<std::string> listing;
  } cases[] = {
      {{"HERO.HRO"}, {"HERO    .HRO"}},
      {{"A.HRO", "BB.hro", "NOTES.TXT", "CCC.HRO", "DDDDDDDD.HRO", "E.HRO", "F.Hro"},
       {"A       .HRO BB      .hro CCC     .HRO DDDDDDDD.HRO E       .HRO F       .Hro"}},
      {{"A.HRO", "B.HRO", "C.HRO", "D.HRO", "E.HRO", "F.HRO", "G.HRO"},
       {"A       .HRO B       .HRO C       .HRO D       .HRO E       .HRO F       .HRO",
        "G       .HRO"}},
  };
  for (const auto& c : cases) {
    // Each case gets its own Harness, so files of an earlier case cannot show up in the listing.
    Harness run;
    for (const char* name : c.names) run.disk.replaceFile(name, "");
    run.replies({"2", "?"});
    run.run();
    EXPECT_EQ(Harness::trimmedRows(run.screen()), plus(plus(c.listing, {""}), kReadLines));
  }
}

TEST_F(FileNameDialogue, AnyNameBeginningWithAQuestionMarkAsksForTheListing) {
  files({"HERO.HRO"});
  h.replies({"4", "?ANYTHING", "?"});
  h.run();
  const std::vector<std::string> listed = {"HERO    .HRO",
                                           "",
                                           "ENTER FILENAME OF CHARACTER TO SAVE OR  ?  FOR LIST",
                                           "DO NOT ENTER EXTENTION (.HRO)",
                                           "",
                                           "ENTER FILENAME OR (?) ?"};
  // Prompts count from 0: the menu, the first request for a name, then the request after the first
  // listing.
  EXPECT_EQ(h.promptRows(2), listed);
  // The second listing clears the screen again: the first one is gone.
  EXPECT_EQ(Harness::trimmedRows(h.screen()), listed);
}

TEST_F(FileNameDialogue, NoCharacterFilesGiveTheMessageAndTheNameIsAskedAgain) {
  files({"NOTES.TXT"});
  h.replies({"2", "?"});
  h.run();
  // Pauses and saved screens share an index, so screen 1 is what stood there during the pause of
  // 3000.
  ASSERT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));
  const Screen& during = h.pause.screens[1];
  EXPECT_EQ(Harness::trimmedRows(during),
            std::vector<std::string>{"NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK"});
  EXPECT_EQ(during.at(0, 0).color, 15);
  EXPECT_EQ(Harness::trimmedRows(h.screen()),
            plus({"NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK", ""}, kReadLines));
  // Row 2 is the form's first row, below the message and a blank row: the message's colour 15 must
  // not carry over into it.
  EXPECT_EQ(h.screen().at(2, 0).color, 7);
}

TEST_F(FileNameDialogue, AFailingListingGoesToTheHandler) {
  h.disk.listFails = ErrorCode::DiskNotReady;
  // The 6 answers the main menu, to which the program returns after the failure, and ends the run.
  h.replies({"2", "?", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  EXPECT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));
  EXPECT_EQ(Harness::trimmedRows(h.pause.screens[1])[0],
            "DISK NOT READY: INSERT DISK AND CLOSE DRIVE DOOR");
  EXPECT_EQ(h.promptRows(2)[0], "               MAIN MENU");
}

TEST_F(FileNameDialogue, ACommaIsRefusedUnlessTheNameIsQuoted) {
  // Unquoted, the comma splits the reply into two items where one is wanted. Quoted, it belongs to
  // the name, and the quotes themselves do not reach the file name.
  h.replies({"4", "A,B", "\"A,B\""});
  h.run();
  const std::vector<std::string> rows = h.promptRows(2);
  EXPECT_EQ(rows[rows.size() - 2], "?Redo from start");
  EXPECT_EQ(rows.back(), "ENTER FILENAME OR (?) ?");  // asked again at once
  EXPECT_EQ(h.disk.order, std::vector<std::string>{"A,B.HRO"});
}

}  // namespace
}  // namespace chargen::testing
