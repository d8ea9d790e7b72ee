/*
 * Plays whole sessions of the program, reading and saving characters by menu replies, and checks
 * the screens, the pauses, the character in memory and the files. The first fixture uses the
 * Harness with its disk in memory. The second puts a real temporary directory under the program
 * and can make a chosen system call fail. Screens are found by the number of their prompt, counted
 * from 0 for the first menu, so a reply added to a session shifts the numbers after it.
 */
#include "files/character_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>
#include <set>

#include "files/character_record.h"
#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "support/failing_file_calls.h"
#include "support/golden_characters.h"
#include "support/harness.h"
#include "support/menu_rows.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

// The two pages of FIGHTER.HRO's sheet.
const std::vector<std::string> kFighterPageOne = {
    "                           CHARACTER NAME:   BRUNO",
    "",
    "ABILITIES:",
    "",
    "STRENGTH             16",
    "INTELLIGENCE         12",
    "WISDOM               9",
    "DEXTERITY            14",
    "CONSTITUTION         13",
    "CHARISMA             10",
    "",
    "RACE: HUMAN",
    "",
    "CLASS:  FIGHTER",
    "",
    "SEX: MALE",
    "",
    "ALIGNMENT: LAWFUL GOOD",
    "",
    "",
    "RETURN WHEN READY TO CONTINUE?",
};
// The sheet asks for Return after this page too, so showing a character takes two empty replies.
const std::vector<std::string> kFighterPageTwo = {
    "ABILITY ADJUSTMENTS",
    "",
    "HIT PROBILITY                0",
    "DAMAGE ADJUSTMENT            1",
    "WEIGHT ALLOWANCE             350 #",
    "OPEN DOORS ON A          1-  3",
    "BEND BARS/ LIFT GATES        10 %",
    "MAGICAL ATTACK ADJUSTMENT    0",
    "",
    "HIT POINT ADJUSTMENT         0  /HIT DIE",
    "SYSTEM SHOCK SURVIVAL        85 %",
    "RESURUCTION SURVIVAL         90 %",
    "",
    "MAX NUMBER OF HENCHMEN       4",
    "LOYALTY BASE                 0 %",
    "REACTION ADJUSTMENT          0 %",
    "",
    "SAVINGS =  140  GOLD PIECES",
    "HIT RETURN TO CONTINUE",
};

// Joins two lists of rows, here the row with the typed name and the message expected under it. The
// first list is taken by value, as it becomes the result.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Rows first to last of a screen's trimmed rows.
std::vector<std::string> rowsFrom(const Screen& screen, std::size_t first) {
  // A screen with too few rows gives an empty list, so the test fails on the comparison and not on
  // an iterator past the end.
  const std::vector<std::string> rows = Harness::trimmedRows(screen);
  return first < rows.size() ? std::vector<std::string>(
                                   rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end())
                             : std::vector<std::string>{};
}

class CharacterFiles : public ::testing::Test {
 protected:
  // Tests that count the files on the disk rely on there being these two at the start.
  CharacterFiles() {
    h.disk.files["FIGHTER.HRO"] = goldenFile("FIGHTER.HRO");
    h.disk.files["SHORT.HRO"] = goldenFile("SHORT.HRO");
  }
  Harness h;
};

TEST_F(CharacterFiles, AReadFileIsShownAndSavesBackByteForByte) {
  // Reads with 2 and saves with 4. There is no 6 to leave with, so the session stops when the
  // replies run out, and the outcome is not checked.
  h.replies({"2", "FIGHTER", "", "", "4", "COPY"});
  h.run();
  EXPECT_EQ(h.program.character, fighter());
  // Prompt 0 is the menu and prompt 1 the file name, so the two pages are prompts 2 and 3 and the
  // menu is back at 4.
  EXPECT_EQ(h.promptRows(2), kFighterPageOne);
  EXPECT_EQ(h.promptRows(3), kFighterPageTwo);
  EXPECT_EQ(h.promptRows(4), kMainMenuRows);
  EXPECT_EQ(h.disk.files.at("COPY.HRO"), goldenFile("FIGHTER.HRO"));
}

