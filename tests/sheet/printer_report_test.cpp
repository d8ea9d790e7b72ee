/*
 * Checks the printed character sheet byte for byte, along with what the user sees when the printer
 * fails. Sample characters are paired with expected papers built from the small text helpers, and
 * most tests drive the main menu with scripted replies, where 5 prints and 6 leaves. The recording
 * port collects finished reports and can be told to fail at a numbered write, which lets one test
 * break the report at every write in turn. The last tests call the error handler directly to fix
 * which error locations count as belonging to the report.
 */
#include "sheet/printer_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/error_handler.h"
#include "support/harness.h"
#include "support/menu_rows.h"

namespace chargen::testing {
namespace {

// A printed line from texts placed at given columns, as the print zones
// place them; the gaps are blanks.
std::string at(std::initializer_list<std::pair<int, std::string>> pieces) {
  // Columns count from 0 and must ascend, because resize pads a short line but would cut a long
  // one. For {0, "LOYALTY BASE"}, {28, " 0 %"} the 12 characters are padded to 28 before the
  // number is added.
  std::string line;
  for (const auto& [column, text] : pieces) {
    line.resize(static_cast<std::size_t>(column), ' ');
    line += text;
  }
  return line;
}

std::string paper(const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line is closed, the last one included, so a paper always ends in CR LF; the write
  // arithmetic further down relies on that.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The first page of the sheet as printed, up to the heading of the second.
std::vector<std::string> identity(const std::string& name, const std::vector<std::string>& scores,
                                  const std::string& race, const std::string& cls,
                                  const std::string& sex, const std::string& alignment) {
  // The result already ends with the adjustments heading and its blank line, so callers append the
  // adjustment rows directly. Scores arrive as finished rows because their layout varies with
  // percentile strength and rolled values.
  std::vector<std::string> lines = {"                           CHARACTER NAME:   " + name, "",
                                    "ABILITIES:", ""};
  lines.insert(lines.end(), scores.begin(), scores.end());
  const std::vector<std::string> rest = {"", "RACE: " + race,       "", "CLASS: " + cls,
                                         "", "SEX: " + sex,         "", "ALIGNMENT: " + alignment,
                                         "", "ABILITY ADJUSTMENTS", ""};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// The left side is taken by value and extended, so the shared constants used as operands stay
// unchanged.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A FIGHTER with a percentile strength, gold and an item.
Character strongFighter() {
  Character c;
  c.name = "BRAGA";
  // Slot 0 has no row on the paper; slots 1 to 6 are strength, intelligence, wisdom, dexterity,
  // constitution and charisma, in printing order.
  c.abilities = {0, 18, 10, 7, 14, 16, 12};
  c.exceptionalStrength = 76;
  // Equal to the constitution in slot 5, so the paper shows a plain 16 with no rolled value in
  // brackets.
  c.baseConstitution = 16;
  c.baseCharisma = 12;
  c.race = 7;
  // Class 3 prints as FIGHTER with a leading blank, as class 8 does for THIEF, while class 10
  // prints MONK without one. The expected papers keep that difference.
  c.characterClass = 3;
  c.sex = 1;
  c.alignment = 1;
  c.hitProbability = 2;
  c.damageAdjustment = 4;
  c.weightAllowance = 1750;
  c.openDoors = 4;
  c.bendBars = 25;
  // A negative number puts its minus sign where a positive one has a blank, so both start at
  // column 28: "-1 " here against " 2 " for the hit probability.
  c.magicalAttackAdjustment = -1;
  c.hitPointAdjustment = 2;
  c.systemShock = 95;
  c.resurrectionSurvival = 96;
  c.maxHenchmen = 5;
  c.gold = 1234.5f;
  // Neither the item nor the gold may leave a trace on the paper; they are set so that printing
  // them would break the comparison.
  c.owned[2][4] = 1;
  return c;
}

// clang-format off
const std::string kFighterPaper = paper(
    identity("BRAGA",
             {"STRENGTH             18 / 76 ", "INTELLIGENCE         10 ",
              "WISDOM               7 ", "DEXTERITY            14 ",
              "CONSTITUTION         16 ", "CHARISMA             12 "},
             "HUMAN", " FIGHTER", "MALE", "LAWFUL GOOD") +
    std::vector<std::string>{
        at({{0, "HIT PROBILITY"}, {28, " 2 "}}),
        at({{0, "DAMAGE ADJUSTMENT"}, {28, " 4 "}}),
        at({{0, "WEIGHT ALLOWANCE"}, {28, " 1750 #"}}),
        at({{0, "OPEN DOORS ON A          1-"}, {28, " 4 "}}),
        at({{0, "BEND BARS/ LIFT GATES"}, {28, " 25 %"}}),
        at({{0, "MAGICAL ATTACK ADJUSTMENT"}, {28, "-1 "}}),
        "",
        at({{0, "HIT POINT ADJUSTMENT"}, {28, " 2  /HIT DIE"}}),
        at({{0, "SYSTEM SHOCK SURVIVAL"}, {28, " 95 %"}}),
        at({{0, "RESURUCTION SURVIVAL"}, {28, " 96 %"}}),
        "",
        at({{0, "MAX NUMBER OF HENCHMEN"}, {28, " 5 "}}),
        at({{0, "LOYALTY BASE"}, {28, " 0 %"}}),
        at({{0, "REACTION ADJUSTMENT"}, {28, " 0 %"}}),
    });
// clang-format on

Character monk() {
  Character c;
  c.name = "SHEN OF THE HILLS";
  c.abilities = {0, 15, 10, 15, 15, 11, 9};
  c.baseConstitution = 11;
  c.baseCharisma = 9;
  c.race = 7;
  c.characterClass = 10;
  c.sex = 2;
  c.alignment = 4;
  c.weightAllowance = 200;
  c.openDoors = 2;
  c.bendBars = 7;
  c.magicalAttackAdjustment = 1;
  c.systemShock = 75;
  c.resurrectionSurvival = 80;
  c.maxHenchmen = 4;
  // From here on the skills fill the block that a FIGHTER's paper lacks. Each row pairs two of
  // them, the second starting at column 42.
  c.climbWalls = 85;
  c.openLocks = 25;
  c.findTraps = 20;
  c.moveSilently = 15;
  c.hideInShadows = 10;
  c.hearNoise = 10;
  // Kept in the record, never printed for a MONK.
  c.pickPockets = 30;
  c.readLanguages = 5;
  c.gold = 42;
  return c;
}

// Adjustments left unset in monk() appear as 0 rather than being dropped. After the common rows
// come a blank line and three skill rows, and the report stops there, without the fourth row a
// THIEF gets.
const std::vector<std::string> kMonkAdjustments = {
    at({{0, "HIT PROBILITY"}, {28, " 0 "}}),
    at({{0, "DAMAGE ADJUSTMENT"}, {28, " 0 "}}),
    at({{0, "WEIGHT ALLOWANCE"}, {28, " 200 #"}}),
    at({{0, "OPEN DOORS ON A          1-"}, {28, " 2 "}}),
    at({{0, "BEND BARS/ LIFT GATES"}, {28, " 7 %"}}),
    at({{0, "MAGICAL ATTACK ADJUSTMENT"}, {28, " 1 "}}),
    "",
    at({{0, "HIT POINT ADJUSTMENT"}, {28, " 0  /HIT DIE"}}),
    at({{0, "SYSTEM SHOCK SURVIVAL"}, {28, " 75 %"}}),
    at({{0, "RESURUCTION SURVIVAL"}, {28, " 80 %"}}),
    "",
    at({{0, "MAX NUMBER OF HENCHMEN"}, {28, " 4 "}}),
    at({{0, "LOYALTY BASE"}, {28, " 0 %"}}),
    at({{0, "REACTION ADJUSTMENT"}, {28, " 0 %"}}),
    "",
    at({{0, "CLIMBING WALLS"}, {28, " 85 %"}, {42, "OPENING LOCKS    25 %"}}),
    at({{0, "LOCATING/REMOVING TRAPS"}, {28, " 20 %"}, {42, "MOVING SILENTLY  15 %"}}),
    at({{0, "HIDING IN SHADOWS"}, {28, " 10 %"}, {42, "HEAR NOISE       10 %"}}),
};

// Has to stay below kMonkAdjustments: constants in one source file are initialised in the order
// they are defined, and this one reads the other while being built.
const std::string kMonkPaper = paper(
    identity("SHEN OF THE HILLS",
             {"STRENGTH             15 ", "INTELLIGENCE         10 ", "WISDOM               15 ",
              "DEXTERITY            15 ", "CONSTITUTION         11 ", "CHARISMA             9 "},
             "HUMAN", "MONK", "FEMALE", "LAWFUL NEUTRAL") +
    kMonkAdjustments);

// A DWARF: constitution raised and charisma lowered by the race, so both
// show the rolled value; strength 18 without a percentile. The long name
// fills the first line nearly to the printer's width.
Character thief() {
  Character c;
  c.name = "GRIMLI STONEFIST OF THE DEEPS";
  c.abilities = {0, 18, 12, 8, 17, 17, 16};
  // Differs from the 17 in slot 5, so the row becomes "17    ( 16 )", with the current value first
  // and the rolled one in brackets. Charisma does the same with 16 and 18.
  c.baseConstitution = 16;
  c.baseCharisma = 18;
  c.race = 1;
  c.characterClass = 8;
  c.sex = 1;
  c.alignment = 8;
  c.hitProbability = 1;
  c.damageAdjustment = 2;
  c.weightAllowance = 750;
  c.openDoors = 3;
  c.bendBars = 16;
  c.magicalAttackAdjustment = -1;
  c.hitPointAdjustment = 2;
  c.systemShock = 97;
  c.resurrectionSurvival = 98;
  c.maxHenchmen = 8;
  c.loyaltyBase = 25;
  c.chaReactionAdjustment = 30;
  c.pickPockets = 40;
  c.openLocks = 44;
  c.findTraps = 35;
  c.moveSilently = 25;
  c.hideInShadows = 15;
  c.hearNoise = 10;
  c.climbWalls = 75;
  // A negative skill is printed as it is, not raised to zero; the paper expects "READ LANGUAGES
  // -5 %".
  c.readLanguages = -5;
  c.gold = 0.05f;
  return c;
}

// clang-format off
const std::string kThiefPaper = paper(
    identity("GRIMLI STONEFIST OF THE DEEPS",
             {"STRENGTH             18 / 0 ", "INTELLIGENCE         12 ",
              "WISDOM               8 ", "DEXTERITY            17 ",
              "CONSTITUTION         17    ( 16 )", "CHARISMA             16    ( 18 )"},
             "DWARF", " THIEF", "MALE", "NEUTRAL EVIL") +
    std::vector<std::string>{
        at({{0, "HIT PROBILITY"}, {28, " 1 "}}),
        at({{0, "DAMAGE ADJUSTMENT"}, {28, " 2 "}}),
        at({{0, "WEIGHT ALLOWANCE"}, {28, " 750 #"}}),
        at({{0, "OPEN DOORS ON A          1-"}, {28, " 3 "}}),
        at({{0, "BEND BARS/ LIFT GATES"}, {28, " 16 %"}}),
        at({{0, "MAGICAL ATTACK ADJUSTMENT"}, {28, "-1 "}}),
        "",
        at({{0, "HIT POINT ADJUSTMENT"}, {28, " 2  /HIT DIE"}}),
        at({{0, "SYSTEM SHOCK SURVIVAL"}, {28, " 97 %"}}),
        at({{0, "RESURUCTION SURVIVAL"}, {28, " 98 %"}}),
        "",
        at({{0, "MAX NUMBER OF HENCHMEN"}, {28, " 8 "}}),
        at({{0, "LOYALTY BASE"}, {28, " 25 %"}}),
        at({{0, "REACTION ADJUSTMENT"}, {28, " 30 %"}}),
        "",
        at({{0, "CLIMBING WALLS"}, {28, " 75 %"}, {42, "OPENING LOCKS    44 %"}}),
        at({{0, "LOCATING/REMOVING TRAPS"}, {28, " 35 %"}, {42, "MOVING SILENTLY  25 %"}}),
        at({{0, "HIDING IN SHADOWS"}, {28, " 15 %"}, {42, "HEAR NOISE       10 %"}}),
        at({{0, "PICKING POCKETS"}, {28, " 40 %"}, {42, "READ LANGUAGES  -5 %"}}),
    });
// clang-format on

// Before any character exists: empty names, zeros, no class blocks.
const std::string kEmptyPaper = paper(
    identity("",
             {"STRENGTH             0 ", "INTELLIGENCE         0 ", "WISDOM               0 ",
              "DEXTERITY            0 ", "CONSTITUTION         0 ", "CHARISMA             0 "},
             "", "", "", "") +
    std::vector<std::string>{
        at({{0, "HIT PROBILITY"}, {28, " 0 "}}),
        at({{0, "DAMAGE ADJUSTMENT"}, {28, " 0 "}}),
        at({{0, "WEIGHT ALLOWANCE"}, {28, " 0 #"}}),
        at({{0, "OPEN DOORS ON A          1-"}, {28, " 0 "}}),
        at({{0, "BEND BARS/ LIFT GATES"}, {28, " 0 %"}}),
        at({{0, "MAGICAL ATTACK ADJUSTMENT"}, {28, " 0 "}}),
        "",
        at({{0, "HIT POINT ADJUSTMENT"}, {28, " 0  /HIT DIE"}}),
        at({{0, "SYSTEM SHOCK SURVIVAL"}, {28, " 0 %"}}),
        at({{0, "RESURUCTION SURVIVAL"}, {28, " 0 %"}}),
        "",
        at({{0, "MAX NUMBER OF HENCHMEN"}, {28, " 0 "}}),
        at({{0, "LOYALTY BASE"}, {28, " 0 %"}}),
        at({{0, "REACTION ADJUSTMENT"}, {28, " 0 %"}}),
    });

// Runs the main menu on a character set up by the test (start-up would
// clear it).
Outcome runMenuWith(Harness& h, const Character& character) {
  h.program.character = character;
  // The replies must end with one that leaves the menu. If they run out first, InputEnded is
  // caught here and returned as an outcome, so the caller's check fails with its own label instead
  // of the exception escaping the test.
  try {
    runMainMenu(h.program);
  } catch (const InputEnded&) {
    return Outcome::InputEnded;
  }
  return Outcome::Exited;
}

TEST(PrinterReport, PrintsTheSheetAsOneListingWithoutPausesOrGold) {
  const struct {
    const char* what;
    Character character;
    // Refers to the papers defined above, which live as long as the program, so the table copies
    // only the characters.
    const std::string& expected;
  } cases[] = {
      {"FIGHTER, ends with the reaction line", strongFighter(), kFighterPaper},
      {"MONK, ends with the hiding line", monk(), kMonkPaper},
      {"THIEF, ends with the picking pockets line", thief(), kThiefPaper},
      {"the empty record", Character{}, kEmptyPaper},
  };
  for (const auto& c : cases) {
    Harness h;
    h.replies({"5", "6"});
    EXPECT_EQ(runMenuWith(h, c.character), Outcome::Exited) << c.what;
    // An assertion rather than an expectation, since the next line indexes the list. A failure
    // here ends the whole test, and the remaining cases do not run.
    ASSERT_EQ(h.printerPort.reports.size(), 1u) << c.what;
    const std::string& report = h.printerPort.reports[0];
    EXPECT_EQ(report, c.expected) << c.what;
    // These two look at the printed text itself, so they would still fail if the expected papers
    // were changed to include gold. For the same reason, no sample character's name may contain
    // either word.
    EXPECT_EQ(report.find("SAVINGS"), std::string::npos) << c.what;
    EXPECT_EQ(report.find("GOLD"), std::string::npos) << c.what;
    EXPECT_TRUE(h.pause.counts.empty()) << c.what;
    // Back at the main menu from a cleared screen, nothing else asked.
    ASSERT_EQ(h.terminal.prompts.size(), 2u) << c.what;
    EXPECT_EQ(h.promptRows(1)[0], "               MAIN MENU") << c.what;
    EXPECT_EQ(h.program.character, c.character) << c.what;
  }
}

TEST(PrinterReport, BeforeAnyCharacterPrintsTheEmptyRecord) {
  Harness h;
  h.replies({"5", "5", "6"});
  // Goes through start-up, unlike runMenuWith, so the record printed is the one the program begins
  // with.
  EXPECT_EQ(h.run(), Outcome::Exited);
  // Printing twice gives the same paper.
  EXPECT_EQ(h.printerPort.reports, (std::vector<std::string>{kEmptyPaper, kEmptyPaper}));
}

// A port that keeps the screen as it stood when the report began and
// when it was handed over.
class ScreenWatchingPort : public RecordingPrinterPort {
 public:
  explicit ScreenWatchingPort(const Console& console) : console_(console) {}
  void beginJob(int location) override {
    // The screen is captured before the base class does its part, so the rows are those the report
    // left at the moment of the call.
    atBegin = Harness::trimmedRows(console_.screen());
    RecordingPrinterPort::beginJob(location);
  }
  void endJob(int location) override {
    atEnd = Harness::trimmedRows(console_.screen());
    RecordingPrinterPort::endJob(location);
  }
  // Both lists start out non-empty on purpose. The test expects empty screens, and a hook that was
  // never called would otherwise pass as one.
  std::vector<std::string> atBegin{"not begun"};
  std::vector<std::string> atEnd{"not ended"};

 private:
  // Held by reference, so the console must outlive the port and the captures show its current
  // state.
  const Console& console_;
};

TEST(PrinterReport, ClearsTheScreenAndShowsNothingWhilePrinting) {
  Harness h;
  h.program.character = thief();
  h.console.line("WHATEVER STOOD ON THE SCREEN");
  ScreenWatchingPort port(h.console);
  PrinterChannel channel(port);
  // A second program on the harness's console, but with its own printer channel, so the report
  // goes through the watching port. Calling the report directly keeps the menu from drawing, which
  // leaves the line written above as the only thing to clear.
  Program program(h.console, channel, h.random, h.disk);
  program.character = h.program.character;
  printCharacterReport(program);
  EXPECT_TRUE(port.atBegin.empty());
  EXPECT_TRUE(port.atEnd.empty());
  EXPECT_EQ(port.reports, std::vector<std::string>{kThiefPaper});
}

// The index of the port write that carries byte `offset` of a report:
// every character is one write, and so is every CR LF.
long writeIndexAt(const std::string& report, std::size_t offset) {
  long lineEnds = 0;
  // Counts the line ends that start before the offset; each takes two bytes but one write, so each
  // lowers the index by one. In "AB\r\nCD" the C is byte 4 with one line end before it, giving
  // write 3: A, B, CR LF, C. When no line end is left, find returns npos, which is larger than any
  // offset and stops the loop.
  for (std::size_t i = report.find("\r\n"); i < offset; i = report.find("\r\n", i + 2)) ++lineEnds;
  return static_cast<long>(offset) - lineEnds;
}

std::vector<std::string> printerMessage(ErrorCode code) {
  // The texts are given as screen rows. The timeout and paper messages break after exactly 80
  // characters, even inside a word, while the device fault message breaks after its second
  // sentence, at 69.
  switch (code) {
    case ErrorCode::DeviceTimeout:
      return {"Device Timeout Error in Printer Report Module. Make sure printer is turned on an",
              "d online."};
    case ErrorCode::DeviceFault:
      return {"Device fault in Printer Report Module. Check printer or printer card.",
              "Make sure that your printer is turned on and is online"};
    case ErrorCode::OutOfPaper:
      return {"Out of Paper Error in Printer Report Module. Make sure your printer is turned on",
              " and has paper."};
    case ErrorCode::DeviceIo:
      return {"Device I/O Error in Printer Report Module. Check printer or printer card."};
    case ErrorCode::DeviceUnavailable:
      return {"Device Unavailable Error in Printer Report Module."};
    default: return {};
  }
}

// The printer failing with each code at chosen places of the report, and
// at every single write of it with the codes taken in turn.
TEST(PrinterReport, AFailureShowsItsMessageAboveTheMenuOptionsAndALaterPrintWorks) {
  const ErrorCode codes[] = {ErrorCode::DeviceTimeout, ErrorCode::DeviceFault,
                             ErrorCode::OutOfPaper, ErrorCode::DeviceIo,
                             ErrorCode::DeviceUnavailable};
  const std::string& report = kThiefPaper;
  // The report's last two bytes are the final CR LF, so this is the index of its last write.
  // Counting from 0, the report takes lastWrite + 1 writes.
  const long lastWrite = writeIndexAt(report, report.size() - 2);
  const struct {
    const char* where;
    long write;  // -1: when the report begins
  } places[] = {
      {"before the first line", -1},
      {"at the first line", 0},
      {"in the middle of a line in the middle",
       writeIndexAt(report, report.find("ABILITY ADJUSTMENTS") + 8)},
      {"in the middle of the last line", writeIndexAt(report, report.find("PICKING POCKETS") + 3)},
      {"at the last line end", lastWrite},
  };
  struct Failure {
    ErrorCode code;
    long write;
    std::string what;
  };
  std::vector<Failure> failures;
  for (ErrorCode code : codes) {
    // Every code meets every chosen place, which gives 25 failures before the sweep below adds one
    // for each write.
    for (const auto& place : places) failures.push_back({code, place.write, place.where});
  }
  for (long write = 0; write <= lastWrite; ++write) {
    // The codes rotate by write number: writes 0 and 5 time out, write 7 runs out of paper. Trying
    // all five at every write would multiply the runs by five.
    failures.push_back(
        {codes[write % std::size(codes)], write, "at write " + std::to_string(write)});
  }

  for (const Failure& failure : failures) {
    const std::string what =
        "code " + std::to_string(static_cast<int>(failure.code)) + " " + failure.what;
    // A new harness for each failure, so neither reports nor prompts carry over from the one
    // before.
    Harness h;
    h.printerPort.failWith = failure.code;
    h.printerPort.failAtWrite = failure.write;
    // After a failure at a write, a second 5 prints again and must succeed, so the script is one
    // reply longer. When the report fails as it begins, the script leaves at once and no report
    // may have been recorded.
    const bool printsAgain = failure.write >= 0;
    if (printsAgain) {
      h.replies({"5", "5", "6"});
    } else {
      h.replies({"5", "6"});
    }
    EXPECT_EQ(runMenuWith(h, thief()), Outcome::Exited) << what;
    ASSERT_GE(h.terminal.prompts.size(), 2u) << what;
    // Prompt 0 is the menu that took the 5, and prompt 1 is the one after the failure. The whole
    // screen is compared, so the message must stand directly above the options with nothing left
    // over from before.
    EXPECT_EQ(h.promptRows(1), printerMessage(failure.code) + kMenuOptionRows) << what;
    EXPECT_TRUE(h.pause.counts.empty()) << what;
    EXPECT_EQ(h.program.character, thief()) << what;
    if (printsAgain) {
      // Exactly one report, the complete one from the second attempt; the broken-off first attempt
      // must not be listed or run into it.
      EXPECT_EQ(h.printerPort.reports, std::vector<std::string>{report}) << what;
      EXPECT_EQ(h.promptRows(2)[0], "               MAIN MENU") << what;
    } else {
      EXPECT_TRUE(h.printerPort.reports.empty()) << what;
    }
  }

  // A failure due after the last write never comes: no write was left out.
  Harness h;
  h.printerPort.failWith = ErrorCode::OutOfPaper;
  // One past the last index, so the failure stays armed but unused. If the report took more writes
  // than computed, it would strike and the report would be missing.
  h.printerPort.failAtWrite = lastWrite + 1;
  h.replies({"5", "6"});
  EXPECT_EQ(runMenuWith(h, thief()), Outcome::Exited);
  EXPECT_EQ(h.printerPort.reports, std::vector<std::string>{report});
  EXPECT_EQ(h.promptRows(1)[0], "               MAIN MENU");
}

TEST(PrinterReport, PrinterCodesOutsideTheReportGetTheGenericMessage) {
  const ErrorCode codes[] = {ErrorCode::DeviceTimeout, ErrorCode::DeviceFault,
                             ErrorCode::OutOfPaper, ErrorCode::DeviceIo,
                             ErrorCode::DeviceUnavailable};
  for (ErrorCode code : codes) {
    // 399 and 500 lie just outside the report's range of 400 to 499, and 610 well beyond it. The
    // same printer codes must then be treated like any other error, naming the code and the
    // location.
    for (int location : {399, 500, 610}) {
      const int number = static_cast<int>(code);
      const std::string what = std::to_string(number) + " at " + std::to_string(location);
      Harness h;
      // Answers the HIT ENTER TO RESUME prompt, which only the generic message asks.
      h.reply("");
      h.console.line("WHAT THE ACTIVITY HAD WRITTEN");
      EXPECT_EQ(errorHandler(h.program, ProgramError(code, location)), Resume::MenuStart) << what;
      const std::vector<std::string> expected = {
          "WHAT THE ACTIVITY HAD WRITTEN",
          "ERROR " + std::to_string(number) + " AT LINE " + std::to_string(location),
          "HIT ENTER TO RESUME?",
      };
      // The activity's line is still in the first row: the generic message is written below what
      // was on the screen and does not clear it.
      EXPECT_EQ(h.promptRows(0), expected) << what;
      EXPECT_EQ(h.pause.counts, std::vector<int>{3000}) << what;
    }
  }
}

TEST(PrinterReport, TheReportsHundredIsDuringTheReport) {
  // The first and last locations of the range, so both ends are shown to belong to it. No reply is
  // queued, because the handler must return without asking anything.
  for (int location : {400, 499}) {
    Harness h;
    h.console.line("WHAT THE REPORT HAD WRITTEN");
    EXPECT_EQ(errorHandler(h.program, ProgramError(ErrorCode::DeviceFault, location)),
              Resume::MenuOptions);
    // The line written above is gone, so the handler clears the screen before its message. It adds
    // no options itself; MenuOptions tells the caller where to resume.
    EXPECT_EQ(Harness::trimmedRows(h.screen()), printerMessage(ErrorCode::DeviceFault));
    EXPECT_TRUE(h.pause.counts.empty());
  }
}

}  // namespace
}  // namespace chargen::testing
