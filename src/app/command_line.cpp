/*
 * Turns argv into a CommandLine and that into the program's answer. parseCommandLine walks argv
 * with getopt_long, stores most values at once and holds the sheet options as typed; rules that
 * bind options to each other run after the loop, since options may come in any order, and
 * checkedSheetOptions applies those for sheets. A mistake comes back as a UsageError command,
 * which answerCommandLine turns into the refusal. An empty result from answerCommandLine means
 * that the game is to be played. Parsing works on getopt's global variables, so two parses must
 * not run at the same time.
 */
#include "app/command_line.h"

#include <getopt.h>

#include <cstring>
#include <limits>
#include <string_view>

#include "answers/export_protocol.h"
#include "answers/sheet_answer.h"
#include "app/party_command.h"
#include "app/version.h"
#include "platform/disk/path_checks.h"

namespace chargen {

namespace {

// Long options without a letter.
constexpr int kSheetOption = 256;
// These values lie above 255, so that in the parser's switch none can be taken for a short
// option's letter or for the ':' and '?' that getopt_long returns on errors.
constexpr int kSeedOption = 257;
constexpr int kFormatOption = 258;
constexpr int kPaperOption = 259;
constexpr int kNoRecoveryOption = 260;
constexpr int kPlainOption = 261;
constexpr int kPartyOption = 262;
constexpr int kKitOption = 263;
constexpr int kSheetsBesideOption = 264;
constexpr int kCoinsOption = 265;
constexpr int kMethodOption = 266;
constexpr int kAlignmentsOption = 267;
constexpr int kRacesOption = 268;
constexpr int kClassesOption = 269;
constexpr int kDistinctOption = 270;
constexpr int kScreenReaderOption = 271;
// The limit also stands as "1 to 100" in the usage text and in the message for a wrong party size,
// and parsePartySize takes three digits at most; a new limit has to be carried to those places.
constexpr int kLargestParty = 100;

// Stop at each argument, which only --sheet's files may follow; report a
// missing value.
constexpr char kShortOptions[] = "+:d:ho:V";
// With null flags getopt_long returns the last field of an entry, which the parser's switch
// handles. The entry of zeros ends the table and has to stay last; isAmbiguous passes over it by
// its null name.
constexpr option kLongOptions[] = {
    {"alignments", required_argument, nullptr, kAlignmentsOption},
    {"classes", required_argument, nullptr, kClassesOption},
    {"coins", required_argument, nullptr, kCoinsOption},
    {"directory", required_argument, nullptr, 'd'},
    {"distinct", no_argument, nullptr, kDistinctOption},
    {"format", required_argument, nullptr, kFormatOption},
    {"help", no_argument, nullptr, 'h'},
    {"kit", no_argument, nullptr, kKitOption},
    {"method", required_argument, nullptr, kMethodOption},
    {"no-recovery", no_argument, nullptr, kNoRecoveryOption},
    {"output", required_argument, nullptr, 'o'},
    {"paper", required_argument, nullptr, kPaperOption},
    {"party", required_argument, nullptr, kPartyOption},
    {"plain", no_argument, nullptr, kPlainOption},
    {"races", required_argument, nullptr, kRacesOption},
    {"screen-reader", no_argument, nullptr, kScreenReaderOption},
    {"seed", required_argument, nullptr, kSeedOption},
    {"sheet", required_argument, nullptr, kSheetOption},
    {"sheets-beside", no_argument, nullptr, kSheetsBesideOption},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

// The names of formats, methods and paper sizes and the number ranges are repeated in the error
// messages below, so a change here needs the same change there.
constexpr const char* kUsage =
    "Usage: chargen [OPTION]...\n"
    "Create a character for a classic fantasy role-playing game at the terminal.\n"
    "\n"
    "  -d, --directory DIR  list, read and save character files in DIR\n"
    "                       (default: the current directory)\n"
    "      --sheet FILE...  write the sheets of the character files to standard\n"
    "                       output, as the printer gets them, and exit; a name\n"
    "                       that is no file is found as menu 2 finds it in DIR\n"
    "      --party N        make N characters (1 to 100) without a question and\n"
    "                       write their sheets; with -d also save each in DIR\n"
    "                       (made when only its last part is missing) under a\n"
    "                       name no file has yet\n"
    "      --kit            with --party: each buys its class's starting kit\n"
    "      --alignments LIST  with --party: the alignments a character may have,\n"
    "                       by name (lawful-good, neutral...) or by the words\n"
    "                       good, evil, lawful and chaotic, parted by commas\n"
    "      --races LIST     with --party: the races a character may have\n"
    "      --classes LIST   with --party: the classes a character may have\n"
    "      --distinct       with --party: no two of one class while another\n"
    "                       class is left\n"
    "      --method NAME    how the scores are rolled: best-of-three (the\n"
    "                       default), 3d6, 4d6-drop-lowest or best-of-six\n"
    "      --sheets-beside  with --party and -d: each character's sheet also in a\n"
    "                       file of its own beside its character file (Jem.HRO,\n"
    "                       Jem.pdf); no file is ever replaced\n"
    "      --format FORMAT  the sheets' format: text (the default, as the printer\n"
    "                       gets it), markdown, json or pdf; each but text also\n"
    "                       lists the gold and the goods; foundry-ars or\n"
    "                       foundry-ose: one character as an actor for the\n"
    "                       virtual tabletop's Import Data\n"
    "      --coins N        with foundry-ars: the world's 10 (the default) or 20\n"
    "                       silver to the gold\n"
    "  -o, --output FILE    write the sheets to FILE instead (- is standard\n"
    "                       output); a PDF is never written to a terminal\n"
    "      --paper SIZE     a4 or letter for a PDF (default: the system's paper\n"
    "                       size, else a4)\n"
    "      --seed N         roll every die from the seed N (0 to 4294967295): the\n"
    "                       same seed and the same replies give the same game,\n"
    "                       and the same party\n"
    "      --plain          the line mode, for screen readers and braille displays:\n"
    "                       each screen written once as lines, in reading order,\n"
    "                       with no escape sequences and no colour; on a\n"
    "                       terminal a page drawn again writes only its lines\n"
    "                       that changed\n"
    "      --screen-reader  the full-screen game for screen readers that follow\n"
    "                       the cursor: the cursor on each message, changed rows\n"
    "                       written whole, no blinking, pauses three times as long\n"
    "      --no-recovery    do not keep an unsaved character in\n"
    "                       $XDG_STATE_HOME/chargen (~/.local/state/chargen)\n"
    "                       when the program ends\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n"
    "\n"
    "How to play: see chargen(6).\n";

// Starts from a fresh CommandLine, so nothing parsed before the mistake is left in the result. The
// parser returns it at once, and the first mistake found is the one reported.
CommandLine usageError(const std::string& what) {
  CommandLine wrong;
  wrong.action = CommandLine::Action::UsageError;
  wrong.problem = "chargen: " + what + "; try 'chargen --help'";
  return wrong;
}

// No element at all (no sheet option was noted) is no long option either.
bool isLongOption(const char* element) {
  return element != nullptr && std::strncmp(element, "--", 2) == 0;
}

// The option as typed: a long one up to its "=", a short one as its letter.
std::string optionName(const char* element, int letter) {
  // "--format=pdf" is named "--format"; without a "=" the search finds nothing and the whole
  // element stays. A short option needs its letter, since its element can hold more: "-oOUT" with
  // 'o' is named "-o".
  if (isLongOption(element)) {
    const std::string_view typed(element);
    return std::string(typed.substr(0, typed.find('=')));
  }
  return std::string("-") + static_cast<char>(letter);
}

// A seed as typed: decimal digits only, within the generator's 32 bits.
std::optional<std::uint32_t> parseSeed(std::string_view text) {
  // Refused here because the loop below would run no turn and give 0, which is a valid seed.
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    // Tested after each digit, so that value stays far within 64 bits: 4294967295 passes,
    // 4294967296 is refused, and a longer number stops at the digit that takes it past the limit.
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// A party's size as typed: a whole number from 1 to the largest party.
std::optional<int> parsePartySize(std::string_view text) {
  // Three characters hold value to 999 at most, so the sum cannot overflow before the range is
  // tested. Leading zeros count towards the length: "007" is 7, but "0100" is refused.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
  }
  if (value < 1 || value > kLargestParty) return std::nullopt;
  return value;
}

// A long option typed so short that it begins more than one of ours.
bool isAmbiguous(std::string_view typed) {
  // The caller must have made sure that typed begins with "--", or this would cut into the name.
  // Then "--pa" begins both paper and party and is ambiguous, while "--zz" begins none and is left
  // to be called unknown.
  typed.remove_prefix(2);
  int matches = 0;
  for (const option& known : kLongOptions) {
    if (known.name != nullptr && std::string_view(known.name).starts_with(typed)) ++matches;
  }
  return matches > 1;
}

bool writesSheets(CommandLine::Action action) {
  return action == CommandLine::Action::Sheet || action == CommandLine::Action::Party;
}

// The sheet's options as typed, kept as they stand while the line is
// parsed and checked at its end, so that the game's own start-up parses
// no more than it did.
struct SheetOptions {
  // Null means that the option was not given; an empty value still counts as given and is checked
  // as such. The pointers lead into argv and are not copies, so they hold only as long as argv
  // does.
  const char* format = nullptr;
  const char* output = nullptr;
  const char* paper = nullptr;
  const char* coins = nullptr;
  // The elements and letters of -o and of the last sheet option, for naming them.
  const char* outputElement = nullptr;
  int outputLetter = 0;
  const char* lastElement = nullptr;
  int lastLetter = 0;

  // Called for each sheet option, so that the last one on the line is the one named when neither
  // --sheet nor --party is there to use it.
  void note(const char* element, int letter) {
    lastElement = element;
    lastLetter = letter;
  }
};

// Cold, like answerSheet below: the game's start-up never runs them, and
// their code stays off the pages that it touches (bench/README.md).
[[gnu::cold, gnu::noinline]] CommandLine checkedSheetOptions(CommandLine command,
                                                             const SheetOptions& sheet) {
  // parseCommandLine comes here without a sheet or a party only when some sheet option was noted,
  // so lastElement is set for the message.
  if (!writesSheets(command.action)) {
    return usageError("option '" + optionName(sheet.lastElement, sheet.lastLetter) +
                      "' needs --sheet or --party");
  }
  if (sheet.output != nullptr) {
    if (sheet.output[0] == '\0') {
      return usageError("option '" + optionName(sheet.outputElement, sheet.outputLetter) +
                        "' needs a file name");
    }
    // "-" is standard output, as no -o is.
    if (std::strcmp(sheet.output, "-") != 0) command.outputFile = sheet.output;
  }
  // Settled before the coins and the party are checked, as both tests read command.sheetFormat.
  // That lets --coins 20 stand before --format foundry-ars on the line.
  if (sheet.format != nullptr) {
    const std::optional<SheetFormat> named = sheetFormatNamed(sheet.format);
    if (!named) {
      return usageError("unknown format '" + std::string(sheet.format) +
                        "' (text, markdown, json, pdf, foundry-ars or foundry-ose)");
    }
    command.sheetFormat = *named;
  }
  if (sheet.coins != nullptr) {
    if (command.sheetFormat != SheetFormat::FoundryArs) {
      return usageError("option '--coins' needs --format foundry-ars");
    }
    const std::string_view rate = sheet.coins;
    // Compared as text, so "010" or "20 " is refused too, and the choice below has just two cases
    // left to tell apart.
    if (rate != "10" && rate != "20") {
      return usageError("the coin rate '" + std::string(rate) + "' is neither 10 nor 20");
    }
    command.silverPerGold = rate == "10" ? 10 : 20;
  }
  // A tabletop file is one actor; a party's array of them would be none.
  if (command.action == CommandLine::Action::Party && isTabletopFormat(command.sheetFormat)) {
    const std::string format = sheetFormatName(command.sheetFormat);
    // "-o -" has left outputFile empty above, so it passes this test just as a line without -o
    // does.
    if (!command.outputFile.empty()) {
      return usageError("a party is not one file in format " + format +
                        ", which holds one actor; use --sheets-beside without -o");
    }
    if (!command.sheetsBeside) {
      return usageError("a party in format " + format +
                        " is written one actor a file, with -d DIR --sheets-beside");
    }
  }
  if (sheet.paper != nullptr) {
    if (!paperSizeNamed(sheet.paper)) {
      return usageError("unknown paper size '" + std::string(sheet.paper) + "' (a4 or letter)");
    }
    // Kept as the name typed; pdfExportCall looks the size up again when the call for a PDF is
    // built.
    command.paper = sheet.paper;
  }
  return command;
}

// A text format's sheets written here; for a PDF the export program's
// arguments, in its one form.
[[gnu::cold, gnu::noinline]] Answer answerSheet(const CommandLine& command, bool outputIsTerminal,
                                                OutputEncoding outputEncoding) {
  // The request goes to writeSheet without a PDF writer, which is why a PDF has to take the other
  // way.
  if (command.sheetFormat != SheetFormat::Pdf) {
    SheetRequest request = sheetRequest(command, outputEncoding);
    request.directory = command.directory;
    request.files = command.sheetFiles;
    return writeSheet(request);
  }
  // Refused before the call is built, so that the export program is not started for a PDF that
  // would land on a terminal.
  if (const std::optional<Answer> refused = refusedPdf(command, outputIsTerminal)) return *refused;
  ExportCall call = pdfExportCall(command);
  // The files are passed on by name and are not opened here: the export program is the one to read
  // them, in this folder.
  call.directory = command.directory;
  call.files = command.sheetFiles;
  return exportAnswer(call);
}

}  // namespace

// After the loop the action is settled: files make it Sheet, a party size makes it Party, and
// otherwise it stays Play. The checks that need the whole line follow from there.
CommandLine parseCommandLine(int argc, char* argv[]) {
  CommandLine command;
  SheetOptions sheet;
  const char* tableRule = nullptr;  // the element of the last table rule, for naming it
  opterr = 0;                       // the messages are the program's own
  optind = 0;                       // a full restart of the parser, so that it can run again
  for (;;) {
    // The element this call looks at, for naming a wrong option.
    const int next = optind == 0 ? 1 : optind;
    // Taken before the call, which moves optind on. The "+" in the short options keeps getopt_long
    // from reordering argv, so this is still the element that the call has read. Past the end it
    // is the empty string, never a null pointer.
    const char* element = next < argc ? argv[next] : "";
    const int option = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
    // "--" ends the options wherever it stands, even where an option's
    // value was due: --sheet's files then follow it, and any other option
    // has none.
    if (option != -1 && optind - 1 > next && optind <= argc && optarg == argv[optind - 1] &&
        std::strcmp(argv[optind - 1], "--") == 0) {
      // In "chargen --sheet -- A B" the call starts at 1, takes "--" as the value and leaves
      // optind at 3, so A and B become the files. "--sheet=--" is a single element and does not
      // come here: its value stays a file name. With nothing after the "--" there is no file to
      // write, and the option is refused.
      if (option != kSheetOption || optind == argc) {
        return usageError("option '" + optionName(element, option) + "' needs an argument");
      }
      command.sheetFiles.insert(command.sheetFiles.end(), argv + optind, argv + argc);
      // Marks the line as used up, so that the test for leftover arguments after the loop finds
      // none.
      optind = argc;
      break;
    }
    if (option == -1) {
      // More files after --sheet's, among the options (--sheet A B -o OUT);
      // after "--" all that follows is files.
      if (optind >= argc || command.sheetFiles.empty()) break;
      // optind has moved past a "--" that this call itself read, as in "--sheet A -- -b", where
      // "-b" is then a file. The first test keeps a "--" read by an earlier call from counting
      // again.
      if (optind > next && std::strcmp(argv[optind - 1], "--") == 0) {
        command.sheetFiles.insert(command.sheetFiles.end(), argv + optind, argv + argc);
        optind = argc;
        break;
      }
      // In "--sheet A B -o OUT" getopt_long stops at B; taking B and moving optind past it by hand
      // lets the next call go on with -o.
      command.sheetFiles.emplace_back(argv[optind++]);
      continue;
    }
    // An option's value; an option that takes none has the empty one.
    const char* const value = optarg != nullptr ? optarg : "";
    switch (option) {
      case 'd':
        // An empty folder name (an unset variable, say) is no folder.
        if (value[0] == '\0') {
          return usageError("option '" + optionName(element, option) + "' needs a folder name");
        }
        command.directory = value;
        break;
      // Added and not replaced, so that several --sheet options gather their files in the order
      // typed.
      case kSheetOption: command.sheetFiles.emplace_back(value); break;
      case kPartyOption: {
        const std::optional<int> size = parsePartySize(value);
        if (!size) {
          return usageError("the party size '" + std::string(value) +
                            "' is not a whole number from 1 to 100");
        }
        // At least 1 once parsed, so that 0 can stand for "no --party" in the checks after the
        // loop.
        command.partySize = *size;
        break;
      }
      case kKitOption: command.kit = true; break;
      case kSheetsBesideOption: command.sheetsBeside = true; break;
      case kDistinctOption:
        command.tableRules.distinct = true;
        tableRule = element;
        break;
      case kAlignmentsOption:
      case kRacesOption:
      case kClassesOption: {
        // Each reader fills its own part of tableRules and hands back the word that it does not
        // know, if there is one, for the message.
        const std::optional<std::string> wrong =
            option == kAlignmentsOption ? readAlignmentList(value, command.tableRules.alignments)
            : option == kRacesOption    ? readRaceList(value, command.tableRules.races)
                                        : readClassList(value, command.tableRules.classes);
        if (wrong) {
          return usageError("option '" + optionName(element, option) + "' names '" + *wrong +
                            "', which the game does not know");
        }
        tableRule = element;
        break;
      }
      case kMethodOption: {
        const std::optional<RollMethod> method = rollMethodNamed(value);
        if (!method) {
          return usageError("unknown method '" + std::string(value) +
                            "' (best-of-three, 3d6, 4d6-drop-lowest or best-of-six)");
        }
        command.method = *method;
        break;
      }
      case kFormatOption:
        // Not looked up yet: a wrong format is reported after the loop, so a mistake later on the
        // line that the loop itself finds is reported before it.
        sheet.format = value;
        sheet.note(element, option);
        break;
      case 'o':
        sheet.output = value;
        sheet.outputElement = element;
        sheet.outputLetter = option;
        sheet.note(element, option);
        break;
      case kPaperOption:
        sheet.paper = value;
        sheet.note(element, option);
        break;
      case kCoinsOption:
        sheet.coins = value;
        sheet.note(element, option);
        break;
      case kSeedOption:
        command.seed = parseSeed(value);
        // Tested at once, because an empty seed also means that none was given: a mistyped one
        // would otherwise start a run that cannot be replayed.
        if (!command.seed) {
          return usageError("the seed '" + std::string(value) +
                            "' is not a whole number from 0 to 4294967295");
        }
        break;
      case kNoRecoveryOption: command.recovery = false; break;
      case kPlainOption: command.plain = true; break;
      case kScreenReaderOption: command.screenReader = true; break;
      // Returns from within the loop, so what follows on the line is not read and the checks
      // between options do not run: "--kit --help" shows the help although --kit lacks its
      // --party. A mistake standing before it has already been returned.
      case 'h': command.action = CommandLine::Action::Help; return command;
      case 'V': command.action = CommandLine::Action::Version; return command;
      // getopt_long gives ':' for a missing value because kShortOptions has a colon after its "+";
      // without that colon the case would fall among the unknown options below. optopt then holds
      // the option that lacks its value.
      case ':': return usageError("option '" + optionName(element, optopt) + "' needs an argument");
      default: {
        // For a long option, optopt is 0 when the name is unknown or ambiguous, and the option's
        // own value when it was handed something it does not take, as in "--kit=yes". The order of
        // the tests below rests on that.
        const std::string name = optionName(element, optopt);
        // A known long option given a value that it does not take.
        if (optopt != 0 && isLongOption(element)) {
          return usageError("option '" + name + "' takes no argument");
        }
        if (isLongOption(element) && isAmbiguous(name)) {
          return usageError("option '" + name + "' is ambiguous");
        }
        return usageError("unknown option '" + name + "'");
      }
    }
  }
  // Set before the party is looked at, so that the check below can tell when both --sheet and
  // --party were given.
  if (!command.sheetFiles.empty()) command.action = CommandLine::Action::Sheet;
  // Left over when the loop stopped at an argument with no --sheet before it to take it as a file,
  // as in "chargen Jem".
  if (optind < argc) {
    return usageError("unexpected argument '" + std::string(argv[optind]) + "'");
  }
  // The branches after this one are reached only without a party, where an option made for parties
  // has nothing to act on; of several such options one is named, --kit first.
  if (command.partySize != 0) {
    if (command.action == CommandLine::Action::Sheet) {
      return usageError("options '--party' and '--sheet' exclude each other");
    }
    command.action = CommandLine::Action::Party;
  } else if (command.kit) {
    return usageError("option '--kit' needs --party");
  } else if (command.sheetsBeside) {
    return usageError("option '--sheets-beside' needs --party");
  } else if (tableRule != nullptr) {
    // The letter is not used: the table rules have long names only, so optionName takes the name
    // from the element.
    return usageError("option '" + optionName(tableRule, 0) + "' needs --party");
  }
  // Here a party is certain, as the chain above has returned otherwise. The folder is required
  // because the sheets go beside the character files saved there.
  if (command.sheetsBeside && command.directory.empty()) {
    return usageError("option '--sheets-beside' needs -d DIR");
  }
  if (command.plain && command.screenReader) {
    return usageError("options '--plain' and '--screen-reader' exclude each other");
  }
  // The plain start of the game leaves here. With a sheet option but no sheet or party the line
  // still goes on, to be refused there: "--format pdf" alone is such a case.
  if (!writesSheets(command.action) && sheet.lastElement == nullptr) return command;
  return checkedSheetOptions(std::move(command), sheet);
}

std::optional<Answer> answerCommandLine(const CommandLine& command, bool outputIsTerminal,
                                        const Tell& tell, OutputEncoding outputEncoding) {
  using Action = CommandLine::Action;
  // Help, version and mistakes are answered before the folder is looked at, so "-d DIR --help"
  // works even when DIR does not exist.
  switch (command.action) {
    case Action::Help: return Answer{0, kUsage, "", {}, {}};
    case Action::Version: return Answer{0, std::string("chargen ") + kVersion + "\n", "", {}, {}};
    case Action::UsageError: return failedAnswer(kExitUsage, command.problem);
    case Action::Play:
    case Action::Sheet:
    case Action::Party: break;
  }
  // The party checks its folder itself, and may make it.
  if (!command.directory.empty() && command.action != Action::Party) {
    // The result is an error number, 0 when the folder can be used. An empty directory stands for
    // the current one and is not tested.
    if (const int cause = directoryUseError(command.directory); cause != 0) {
      return failedAnswer(kExitUsage, "chargen: cannot use the directory " + command.directory +
                                          ": " + std::strerror(cause));
    }
  }
  // Comes after the folder's check, so that a folder that cannot be used ends the program before
  // the game starts and not at the first save.
  if (command.action == Action::Play) return std::nullopt;
  if (command.action == Action::Party) {
    return answerParty(command, outputIsTerminal, tell, outputEncoding);
  }
  return answerSheet(command, outputIsTerminal, outputEncoding);
}

}  // namespace chargen