TEST_F(CharacterFiles, ControlCharactersInANameComeBackByteForByte) {
  // What reaches the terminal is made harmless there; the record, the
  // screen model and the saved file keep the name as the file had it.
  const std::string name = "\x1b]2;TITLE\a\x1b[41mEVIL\x1b[2J";
  std::string file = goldenFile("FIGHTER.HRO");
  file.replace(1, 5, name);  // BRUNO, between the quotes of line 1
  h.disk.files["EVIL.HRO"] = file;
  h.replies({"2", "EVIL", "", "", "4", "COPY"});
  h.run();
  EXPECT_EQ(h.program.character.name, name);
  // Column 45 is where the name starts on the first page. The escape byte stands there as one
  // character of the screen model.
  EXPECT_EQ(h.terminal.prompts.at(2).at(0, 45).ch, U'\x1b');
  EXPECT_EQ(h.disk.files.at("COPY.HRO"), file);
}

TEST_F(CharacterFiles, SavingOverAFileReplacesItWithoutAQuestion) {
  // The old content is no character record, so the save must not depend on being able to read it.
  h.disk.files["SHORT.HRO"] = "an older character";
  h.replies({"2", "FIGHTER", "", "", "4", "SHORT", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  EXPECT_EQ(h.disk.files.at("SHORT.HRO"), goldenFile("FIGHTER.HRO"));
}

TEST_F(CharacterFiles, TheShortFileKeepsTheGoldAndGoodsInMemory) {
  h.replies({"2", "FIGHTER", "", "", "2", "SHORT", "", ""});
  h.run();
  // The second sheet starts at prompt 6, after the menu at 4 and the name at 5, so this is its
  // second page.
  const std::vector<std::string> pageTwo = h.promptRows(7);
  EXPECT_NE(std::find(pageTwo.begin(), pageTwo.end(), "SAVINGS =  140  GOLD PIECES"),
            pageTwo.end());
  // Compares the whole character, so goods lost or changed by the second read would show as well
  // as the gold.
  EXPECT_EQ(h.program.character, pipOver(fighter()));
}

TEST_F(CharacterFiles, AMissingFileChangesNothingAndShowsNoSheet) {
  h.replies({"2", "FIGHTER", "", "", "2", "NOBODY", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  EXPECT_EQ(h.program.character, fighter());
  ASSERT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));  // the title, the message
  // The message is gone by the next prompt, so it is looked for in the screen kept during the
  // second pause.
  const Screen& during = h.pause.screens[1];
  EXPECT_EQ(rowsFrom(during, 3),
            (std::vector<std::string>{"ENTER FILENAME OR (?) ? NOBODY",
                                      "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK"}));
  // The message is shown in colour 15. The last check of this test finds 7 again, so the colour
  // does not leak into the menu.
  EXPECT_EQ(during.at(4, 0).color, 15);
  // The first read gives five prompts with the menu after it, then come one name and one menu. A
  // sheet would add two more.
  ASSERT_EQ(h.terminal.prompts.size(), 7u);  // no sheet
  EXPECT_EQ(h.promptRows(6), kMainMenuRows);
  EXPECT_EQ(h.terminal.prompts[6].at(0, 15).color, 7);
}

TEST_F(CharacterFiles, AnEmptyNameGoesBackToTheMenuWithoutAWord) {
  for (const char* name : {"", "   ", ".HRO"}) {
    // A harness of its own for each name starts with an empty disk, so the last check can show
    // that the save made nothing.
    Harness run;
    // Tries the same name for reading and then for saving.
    run.replies({"2", name, "4", name, "6"});
    EXPECT_EQ(run.run(), Outcome::Exited) << name;
    EXPECT_EQ(run.promptRows(2), kMainMenuRows) << name;
    EXPECT_EQ(run.promptRows(4), kMainMenuRows) << name;
    // The one pause is that of the title; an error message would add a second.
    EXPECT_EQ(run.pause.counts, std::vector<int>{1000}) << name;
    EXPECT_TRUE(run.disk.files.empty()) << name;
  }
}

TEST_F(CharacterFiles, AFileCutShortIsReportedAndLeavesTheCharacterAsItWas) {
  const std::string golden = goldenFile("FIGHTER.HRO");
  // Half the file ends in the middle of the record, after some values could already have been
  // read.
  h.disk.files["CUT.HRO"] = golden.substr(0, golden.size() / 2);
  // The empty reply after CUT answers the question to resume, not a page of a sheet.
  h.replies({"2", "SHORT", "", "", "2", "CUT", "", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  // The character is still the one from SHORT alone, with no value from the half that could be
  // read.
  EXPECT_EQ(h.program.character, pipOver(Character{}));
  EXPECT_EQ(rowsFrom(h.terminal.prompts[6], 3),
            (std::vector<std::string>{"ENTER FILENAME OR (?) ? CUT", "ERROR 62 AT LINE 632",
                                      "HIT ENTER TO RESUME?"}));
  EXPECT_EQ(h.terminal.prompts[6].at(4, 0).color, 15);
  EXPECT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));
  ASSERT_EQ(h.terminal.prompts.size(), 8u);  // no second sheet
  EXPECT_EQ(h.promptRows(7), kMainMenuRows);
}

TEST_F(CharacterFiles, ANameThatCannotBeCreatedIsABadFileName) {
  h.disk.replaceFails = ErrorCode::BadFileName;
  h.replies({"4", "HERO", "6"});
  EXPECT_EQ(h.run(), Outcome::Exited);
  ASSERT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));
  // A save asks for its name on row 15 and puts the message on row 16, while a read uses rows 3
  // and 4.
  EXPECT_EQ(rowsFrom(h.pause.screens[1], 15),
            (std::vector<std::string>{"ENTER FILENAME OR (?) ? HERO", "BAD FILE NAME"}));
  EXPECT_EQ(h.pause.screens[1].at(16, 0).color, 15);
  EXPECT_EQ(h.promptRows(2), kMainMenuRows);
  EXPECT_EQ(h.disk.files.size(), 2u);  // the two golden files alone
}

