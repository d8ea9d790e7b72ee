/*
 * Tests the command line in two stages: parseCommandLine turns the arguments into a CommandLine,
 * and answerCommandLine turns that into an Answer, or into nothing when the game should start. The
 * parsing tests are mostly tables of arguments with the expected fields or the exact problem text.
 * The answer tests check status, both output streams and the arguments meant for the export
 * program, using temporary directories where files matter. Statuses follow one pattern: 0 for
 * success, 2 for a wrong command line or an unusable directory, 1 for a sheet that cannot be
 * delivered.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "answers/sheet_answer.h"
#include "app/version.h"
#include "data/game_indexes.h"
#include "support/golden_characters.h"
#include "support/harness.h"
#include "support/loaded_character.h"
#include "support/temp_directory.h"
#include "support/unprivileged.h"

namespace chargen::testing {
namespace {

using Action = CommandLine::Action;

// Builds an argument vector as main receives it: the program name first, writable strings, and a
// null pointer after the last one. The list is taken by value because the pointers lead into its
// strings. The name is inserted before any pointer is taken, since a later insertion could move
// the strings and leave the pointers dangling.
CommandLine parse(std::vector<std::string> args) {
  args.insert(args.begin(), "chargen");
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The count leaves out the closing null pointer, as argc does.
  return parseCommandLine(static_cast<int>(args.size()), argv.data());
}

// The frame shared by the usage errors, without a newline: the parser's problem text has none, and
// the answer adds it.
std::string hint(const std::string& what) { return "chargen: " + what + "; try 'chargen --help'"; }

// Each row gives the arguments and the fields they must produce. A repeated option keeps its last
// value, so "-d one -d two" gives "two", and an option that needs a value takes the next argument
// even when it looks like an option, so "-d --sheet" names a directory called "--sheet".
TEST(CommandLine, ParsesOptionsAsUnixProgramsDo) {
  const struct {
    std::vector<std::string> args;
    Action action;
    std::string directory;
    std::string sheetFile;
  } cases[] = {
      {{}, Action::Play, "", ""},
      {{"-d", "party"}, Action::Play, "party", ""},
      {{"-dparty"}, Action::Play, "party", ""},
      {{"--directory", "party"}, Action::Play, "party", ""},
      {{"--directory=party"}, Action::Play, "party", ""},
      {{"--dir", "party"}, Action::Play, "party", ""},  // an unambiguous abbreviation
      {{"-d", "one", "-d", "two"}, Action::Play, "two", ""},
      {{"-d", "--sheet"}, Action::Play, "--sheet", ""},  // a value is taken as it stands
      {{"--sheet", "HERO.HRO"}, Action::Sheet, "", "HERO.HRO"},
      {{"--sheet=HERO.HRO", "-d", "party"}, Action::Sheet, "party", "HERO.HRO"},
      {{"--"}, Action::Play, "", ""},
      {{"-h"}, Action::Help, "", ""},
      {{"--help"}, Action::Help, "", ""},
      {{"-V"}, Action::Version, "", ""},
      {{"--version"}, Action::Version, "", ""},
      // Help and version act where they stand, before what follows them.
      {{"--help", "--bogus"}, Action::Help, "", ""},
      {{"-hV"}, Action::Help, "", ""},
      {{"-d", "party", "--version", "stray"}, Action::Version, "party", ""},
  };
  for (const auto& c : cases) {
    std::string what;
    for (const std::string& arg : c.args) what += arg + " ";
    const CommandLine command = parse(c.args);
    EXPECT_EQ(command.action, c.action) << what;
    EXPECT_EQ(command.directory, c.directory) << what;
    // An empty sheetFile in a row stands for no sheet at all, so it must compare with an empty
    // list and not with a list holding one empty name.
    const std::vector<std::string> files =
        c.sheetFile.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sheetFile};
    EXPECT_EQ(command.sheetFiles, files) << what;
    // An empty problem shows that the arguments were accepted without complaint, which the action
    // alone would not tell as clearly.
    EXPECT_EQ(command.problem, "") << what;
  }
}

// Recovery is on by default, and another option such as -d leaves it on. Only --no-recovery, or an
// abbreviation of it that fits no other option, turns it off.
TEST(CommandLine, NoRecoveryTurnsTheKeepingOff) {
  EXPECT_TRUE(parse({}).recovery);
  EXPECT_TRUE(parse({"-d", "party"}).recovery);
  const CommandLine off = parse({"--no-recovery", "-d", "party"});
  EXPECT_EQ(off.action, Action::Play);
  EXPECT_EQ(off.directory, "party");
  EXPECT_FALSE(off.recovery);
  EXPECT_FALSE(parse({"--no-rec"}).recovery);
}

// The line mode and the screen reader mode are separate flags, and both still play the game.
// Setting one must not set the other, and neither may produce an answer, since an answer would
// take the place of the game.
TEST(CommandLine, PlainChoosesTheLineModeToPlay) {
  EXPECT_FALSE(parse({}).plain);
  const CommandLine plain = parse({"--plain", "--seed", "7"});
  EXPECT_EQ(plain.action, Action::Play);
  EXPECT_TRUE(plain.plain);
  EXPECT_EQ(plain.seed, 7u);
  EXPECT_TRUE(parse({"--pl"}).plain);
  EXPECT_FALSE(answerCommandLine(plain).has_value());  // the game starts

  // The same checks for --screen-reader, including that plain stays false.
  EXPECT_FALSE(parse({}).screenReader);
  const CommandLine reader = parse({"--screen-reader", "--seed", "7"});
  EXPECT_EQ(reader.action, Action::Play);
  EXPECT_TRUE(reader.screenReader);
  EXPECT_FALSE(reader.plain);
  EXPECT_FALSE(answerCommandLine(reader).has_value());
}

// The first mistake from the left decides the message: "-xh" complains of -x and never reaches the
// help, and "HERO --help" complains of HERO. "--p" is ambiguous because --plain, --party and
// --paper all begin with it. Some rows are valid options in a wrong combination, such as --coins
// without the one format that uses it. A message names the option as it was typed, so -d and
// --directory give different texts.
TEST(CommandLine, AWrongCommandLineNamesWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    std::string problem;
  } cases[] = {
      {{"--bogus"}, hint("unknown option '--bogus'")},
      {{"--bogus=1"}, hint("unknown option '--bogus'")},
      {{"--no-recovery=yes"}, hint("option '--no-recovery' takes no argument")},
      {{"--plain=yes"}, hint("option '--plain' takes no argument")},
      {{"--plain", "--screen-reader"},
       hint("options '--plain' and '--screen-reader' exclude each other")},
      {{"--p"}, hint("option '--p' is ambiguous")},
      {{"-x"}, hint("unknown option '-x'")},
      {{"-xh"}, hint("unknown option '-x'")},
      {{"-d", "party", "-q"}, hint("unknown option '-q'")},
      {{"--sheet=A", "--frob"}, hint("unknown option '--frob'")},
      {{"HERO"}, hint("unexpected argument 'HERO'")},
      {{"-"}, hint("unexpected argument '-'")},
      {{""}, hint("unexpected argument ''")},
      {{"HERO", "--help"}, hint("unexpected argument 'HERO'")},
      {{"-d", "party", "HERO"}, hint("unexpected argument 'HERO'")},
      {{"--", "--help"}, hint("unexpected argument '--help'")},
      {{"--help=yes"}, hint("option '--help' takes no argument")},
      {{"--version=2"}, hint("option '--version' takes no argument")},
      {{"-d"}, hint("option '-d' needs an argument")},
      {{"--directory"}, hint("option '--directory' needs an argument")},
      {{"--sheet"}, hint("option '--sheet' needs an argument")},
      {{"-d", "party", "--sheet"}, hint("option '--sheet' needs an argument")},
      {{"--sheet", "--"}, hint("option '--sheet' needs an argument")},
      {{"-d", "--", "--sheet", "A"}, hint("option '-d' needs an argument")},
      {{"--sheet", "A", "-o", "--", "B"}, hint("option '-o' needs an argument")},
      {{"--sheet=A", "--format", "yaml"},
       hint("unknown format 'yaml' (text, markdown, json, pdf, foundry-ars or foundry-ose)")},
      {{"--sheet=A", "--format="},
       hint("unknown format '' (text, markdown, json, pdf, foundry-ars or foundry-ose)")},
      {{"--sheet=A", "--paper", "a3"}, hint("unknown paper size 'a3' (a4 or letter)")},
      {{"--sheet=A", "--coins", "20"}, hint("option '--coins' needs --format foundry-ars")},
      {{"--sheet=A", "--format=foundry-ose", "--coins=10"},
       hint("option '--coins' needs --format foundry-ars")},
      {{"--sheet=A", "--format=foundry-ars", "--coins=15"},
       hint("the coin rate '15' is neither 10 nor 20")},
      {{"--party", "3", "--format", "foundry-ars"},
       hint("a party in format foundry-ars is written one actor a file, with -d DIR "
            "--sheets-beside")},
      {{"--party", "3", "-d", "P", "--sheets-beside", "--format", "foundry-ose", "-o", "X"},
       hint("a party is not one file in format foundry-ose, which holds one actor; use "
            "--sheets-beside without -o")},
      {{"--sheet=A", "-o"}, hint("option '-o' needs an argument")},
      {{"--sheet=A", "--output="}, hint("option '--output' needs a file name")},
      {{"--sheet=A", "-o", ""}, hint("option '-o' needs a file name")},
      {{"--party", "0"}, hint("the party size '0' is not a whole number from 1 to 100")},
      {{"--party", "101"}, hint("the party size '101' is not a whole number from 1 to 100")},
      {{"--party", "x"}, hint("the party size 'x' is not a whole number from 1 to 100")},
      {{"--party", "-1"}, hint("the party size '-1' is not a whole number from 1 to 100")},
      {{"--party="}, hint("the party size '' is not a whole number from 1 to 100")},
      {{"--party", "4.0"}, hint("the party size '4.0' is not a whole number from 1 to 100")},
      {{"--kit"}, hint("option '--kit' needs --party")},
      {{"--party", "2", "--sheet", "A"},
       hint("options '--party' and '--sheet' exclude each other")},
      {{"HERO", "--sheet", "A"}, hint("unexpected argument 'HERO'")},
      // The sheet's options mean nothing to the game.
      {{"--format", "json"}, hint("option '--format' needs --sheet or --party")},
      {{"-o", "OUT", "-d", "party"}, hint("option '-o' needs --sheet or --party")},
      {{"--paper=letter"}, hint("option '--paper' needs --sheet or --party")},
      // An empty folder name is no folder, for the game and the party alike.
      {{"-d", ""}, hint("option '-d' needs a folder name")},
      {{"--party", "2", "--directory="}, hint("option '--directory' needs a folder name")},
      // The table's rules: names the game knows, for a party.
      {{"--party", "2", "--alignments", "good,nice"},
       hint("option '--alignments' names 'nice', which the game does not know")},
      {{"--party", "2", "--races=elf,"},
       hint("option '--races' names '', which the game does not know")},
      {{"--party", "2", "--classes", "wizard"},
       hint("option '--classes' names 'wizard', which the game does not know")},
      {{"--distinct"}, hint("option '--distinct' needs --party")},
      {{"--classes=monk", "-d", "party"}, hint("option '--classes' needs --party")},
      {{"--method", "5d6"},
       hint("unknown method '5d6' (best-of-three, 3d6, 4d6-drop-lowest or best-of-six)")},
      {{"--party", "2", "--sheets-beside"}, hint("option '--sheets-beside' needs -d DIR")},
  };
  for (const auto& c : cases) {
    // Brackets around each argument keep an empty one visible in a failure message, where it shows
    // as [].
    std::string what;
    for (const std::string& arg : c.args) what += "[" + arg + "] ";
    const CommandLine command = parse(c.args);
    EXPECT_EQ(command.action, Action::UsageError) << what;
    EXPECT_EQ(command.problem, c.problem) << what;
  }
}

// The format is matched without regard to case, so "JSON" selects Json, while the paper name is
// kept as typed, so "Letter" stays "Letter". An output of "-" means standard output and is stored
// as an empty name, the same as when no -o is given.
TEST(CommandLine, TakesTheSheetsFormatOutputAndPaper) {
  const struct {
    std::vector<std::string> args;
    SheetFormat format;
    std::string outputFile;
    std::string paper;
  } cases[] = {
      {{"--sheet", "A"}, SheetFormat::Text, "", ""},
      {{"--sheet", "A", "--format", "text"}, SheetFormat::Text, "", ""},
      {{"--format=markdown", "--sheet", "A"}, SheetFormat::Markdown, "", ""},
      {{"--sheet", "A", "--format", "JSON"}, SheetFormat::Json, "", ""},
      {{"--sheet", "A", "--format", "pdf", "-o", "A.pdf"}, SheetFormat::Pdf, "A.pdf", ""},
      {{"--sheet", "A", "-oA.txt"}, SheetFormat::Text, "A.txt", ""},
      {{"--sheet", "A", "--output", "-"}, SheetFormat::Text, "", ""},  // standard output
      {{"--sheet", "A", "--format", "pdf", "--paper", "Letter"}, SheetFormat::Pdf, "", "Letter"},
      {{"--sheet", "A", "--paper", "a4"}, SheetFormat::Text, "", "a4"},  // used by a PDF only
  };
  for (const auto& c : cases) {
    std::string what;
    for (const std::string& arg : c.args) what += arg + " ";
    const CommandLine command = parse(c.args);
    // The problem text is printed too, so that a row refused by mistake says why.
    EXPECT_EQ(command.action, Action::Sheet) << what << command.problem;
    EXPECT_EQ(command.sheetFormat, c.format) << what;
    EXPECT_EQ(command.outputFile, c.outputFile) << what;
    EXPECT_EQ(command.paper, c.paper) << what;
  }
}

// Covers the party options and the table's rules first, then the ways of naming several sheets.
TEST(CommandLine, TakesAPartyAndSeveralSheets) {
  const CommandLine party = parse({"--party", "4", "--kit", "--format", "json", "-o", "P"});
  EXPECT_EQ(party.action, Action::Party) << party.problem;
  EXPECT_EQ(party.partySize, 4);
  EXPECT_TRUE(party.kit);
  EXPECT_EQ(party.sheetFormat, SheetFormat::Json);
  EXPECT_EQ(party.outputFile, "P");
  EXPECT_EQ(parse({"--party=100"}).partySize, 100);
  // Leading zeros are accepted and the number is still read as decimal: "001" is 1.
  EXPECT_EQ(parse({"--party", "001"}).partySize, 1);
  EXPECT_FALSE(parse({"--party", "1"}).kit);
  // Naming some classes, alignments or races shuts out the others. Fighter and thief leave the
  // monk out, lawful-good sets entry 1 of the alignments but not entry 2, and human leaves the elf
  // out.
  const CommandLine table =
      parse({"--party", "3", "--classes", "fighter,thief", "--alignments", "lawful-good",
             "--races=human", "--distinct", "--method", "3d6"});
  EXPECT_EQ(table.action, Action::Party) << table.problem;
  EXPECT_EQ(table.tableRules.classes[cls::kThief], true);
  EXPECT_EQ(table.tableRules.classes[cls::kMonk], false);
  EXPECT_EQ(table.tableRules.alignments[1], true);
  EXPECT_EQ(table.tableRules.alignments[2], false);
  EXPECT_EQ(table.tableRules.races[race::kElf], false);
  EXPECT_TRUE(table.tableRules.distinct);
  EXPECT_EQ(table.method, RollMethod::ThreeDice);
  // The method is the game's too.
  EXPECT_EQ(parse({"--method=best-of-six"}).method, RollMethod::BestOfSix);
  // Unlike --kit or --classes, --method is accepted without --party and does not change the
  // action.
  EXPECT_EQ(parse({"--method=best-of-six"}).action, Action::Play);

  // Once --sheet is given, plain arguments are further files, even after another option: "A B -o
  // OUT C" gives A, B and C. After "--" every argument is a file, so "-B" and "--format" are names
  // there.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> files;
  } sheets[] = {
      {{"--sheet", "A", "B"}, {"A", "B"}},
      {{"--sheet", "A", "B", "-o", "OUT", "C"}, {"A", "B", "C"}},
      {{"--sheet", "A", "--sheet=B"}, {"A", "B"}},
      {{"--sheet", "A", "--", "-B", "--format"}, {"A", "-B", "--format"}},
      // "--" ends the options where --sheet's own file was due, too.
      {{"--sheet", "--", "-x.HRO"}, {"-x.HRO"}},
      {{"-d", "D", "--sheet", "--", "--sheet", "-o"}, {"--sheet", "-o"}},
      {{"--sheet", "A", "--sheet", "--", "B"}, {"A", "B"}},
      {{"--sheet=--", "A"}, {"--", "A"}},  // a value given with "=" is the value
  };
  for (const auto& c : sheets) {
    const CommandLine command = parse(c.args);
    // The last argument identifies the row in a failure message, so no row may have an empty list;
    // back() needs at least one element.
    EXPECT_EQ(command.action, Action::Sheet) << c.args.back() << command.problem;
    EXPECT_EQ(command.sheetFiles, c.files) << c.args.back();
  }
}

// The seed must fit 32 bits: 4294967295 is 2^32 - 1 and the largest accepted. Leading zeros do not
// count against it, so "0004294967295" gives the same value. Without the option the seed is empty,
// which differs from a seed of 0.
TEST(CommandLine, TakesASeedOfThirtyTwoBits) {
  const struct {
    std::vector<std::string> args;
    std::optional<std::uint32_t> seed;
  } cases[] = {
      {{}, std::nullopt},
      {{"--seed", "0"}, 0u},
      {{"--seed=42", "-d", "party"}, 42u},
      {{"--seed", "0004294967295"}, 4294967295u},
      {{"--seed", "4294967295"}, 4294967295u},
      {{"--see", "7", "--seed", "8"}, 8u},
  };
  for (const auto& c : cases) {
    const CommandLine command = parse(c.args);
    EXPECT_EQ(command.action, Action::Play) << command.problem;
    EXPECT_EQ(command.seed, c.seed);
  }
  // Refused are an empty text, signs, a leading blank, trailing characters, hexadecimal and
  // fractions, as well as numbers too large. 4294967296 is the first value beyond the range, and
  // 99999999999 lies far beyond it.
  for (const char* bad :
       {"", "-1", "+1", "4294967296", "99999999999", "12a", "0x10", " 1", "1.5"}) {
    const CommandLine command = parse({"--seed", bad});
    EXPECT_EQ(command.action, Action::UsageError) << bad;
    EXPECT_EQ(command.problem, hint("the seed '" + std::string(bad) +
                                    "' is not a whole number from 0 to 4294967295"))
        << bad;
  }
  // The start of both --seed and --sheet.
  EXPECT_EQ(parse({"--s", "1"}).problem, hint("option '--s' is ambiguous"));
  // The abbreviation is ambiguous whether its value follows separately or after "=".
  EXPECT_EQ(parse({"--s=1"}).problem, hint("option '--s' is ambiguous"));
}

// The first call stops at -x with -d still unread. The calls after it must start afresh, so a
// parser that keeps its position between calls has to reset it each time.
TEST(CommandLine, ParsesAgainAfterAnEarlierParse) {
  EXPECT_EQ(parse({"-x", "-d"}).action, Action::UsageError);  // left part-way through
  EXPECT_EQ(parse({"-d", "party"}).directory, "party");
  EXPECT_EQ(parse({}).action, Action::Play);
}

// Builds a CommandLine directly, without the parser, so that the answer tests depend only on the
// fields set here. The other fields keep their defaults, and an empty sheetFile leaves the list of
// sheets empty.
CommandLine command(Action action, std::string directory = "", std::string sheetFile = "") {
  CommandLine c;
  c.action = action;
  c.directory = std::move(directory);
  if (!sheetFile.empty()) c.sheetFiles = {std::move(sheetFile)};
  return c;
}

// Both answers have status 0 and leave standard error empty, so their text can be piped. For the
// help only the first line and the presence of some options are checked, which lets its wording
// change freely.
TEST(CommandLineAnswer, HelpAndVersionGoToStandardOutput) {
  const std::optional<Answer> help = answerCommandLine(parse({"--help"}));
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(help->status, 0);
  EXPECT_TRUE(help->standardOutput.starts_with("Usage: chargen [OPTION]...\n"));
  for (const char* option : {"-d, --directory DIR", "--sheet FILE", "--seed N", "--no-recovery",
                             "--plain", "--screen-reader", "-h, --help", "-V, --version"}) {
    EXPECT_NE(help->standardOutput.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(help->standardError, "");

  // The version as the title screen shows it.
  Harness h;
  h.reply("6");
  h.run();
  // The title's version stands in the second row of the first screen recorded at a pause.
  // Comparing it and the -V output with the same kVersion keeps the two from drifting apart.
  const std::string title = Harness::trimmedRows(h.pause.screens[0])[1];
  const std::optional<Answer> version = answerCommandLine(parse({"-V"}));
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->status, 0);
  EXPECT_EQ(version->standardOutput, std::string("chargen ") + kVersion + "\n");
  EXPECT_TRUE(title.ends_with(std::string("VERSION ") + kVersion)) << title;
  EXPECT_EQ(version->standardError, "");
}

// The parser's problem reaches standard error with one newline added, and standard output stays
// empty so that a program reading it gets no stray text.
TEST(CommandLineAnswer, AUsageErrorIsOneLineOnStandardErrorWithStatusTwo) {
  const std::optional<Answer> answer = answerCommandLine(parse({"--bogus"}));
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->status, 2);
  EXPECT_EQ(answer->standardOutput, "");
  EXPECT_EQ(answer->standardError, hint("unknown option '--bogus'") + "\n");
}

// No answer means the game may start, both with no directory named and with one that can be
// entered. An unusable directory gives status 2 and names the system's cause.
TEST(CommandLineAnswer, TheGameStartsOnlyInADirectoryThatCanBeEntered) {
  TempDirectory dir;
  // An ordinary file, used below both as the directory itself and as a step on the way to one;
  // both must report "Not a directory".
  dir.write("plain", "x");
  EXPECT_FALSE(answerCommandLine(command(Action::Play)).has_value());
  EXPECT_FALSE(answerCommandLine(command(Action::Play, dir.path().string())).has_value());

  const struct {
    std::string directory;
    std::string cause;
  } refused[] = {
      {(dir.path() / "missing").string(), "No such file or directory"},
      {(dir.path() / "plain").string(), "Not a directory"},
      {(dir.path() / "plain" / "below").string(), "Not a directory"},
  };
  for (const auto& c : refused) {
    // Playing and printing a sheet must refuse the directory alike. For the sheet the message is
    // about the directory and not about A.HRO, so the directory is checked before the file.
    for (Action action : {Action::Play, Action::Sheet}) {
      const std::optional<Answer> answer = answerCommandLine(command(action, c.directory, "A.HRO"));
      ASSERT_TRUE(answer.has_value()) << c.directory;
      EXPECT_EQ(answer->status, 2) << c.directory;
      EXPECT_EQ(answer->standardOutput, "") << c.directory;
      EXPECT_EQ(answer->standardError,
                "chargen: cannot use the directory " + c.directory + ": " + c.cause + "\n");
    }
  }
}

// Asked by a process without privileges: root enters every directory. The
// directory is its own, so that only its own missing search bit refuses it.
TEST(CommandLineAnswer, ADirectoryWithoutSearchPermissionIsRefused) {
  TempDirectory dir;
  const std::string closed = (dir.path() / "closed").string();
  // Mode 0600 lets the owner read and write but lacks the search bit, which is what entering a
  // directory requires.
  ASSERT_EQ(::mkdir(closed.c_str(), 0600), 0);
  // Both directories are handed over: if the outer one stayed closed to the other user, the
  // refusal could come from there and prove nothing about the inner one.
  handToUnprivileged(dir.path());
  handToUnprivileged(closed);
  // The status and the message are joined into one string, so that a single comparison outside the
  // call checks both. "no answer" stands for the game being allowed to start, which would fail the
  // comparison.
  const std::string answer = runUnprivileged([&] {
    const std::optional<Answer> a = answerCommandLine(command(Action::Play, closed));
    return a ? std::to_string(a->status) + " " + a->standardError : std::string("no answer");
  });
  EXPECT_EQ(answer, "2 chargen: cannot use the directory " + closed + ": Permission denied\n");
}

// A PDF is the export program's to write; the command line hands it one
// fixed form of the options, the file last.
TEST(CommandLineAnswer, APdfGoesToTheExportProgram) {
  // The typed forms are put in order and normalised: "PDF" becomes "pdf" and "Letter" becomes
  // "letter". The output "-" is left out altogether, since standard output needs no name. The "--"
  // before the file keeps "-A.HRO" from being read as an option.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> exportArguments;
  } cases[] = {
      {{"--sheet", "-A.HRO", "--format", "PDF", "-o", "a.pdf"},
       {"--format", "pdf", "--output", "a.pdf", "--", "-A.HRO"}},
      {{"-d", "/", "--sheet", "A.HRO", "--format=pdf", "--paper", "Letter", "-o", "-"},
       {"--format", "pdf", "--paper", "letter", "--directory", "/", "--", "A.HRO"}},
  };
  for (const auto& c : cases) {
    const std::optional<Answer> answer = answerCommandLine(parse(c.args));
    ASSERT_TRUE(answer.has_value()) << c.args[1];
    EXPECT_EQ(answer->status, 0) << answer->standardError;
    EXPECT_EQ(answer->exportArguments, c.exportArguments) << c.args[1];
  }
}

// The text formats are written by the game itself, from the directory's
// file, to standard output or to -o; a terminal may take them.
TEST(CommandLineAnswer, ATextFormatIsWrittenInTheAnswer) {
  TempDirectory dir;
  dir.write("FIGHTER.HRO", goldenFile("FIGHTER.HRO"));
  const std::string d = dir.path().string();
  // The expected text is made from the character loaded separately, so the test compares the whole
  // path through the directory's file with a direct call of textDocument.
  const Character fighter = loadedCharacter("FIGHTER.HRO", kTables);
  for (const SheetFormat sheetFormat :
       {SheetFormat::Text, SheetFormat::Markdown, SheetFormat::Json}) {
    const std::string format = sheetFormatName(sheetFormat);
    // The final true says that standard output is a terminal; the text formats are allowed there,
    // while a PDF is refused.
    const std::optional<Answer> answer =
        answerCommandLine(parse({"-d", d, "--sheet", "FIGHTER.HRO", "--format", format}), true);
    ASSERT_TRUE(answer.has_value()) << format;
    EXPECT_EQ(answer->status, 0) << answer->standardError;
    EXPECT_TRUE(answer->exportArguments.empty()) << format;
    EXPECT_EQ(answer->standardOutput, textDocument(sheetFormat, std::span(&fighter, 1), kTables))
        << format;

    // The full path puts the output in the temporary directory, where dir.read can fetch it below.
    const std::string out = (dir.path() / "sheet.out").string();
    const std::optional<Answer> toFile = answerCommandLine(
        parse({"-d", d, "--sheet", "FIGHTER.HRO", "--format", format, "-o", out}));
    ASSERT_TRUE(toFile.has_value()) << format;
    EXPECT_EQ(toFile->status, 0) << toFile->standardError;
    // With -o the document goes to the file alone, and the file must hold exactly what standard
    // output would have received.
    EXPECT_EQ(toFile->standardOutput, "");
    EXPECT_EQ(dir.read("sheet.out"), answer->standardOutput) << format;
  }
  // A missing sheet in a usable directory gives status 1, not the 2 of a wrong command line, and
  // the message names the file as it was typed.
  const std::optional<Answer> missing =
      answerCommandLine(parse({"-d", d, "--sheet", "NOBODY.HRO"}));
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->status, 1);
  EXPECT_EQ(missing->standardError, "chargen: NOBODY.HRO: No such file or directory\n");
}

// Refused before the export program runs: the PDF is never made.
TEST(CommandLineAnswer, APdfForATerminalIsRefused) {
  // The two ways of choosing standard output: "-" given with -o, and the empty text standing for
  // no -o at all.
  for (const char* output : {"-", ""}) {
    // NOBODY.HRO is created nowhere in this test, yet the message speaks of the terminal, so that
    // check must come before any complaint about the file.
    std::vector<std::string> args{"--sheet", "NOBODY.HRO", "--format", "pdf"};
    if (output[0] != '\0') args.insert(args.end(), {"-o", output});
    const std::optional<Answer> answer = answerCommandLine(parse(args), true);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->status, 1);
    EXPECT_EQ(answer->standardOutput, "");
    EXPECT_EQ(answer->standardError, "chargen: a PDF is not written to a terminal; use -o FILE\n");
    // Empty export arguments mean there is nothing to hand to the export program.
    EXPECT_TRUE(answer->exportArguments.empty());
  }
  // With a file named by -o the terminal no longer matters, and the export arguments are filled in
  // as usual.
  const std::optional<Answer> toFile =
      answerCommandLine(parse({"--sheet", "A.HRO", "--format", "pdf", "-o", "a.pdf"}), true);
  ASSERT_TRUE(toFile.has_value());
  EXPECT_FALSE(toFile->exportArguments.empty());
}

}  // namespace
}  // namespace chargen::testing
