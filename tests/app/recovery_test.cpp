#include "app/recovery.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "files/character_files.h"
#include "files/character_record.h"
#include "support/golden_characters.h"
#include "support/harness.h"
#include "support/latin1.h"
#include "support/temp_directory.h"

namespace chargen::testing {
namespace {

// A whole creation with typed scores: a human thief named TINT, then the
// sheet's two pages.
const std::vector<std::string> kCreation = {"1", "T", "17", "0", "14", "14",   "14", "14", "14",
                                            "",  "",  "7",  "3", "1",  "TINT", "",   ""};

// Joins two reply lists so that a case can be put together from pieces. The left one is taken by
// value, which leaves constants such as kCreation unchanged.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kReadFighter = {"2", "FIGHTER", "", ""};

// One whole program beside FIGHTER.HRO.
struct Session {
  Session() { h.disk.files["FIGHTER.HRO"] = goldenFile("FIGHTER.HRO"); }
  // Queues the replies, runs the program until it exits or the replies run out, and returns the
  // flag as the run left it.
  bool unsavedAfter(const std::vector<std::string>& replies) {
    for (const std::string& reply : replies) h.reply(reply);
    h.run();
    return h.program.unsavedChanges;
  }
  Harness h;
};

// A creation or a trade sets the flag; a save or reading a file clears it, since memory and disk
// then agree. A creation cut short leaves nothing worth keeping, even when it replaces a saved
// character, and a sale that is refused changes nothing.
TEST(UnsavedChanges, FollowWhatNoSaveHasWritten) {
  const struct {
    const char* what;
    std::vector<std::string> replies;
    bool unsaved;
  } cases[] = {
      {"nothing done", {"6"}, false},
      {"a creation", kCreation + std::vector<std::string>{"6"}, true},
      {"a creation, saved", kCreation + std::vector<std::string>{"4", "TINT", "6"}, false},
      {"a creation saved at the checkout", kCreation + std::vector<std::string>{"3", "11", "T"},
       false},
      {"a creation cut short", {"1", "T", "17"}, false},
      {"a file read", kReadFighter + std::vector<std::string>{"6"}, false},
      {"a purchase", kReadFighter + std::vector<std::string>{"3", "1", "5", "N", "13"}, true},
      {"a sale", kReadFighter + std::vector<std::string>{"3", "1", "R", "3", "Y", "N", "12", "6"},
       true},
      {"a sale refused",
       kReadFighter + std::vector<std::string>{"3", "1", "R", "3", "N", "N", "13"}, false},
      {"a purchase, then the file read again",
       kReadFighter + std::vector<std::string>{"3", "1", "5", "N", "12"} + kReadFighter, false},
      {"a saved creation replaced by a new one cut short",
       kCreation + std::vector<std::string>{"4", "TINT", "1", "T"}, false},
  };
  for (const auto& c : cases) {
    // A new session for each row, as the flag and the disk would otherwise carry over.
    Session run;
    EXPECT_EQ(run.unsavedAfter(c.replies), c.unsaved) << c.what;
  }
}

// The blank reply answers the prompt of the disk error, and 6 then leaves the menu. The flag may
// fall only after a save has succeeded, or this character would be lost.
TEST(UnsavedChanges, StayAfterASaveThatFailed) {
  Session run;
  run.h.disk.replaceFails = ErrorCode::DiskFull;
  EXPECT_TRUE(run.unsavedAfter(kCreation + std::vector<std::string>{"4", "TINT", "", "6"}));
  EXPECT_FALSE(run.h.disk.files.contains("TINT.HRO"));
}

// The first argument counts only if it is absolute; otherwise .local/state under the home is used.
// A slash at the end is not doubled. If neither is absolute the result is empty, which
// recoverUnsavedCharacter reports as a failure.
TEST(RecoveryDirectory, FollowsTheStateHomeWhenItIsAbsolute) {
  EXPECT_EQ(recoveryDirectory("/st", "/home/u"), "/st/chargen");
  EXPECT_EQ(recoveryDirectory("st", "/home/u"), "/home/u/.local/state/chargen");
  EXPECT_EQ(recoveryDirectory("", "/home/u"), "/home/u/.local/state/chargen");
  EXPECT_EQ(recoveryDirectory(nullptr, "/home/u"), "/home/u/.local/state/chargen");
  EXPECT_EQ(recoveryDirectory("/st/", "/home/u"), "/st/chargen");
  EXPECT_EQ(recoveryDirectory(nullptr, "/home/u/"), "/home/u/.local/state/chargen");
  EXPECT_EQ(recoveryDirectory(nullptr, "home"), "");
  EXPECT_EQ(recoveryDirectory(nullptr, nullptr), "");
}

// Each test starts with the fighter BRUNO in memory and the flag set. The disk called state stands
// for the recovery directory, apart from the program's own disk.
class KeepUnsaved : public ::testing::Test {
 protected:
  KeepUnsaved() {
    program().character = fighter();
    program().unsavedChanges = true;
  }
  Program& program() { return h.program; }
  // The bytes a save would write for the same fighter under another name, so that files differ in
  // nothing but the name.
  std::string fileOf(const std::string& name) {
    Character c = fighter();
    c.name = name;
    return characterFileBytes(c, kTables.catalog);
  }
  Harness h;
  MemoryDisk state;
};

TEST_F(KeepUnsaved, WritesWhatASaveWritesUnderTheCharactersName) {
  const struct {
    const char* name;
    const char* fileName;
  } cases[] = {
      {"Tint", "Tint.HRO"},
      {"Sir Bruno the Bold", "SirBruno.HRO"},
      {"\xc3\x86rwyn-7", "rwyn7.HRO"},  // letters beyond ASCII are left out
      {"../x", "x.HRO"},
      {"", "Unnamed.HRO"},
      {"***", "Unnamed.HRO"},
  };
  for (const auto& c : cases) {
    MemoryDisk disk;
    program().character.name = c.name;
    program().unsavedChanges = true;
    EXPECT_EQ(keepUnsavedCharacter(program(), disk), c.fileName) << c.name;
    EXPECT_EQ(disk.files[c.fileName], characterFileBytes(program().character, kTables.catalog));
    EXPECT_FALSE(program().unsavedChanges);
  }
}

TEST_F(KeepUnsaved, KeepsNothingWithoutUnsavedChanges) {
  program().unsavedChanges = false;
  EXPECT_EQ(keepUnsavedCharacter(program(), state), std::nullopt);
  EXPECT_TRUE(state.files.empty());
}

// Nothing is replaced that this program did not read the character from
// or save it to: a namesake's file, however like this one, stays.
TEST_F(KeepUnsaved, ReplacesOnlyTheFileTheCharacterCameFrom) {
  state.files["BRUNO.HRO"] = fileOf("BRUNO");
  state.files["bruno2.HRO"] = fileOf("BRUNO");  // a name that reading BRUNO2 takes
  state.files["BRUNO3.HRO"] = "not a character";
  EXPECT_EQ(keepUnsavedCharacter(program(), state), "BRUNO4.HRO");
  EXPECT_EQ(state.files["BRUNO.HRO"], fileOf("BRUNO"));
  EXPECT_EQ(state.files["bruno2.HRO"], fileOf("BRUNO"));

  // Read from BRUNO.HRO, then changed: that file holds older work on it.
  Program& reader = program();
  Program readFrom(reader.console, reader.printer, reader.random, state);
  ASSERT_EQ(loadCharacterFile(readFrom, "BRUNO.HRO"), FileRead::Loaded);
  readFrom.character.gold = 7;
  readFrom.unsavedChanges = true;
  EXPECT_EQ(keepUnsavedCharacter(readFrom, state), "BRUNO.HRO");
  Character kept;
  readCharacterRecord(state.files["BRUNO.HRO"], kept, kTables.catalog);
  EXPECT_EQ(kept.gold, 7);

  // Another program's save over it since (a new file, or new bytes in
  // that one): it is no longer the file this program knows.
  readFrom.unsavedChanges = true;
  state.replaceFile("BRUNO.HRO", fileOf("BRUNO"));
  EXPECT_EQ(keepUnsavedCharacter(readFrom, state), "BRUNO5.HRO");
  readFrom.characterFile = KnownFile{state.identityOf("BRUNO.HRO"), fileOf("BRUNO") + "x"};
  readFrom.unsavedChanges = true;
  EXPECT_EQ(keepUnsavedCharacter(readFrom, state), "BRUNO6.HRO");

  // Saved by this program since (menu 4 onto bruno2.HRO, which the name
  // BRUNO2 reads): that file, under its own spelling.
  writeCharacterFile(readFrom, "BRUNO2.HRO");
  readFrom.character.gold = 8;
  readFrom.unsavedChanges = true;
  EXPECT_EQ(keepUnsavedCharacter(readFrom, state), "bruno2.HRO");
  readCharacterRecord(state.files["bruno2.HRO"], kept, kTables.catalog);
  EXPECT_EQ(kept.gold, 8);

  program().character.name = "Charlemagne";
  state.files["CHARLEMA.HRO"] = fileOf("CHARLEMAGNE");
  for (int n = 2; n <= 9; ++n) state.files["Charlem" + std::to_string(n) + ".HRO"] = "";
  program().unsavedChanges = true;
  EXPECT_EQ(keepUnsavedCharacter(program(), state), "Charle10.HRO");
}

// A character created since is another, even of the same name: the file
// read before holds someone else.
TEST(KeepUnsavedAfterACreation, TheFileReadBeforeStays) {
  Session run;
  run.h.disk.files["TINT.HRO"] = goldenFile("FIGHTER.HRO");
  ASSERT_TRUE(run.unsavedAfter(std::vector<std::string>{"2", "TINT", "", ""} + kCreation +
                               std::vector<std::string>{"6"}));
  EXPECT_EQ(keepUnsavedCharacter(run.h.program, run.h.disk), "TINT2.HRO");
  EXPECT_EQ(run.h.disk.files["TINT.HRO"], goldenFile("FIGHTER.HRO"));
}

TEST_F(KeepUnsaved, MakesThePrivateDirectoryAndSaysHowToReadTheFileBack) {
  TempDirectory temp;
  const std::string directory = temp.path().string() + "/state home/chargen";
  const std::string line = recoverUnsavedCharacter(program(), directory, TextEncoding::utf8());
  EXPECT_EQ(line, "chargen: the unsaved character is kept in " + directory +
                      "/BRUNO.HRO; to read it back, run chargen -d '" + directory +
                      "', choose 2 and enter BRUNO");
  for (const std::string& made : {temp.path().string() + "/state home", directory}) {
    struct stat info {};
    ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 07777, 0700u) << made;
  }
  EXPECT_EQ(temp.read("state home/chargen/BRUNO.HRO"), goldenFile("FIGHTER.HRO"));
  EXPECT_EQ(recoverUnsavedCharacter(program(), directory, TextEncoding::utf8()),
            "");  // nothing new to keep
}

// The read-back command names the folder so that, copied from the
// terminal, the shell takes it back as it is: quoted, and in the $'...'
// form with each byte of a character that would show as another as \xHH.
TEST_F(KeepUnsaved, TheReadBackCommandCanBeCopiedFromTheTerminal) {
  // FOLDER stands for the test's own folder, which needs no quotes.
  const struct {
    const char* folder;
    bool utf8;
    const char* word;
  } cases[] = {
      {"plain", true, "FOLDER/plain"},
      {"two words", true, "'FOLDER/two words'"},
      {"it's", true, "'FOLDER/it'\\''s'"},
      {"line\nend", true, "$'FOLDER/line\\x0aend'"},
      {"\x1b[31mred it's\\", true, "$'FOLDER/\\x1b[31mred it\\'s\\\\'"},
      {"caf\xc3\xa9", true, "'FOLDER/caf\xc3\xa9'"},
      {"caf\xc3\xa9", false, "$'FOLDER/caf\\xc3\\xa9'"},
      {"bad\xff", true, "$'FOLDER/bad\\xff'"},
      {"\xe2\x80\xaeright", true, "$'FOLDER/\\xe2\\x80\\xaeright'"},  // a direction override
  };
  for (const auto& c : cases) {
    TempDirectory temp;
    program().unsavedChanges = true;
    const std::string line = recoverUnsavedCharacter(
        program(), temp.path().string() + "/" + c.folder, c.utf8 ? TextEncoding::utf8() : latin1());
    std::string word = c.word;
    word.replace(word.find("FOLDER"), 6, temp.path().string());
    EXPECT_NE(line.find("run chargen -d " + word + ", choose 2"), std::string::npos)
        << c.folder << ": " << line;
  }
}

TEST_F(KeepUnsaved, AFailureCostsOneLine) {
  TempDirectory temp;
  temp.write("file", "");
  const std::string directory = temp.path().string() + "/file/chargen";
  EXPECT_EQ(
      recoverUnsavedCharacter(program(), directory, TextEncoding::utf8()),
      "chargen: the unsaved character could not be kept in " + directory + ": Not a directory");
  EXPECT_EQ(recoverUnsavedCharacter(program(), "", TextEncoding::utf8()),
            "chargen: the unsaved character could not be kept: neither XDG_STATE_HOME nor HOME "
            "names an absolute directory");
}

}  // namespace
}  // namespace chargen::testing