// The real disk under the whole program, with its system calls failing on
// request.
class CharacterFilesOnDisk : public ::testing::Test {
 protected:
  CharacterFilesOnDisk() { dir.write("FIGHTER.HRO", goldenFile("FIGHTER.HRO")); }

  // Answers the prompts of the fixture's program in turn and gives its outcome. The lambda keeps
  // its own copy of the replies and is mutable because it takes them off the front.
  Outcome run(std::deque<std::string> replies) {
    h.terminal.source = [this,
                         replies](const Screen& screen) mutable -> std::optional<std::string> {
      if (screen.rowText(screen.cursorRow).starts_with("HIT ENTER TO RESUME")) {
        onResumePrompt();
      }
      // No value means the input has ended.
      if (replies.empty()) return std::nullopt;
      std::string next = replies.front();
      replies.pop_front();
      return next;
    };
    return runChargen(program);
  }

  std::function<void()> onResumePrompt = [] {};
  // The order of these members matters, as they are built from top to bottom: disk needs dir and
  // calls, and program needs h and disk.
  TempDirectory dir;
  FailingFileCalls calls;
  FileSystemDisk disk{dir.path(), file_location::kDiskSteps, calls};
  Harness h;
  Program program{h.console, h.printer, h.random, disk};
};

// A save failing at each of its steps in turn: every write of the file (40
// bytes at a time), creating, flushing, closing and putting it in place.
// Each time the handler's message shows, the old file stays byte for byte
// with nothing beside it, and the next save works.
TEST_F(CharacterFilesOnDisk, ASaveInterruptedAtAnyStepKeepsTheOldFileAndALaterSaveWorks) {
  using Call = FailingFileCalls::Call;
  // One place to fail. nth counts calls of that kind from 0, and an empty message means that the
  // save is expected to succeed.
  struct Step {
    Call call;
    int nth;
    int platformError;
    std::vector<std::string> message;
  };
  const std::string old = "the old hero\r\n\x1a";
  const std::string saved = goldenFile("FIGHTER.HRO");
  calls.maxWrite = 40;
  // Rounds up, so a last piece shorter than 40 bytes counts as a write: 100 bytes would give (100
  // + 39) / 40 = 3.
  const int writes = static_cast<int>((saved.size() + calls.maxWrite - 1) / calls.maxWrite);
  std::vector<Step> steps;
  steps.reserve(static_cast<std::size_t>(writes) + 1);
  for (int n = 0; n < writes; ++n) {
    steps.push_back({Call::Write, n, ENOSPC, {"ERROR 61 AT LINE 641", "HIT ENTER TO RESUME?"}});
  }
  // The same call fails with two different errors because the program tells them apart: one is
  // taken for a bad name, the other gets the general message with its question.
  steps.push_back({Call::Open, 0, EMFILE, {"BAD FILE NAME"}});
  steps.push_back({Call::Open, 0, EROFS, {"ERROR 70 AT LINE 640", "HIT ENTER TO RESUME?"}});
  steps.push_back({Call::Fsync, 0, EIO, {"ERROR 57 AT LINE 642", "HIT ENTER TO RESUME?"}});
  steps.push_back({Call::Close, 0, EIO, {"ERROR 57 AT LINE 643", "HIT ENTER TO RESUME?"}});
  steps.push_back({Call::Rename, 0, EXDEV, {"ERROR 75 AT LINE 644", "HIT ENTER TO RESUME?"}});
  // One write past the last: the save does not fail, so none was left out.
  steps.push_back({Call::Write, writes, ENOSPC, {}});

  for (const Step& step : steps) {
    SCOPED_TRACE("call " + std::to_string(static_cast<int>(step.call)) + " number " +
                 std::to_string(step.nth));
    // The step before left the new character in this file, so the old content is put back each
    // time.
    dir.write("HERO.HRO", old);
    // Screens, pauses and replies start afresh for each step, while the directory and the failing
    // calls are shared.
    Harness run;
    Program saving{run.console, run.printer, run.random, disk};
    // Reads the fighter, then saves to HERO twice: the first save meets the failure and the second
    // must work.
    std::deque<std::string> replies = {"2", "FIGHTER", "", "", "4", "HERO", "4", "HERO", "6"};
    bool armed = false;
    std::optional<std::string> afterFailure;
    std::set<std::string> namesAfterFailure;
    run.terminal.source = [&](const Screen& screen) -> std::optional<std::string> {
      const std::string row = screen.rowText(screen.cursorRow);
      // Answered outside the list because not each failure asks this question; the list can then
      // be the same for all steps.
      if (row.starts_with("HIT ENTER TO RESUME")) return "";
      // The first menu after arming comes once the failed save is over. The files are looked at
      // here, before the second save replaces them, and the failure is switched off so that save
      // can succeed.
      if (armed && !afterFailure && row.starts_with("ENTER 1-6")) {  // the first save is over
        afterFailure = dir.read("HERO.HRO");
        namesAfterFailure = dir.names();
        calls.failAt(Call::None, 0, 0);
      }
      if (replies.empty()) return std::nullopt;
      // Four replies are left when the first HERO is next. Arming no earlier keeps the calls made
      // for reading FIGHTER out of the count.
      if (!armed && replies.size() == 4) {  // the first save asks for its name
        calls.failAt(step.call, step.nth, step.platformError);
        armed = true;
      }
      std::string next = replies.front();
      replies.pop_front();
      return next;
    };
    EXPECT_EQ(runChargen(saving), Outcome::Exited);

    // The step past the last write: there is no message pause, and the first save has already put
    // the new file in place.
    if (step.message.empty()) {
      EXPECT_EQ(run.pause.counts, std::vector<int>{1000});
      EXPECT_EQ(afterFailure, saved);
    } else {
      ASSERT_EQ(run.pause.counts, (std::vector<int>{1000, 3000}));
      const Screen& message = run.pause.screens.at(1);
      EXPECT_EQ(rowsFrom(message, 15),
                std::vector<std::string>{"ENTER FILENAME OR (?) ? HERO"} + step.message);
      EXPECT_EQ(message.at(16, 0).color, 15);
      EXPECT_EQ(afterFailure, old);
    }
    // Holds for failure and success alike, so no temporary file outlives the save.
    EXPECT_EQ(namesAfterFailure, (std::set<std::string>{"FIGHTER.HRO", "HERO.HRO"}));
    EXPECT_EQ(dir.read("HERO.HRO"), saved);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"FIGHTER.HRO", "HERO.HRO"}));
  }
}

TEST_F(CharacterFilesOnDisk, AFileGoneBetweenTheListingAndTheReadIsAMissingCharacter) {
  dir.write("GONE.HRO", goldenFile("SHORT.HRO"));
  std::vector<std::string> listing;
  // The replies belong to the lambda, while listing and dir are reached by reference, so the rows
  // can be checked after the run.
  h.terminal.source =
      [&, replies = std::deque<std::string>{"2", "FIGHTER", "", "", "2", "?", "GONE", "6"}](
          const Screen& screen) mutable -> std::optional<std::string> {
    if (replies.empty()) return std::nullopt;
    // The program asks for a name again under the listing. The file is removed at that moment,
    // after it was listed and before its name is given.
    if (replies.front() == "GONE") {  // the listing stands on the screen
      listing = Harness::trimmedRows(screen);
      std::filesystem::remove(dir.path() / "GONE.HRO");
    }
    std::string next = replies.front();
    replies.pop_front();
    return next;
  };
  EXPECT_EQ(runChargen(program), Outcome::Exited);

  ASSERT_FALSE(listing.empty());
  // The listing pads names to eight characters before the extension.
  EXPECT_NE(listing[0].find("GONE    .HRO"), std::string::npos) << listing[0];
  EXPECT_NE(listing[0].find("FIGHTER .HRO"), std::string::npos) << listing[0];
  ASSERT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));
  const Screen& message = h.pause.screens[1];
  // The listing takes up rows above, so the question stands at row 5 here and not at row 3.
  EXPECT_EQ(rowsFrom(message, 5),
            (std::vector<std::string>{"ENTER FILENAME OR (?) ? GONE",
                                      "NONEXISTANT CHARACTER OR NO CHARACTERS ON DISK"}));
  EXPECT_EQ(message.at(6, 0).color, 15);
  // The question mark adds one prompt for a name to the seven of a plain failed read.
  ASSERT_EQ(h.terminal.prompts.size(), 8u);  // no sheet
  EXPECT_EQ(h.promptRows(7), kMainMenuRows);
  EXPECT_EQ(program.character, fighter());
}

TEST_F(CharacterFilesOnDisk, AWriteProtectedDiskGivesTheGenericMessage) {
  // This session reads no character first, so the failure is there for the save.
  calls.failAt(FailingFileCalls::Call::Open, 0, EROFS);
  EXPECT_EQ(run({"4", "HERO", "", "6"}), Outcome::Exited);
  // Prompt 2 is the question to resume, after the menu and the name, and the empty reply answers
  // it.
  EXPECT_EQ(rowsFrom(h.terminal.prompts[2], 16),
            (std::vector<std::string>{"ERROR 70 AT LINE 640", "HIT ENTER TO RESUME?"}));
  EXPECT_EQ(dir.names(), std::set<std::string>{"FIGHTER.HRO"});
}

// Made read-only by its owner: refused even where the system would let the
// program write it (the tests may run as the super-user).
TEST_F(CharacterFilesOnDisk, AReadOnlyFileIsNotReplacedAndTheMessageSaysWhy) {
  dir.write("HERO.HRO", "the old hero");
  // Takes the write permission from owner, group and others alike.
  std::filesystem::permissions(dir.path() / "HERO.HRO", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
  EXPECT_EQ(run({"4", "HERO", "", "6"}), Outcome::Exited);
  EXPECT_EQ(rowsFrom(h.terminal.prompts[2], 16),
            (std::vector<std::string>{"ERROR 70 AT LINE 640", "HIT ENTER TO RESUME?"}));
  EXPECT_EQ(dir.read("HERO.HRO"), "the old hero");
  EXPECT_EQ(dir.names(), (std::set<std::string>{"FIGHTER.HRO", "HERO.HRO"}));
}

TEST_F(CharacterFilesOnDisk, ANameOnlyOneFileMatchesIgnoringCaseReadsThatFile) {
  // There is no BRUNO.HRO in that spelling, so the read has to find this file by ignoring case.
  dir.write("bruno.hro", goldenFile("FIGHTER.HRO"));
  // These two are separate files on a file system that tells upper from lower case, and the test
  // needs one.
  dir.write("Pip.Hro", goldenFile("SHORT.HRO"));
  dir.write("PIP.hro", "another");
  EXPECT_EQ(run({"2", "BRUNO", "", "", "2", "PIP", "6"}), Outcome::Exited);
  EXPECT_EQ(program.character, fighter());  // PIP matches two files: missing
  // The one message pause belongs to PIP; BRUNO was read without any.
  EXPECT_EQ(h.pause.counts, (std::vector<int>{1000, 3000}));
}

// A save goes to the file that reading the name reads: the one match
// ignoring case under its own spelling, and with two matches the name as
// typed, beside them.
TEST_F(CharacterFilesOnDisk, ASaveReplacesTheOnlyFileThatMatchesIgnoringCase) {
  dir.write("Lirael.HRO", "the old Lirael");
  dir.write("Pip.Hro", "one");
  dir.write("PIP.hro", "another");
  // Both names are typed in lower case: lirael has one match and goes to Lirael.HRO, while pip has
  // two and becomes a third file, pip.HRO.
  EXPECT_EQ(run({"2", "FIGHTER", "", "", "4", "lirael", "4", "pip", "6"}), Outcome::Exited);
  EXPECT_EQ(dir.read("Lirael.HRO"), goldenFile("FIGHTER.HRO"));
  EXPECT_EQ(dir.read("pip.HRO"), goldenFile("FIGHTER.HRO"));
  EXPECT_EQ(dir.names(),
            (std::set<std::string>{"FIGHTER.HRO", "Lirael.HRO", "PIP.hro", "Pip.Hro", "pip.HRO"}));
}

// A typed name never leaves the folder: from the root, into a folder
// below, or naming a folder, it is a bad name, whatever stands there;
// nothing is read and nothing is made.
TEST_F(CharacterFilesOnDisk, ANameWithAFolderPartIsABadFileNameForReadingAndSaving) {
  std::filesystem::create_directory(dir.path() / "party");
  dir.write("party/BO.HRO", goldenFile("SHORT.HRO"));
  // These cover a file that exists below, a path from the root, an empty name after the slash, the
  // root alone and a folder in other letters.
  for (const char* name : {"party/BO", "/x", "party/", "/", "PARTY/BO"}) {
    SCOPED_TRACE(name);
    Harness run;
    Program inFolder{run.console, run.printer, run.random, disk};
    // FIGHTER is read first, so that the save has a character to write and a wrongly read BO would
    // show as a change.
    run.replies({"2", "FIGHTER", "", "", "4", name, "2", name, "6"});
    EXPECT_EQ(runChargen(inFolder), Outcome::Exited);
    EXPECT_EQ(inFolder.character, fighter());  // BO was not read
    // One pause for the title, then one for the refused save and one for the refused read.
    ASSERT_EQ(run.pause.counts, (std::vector<int>{1000, 3000, 3000}));
    // The save leaves its message at row 16 and the read at row 4.
    EXPECT_EQ(Harness::trimmedRows(run.pause.screens[1]).at(16), "BAD FILE NAME");
    EXPECT_EQ(Harness::trimmedRows(run.pause.screens[2]).at(4), "BAD FILE NAME");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"FIGHTER.HRO", "party"}));
    EXPECT_EQ(dir.read("party/BO.HRO"), goldenFile("SHORT.HRO"));
    // These are the paths that /x and / would give with the extension added, had they been taken
    // from the root.
    EXPECT_FALSE(std::filesystem::exists("/x.HRO"));
    EXPECT_FALSE(std::filesystem::exists("/.HRO"));
  }
}

TEST_F(CharacterFilesOnDisk, ASaveIntoAMissingDirectoryIsABadFileName) {
  EXPECT_EQ(run({"4", "no/x", "6"}), Outcome::Exited);
  EXPECT_EQ(Harness::trimmedRows(h.pause.screens.at(1)).at(16), "BAD FILE NAME");
  // The folder named in the reply must not be made on the way.
  EXPECT_EQ(dir.names(), std::set<std::string>{"FIGHTER.HRO"});
}

}  // namespace
}  // namespace chargen::testing
