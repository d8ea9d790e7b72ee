#include "app/command_line.h"

#include <getopt.h>

#include <cstring>
#include <limits>
#include <string_view>

#include "answers/sheet_answer.h"
#include "app/version.h"
#include "platform/disk/path_checks.h"

namespace chargen {

namespace {

// Long options without a letter.
constexpr int kSheetOption = 256;
constexpr int kSeedOption = 257;
constexpr int kFormatOption = 258;
constexpr int kPaperOption = 259;
constexpr int kNoRecoveryOption = 260;
constexpr int kPlainOption = 261;

constexpr char kShortOptions[] = "+:d:ho:V";  // stop at the first argument; report a missing value
constexpr option kLongOptions[] = {
    {"directory", required_argument, nullptr, 'd'},
    {"format", required_argument, nullptr, kFormatOption},
    {"help", no_argument, nullptr, 'h'},
    {"no-recovery", no_argument, nullptr, kNoRecoveryOption},
    {"output", required_argument, nullptr, 'o'},
    {"paper", required_argument, nullptr, kPaperOption},
    {"plain", no_argument, nullptr, kPlainOption},
    {"seed", required_argument, nullptr, kSeedOption},
    {"sheet", required_argument, nullptr, kSheetOption},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

constexpr const char* kUsage =
    "Usage: chargen [OPTION]...\n"
    "Create a character for a classic fantasy role-playing game at the terminal.\n"
    "\n"
    "  -d, --directory DIR  list, read and save character files in DIR\n"
    "                       (default: the current directory)\n"
    "      --sheet FILE     write the sheet of the character file FILE to standard\n"
    "                       output, as the printer gets it, and exit\n"
    "      --format FORMAT  the sheet's format: text (the default, as the printer\n"
    "                       gets it), markdown, json or pdf; each but text also\n"
    "                       lists the gold and the goods\n"
    "  -o, --output FILE    write the sheet to FILE instead (- is standard output);\n"
    "                       a PDF is never written to a terminal\n"
    "      --paper SIZE     a4 or letter for a PDF (default: the system's paper\n"
    "                       size, else a4)\n"
    "      --seed N         roll every die from the seed N (0 to 4294967295): the\n"
    "                       same seed and the same replies give the same game\n"
    "      --plain          the line mode, for screen readers and braille displays:\n"
    "                       each screen written once as lines, in reading order,\n"
    "                       with no escape sequences and no colour\n"
    "      --no-recovery    do not keep an unsaved character in\n"
    "                       $XDG_STATE_HOME/chargen (~/.local/state/chargen)\n"
    "                       when the program ends\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and exit\n"
    "\n"
    "How to play: see chargen(6).\n";

CommandLine usageError(const std::string& what) {
  CommandLine wrong;
  wrong.action = CommandLine::Action::UsageError;
  wrong.problem = "chargen: " + what + "; try 'chargen --help'";
  return wrong;
}

bool isLongOption(const char* element) { return std::strncmp(element, "--", 2) == 0; }

// The option as typed: a long one up to its "=", a short one as its letter.
std::string optionName(const char* element, int letter) {
  if (isLongOption(element)) {
    const std::string_view typed(element);
    return std::string(typed.substr(0, typed.find('=')));
  }
  return std::string("-") + static_cast<char>(letter);
}

// A seed as typed: decimal digits only, within the generator's 32 bits.
std::optional<std::uint32_t> parseSeed(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// A long option typed so short that it begins more than one of ours.
bool isAmbiguous(std::string_view typed) {
  typed.remove_prefix(2);
  int matches = 0;
  for (const option& known : kLongOptions) {
    if (known.name != nullptr && std::string_view(known.name).starts_with(typed)) ++matches;
  }
  return matches > 1;
}

Answer failure(int status, const std::string& line) { return Answer{status, "", line + "\n", {}}; }

// The sheet's options as typed, kept as they stand while the line is
// parsed and checked at its end, so that the game's own start-up parses
// no more than it did.
struct SheetOptions {
  const char* format = nullptr;
  const char* output = nullptr;
  const char* paper = nullptr;
  // The elements and letters of -o and of the last sheet option, for naming them.
  const char* outputElement = nullptr;
  int outputLetter = 0;
  const char* lastElement = nullptr;
  int lastLetter = 0;

  void note(const char* element, int letter) {
    lastElement = element;
    lastLetter = letter;
  }
};

// Cold, like answerSheet below: the game's start-up never runs them, and
// their code stays off the pages that it touches (bench/README.md).
[[gnu::cold, gnu::noinline]] CommandLine checkedSheetOptions(CommandLine command,
                                                             const SheetOptions& sheet) {
  if (command.action != CommandLine::Action::Sheet) {
    return usageError("option '" + optionName(sheet.lastElement, sheet.lastLetter) +
                      "' needs --sheet");
  }
  if (sheet.output != nullptr) {
    if (sheet.output[0] == '\0') {
      return usageError("option '" + optionName(sheet.outputElement, sheet.outputLetter) +
                        "' needs a file name");
    }
    // "-" is standard output, as no -o is.
    if (std::strcmp(sheet.output, "-") != 0) command.outputFile = sheet.output;
  }
  if (sheet.format != nullptr) {
    const std::optional<SheetFormat> named = sheetFormatNamed(sheet.format);
    if (!named) {
      return usageError("unknown format '" + std::string(sheet.format) +
                        "' (text, markdown, json or pdf)");
    }
    command.sheetFormat = *named;
  }
  if (sheet.paper != nullptr) {
    if (!paperSizeNamed(sheet.paper)) {
      return usageError("unknown paper size '" + std::string(sheet.paper) + "' (a4 or letter)");
    }
    command.paper = sheet.paper;
  }
  return command;
}

// A text format's sheet written here; for a PDF the export program's
// arguments, in its one form.
[[gnu::cold, gnu::noinline]] Answer answerSheet(const CommandLine& command, bool outputIsTerminal) {
  const bool toStandardOutput = command.outputFile.empty();
  if (command.sheetFormat != SheetFormat::Pdf) {
    SheetRequest request;
    request.directory = command.directory;
    request.file = command.sheetFile;
    request.format = command.sheetFormat;
    request.outputFile = command.outputFile;
    return writeSheet(request);
  }
  if (toStandardOutput && outputIsTerminal) {
    return failure(kExitFailure, "chargen: a PDF is not written to a terminal; use -o FILE");
  }
  Answer answer;
  std::vector<std::string>& arguments = answer.exportArguments;
  const auto add = [&arguments](const char* option, const std::string& value) {
    arguments.emplace_back(option);
    arguments.push_back(value);
  };
  add("--format", sheetFormatName(command.sheetFormat));
  if (const std::optional<PaperSize> paper = paperSizeNamed(command.paper)) {
    add("--paper", paper->name);
  }
  if (!command.directory.empty()) add("--directory", command.directory);
  if (!toStandardOutput) add("--output", command.outputFile);
  add("--", command.sheetFile);
  return answer;
}

}  // namespace

CommandLine parseCommandLine(int argc, char* argv[]) {
  CommandLine command;
  SheetOptions sheet;
  opterr = 0;  // the messages are the program's own
  optind = 0;  // a full restart of the parser, so that it can run again
  for (;;) {
    // The element this call looks at, for naming a wrong option.
    const int next = optind == 0 ? 1 : optind;
    const char* element = next < argc ? argv[next] : "";
    const int option = getopt_long(argc, argv, kShortOptions, kLongOptions, nullptr);
    if (option == -1) break;
    switch (option) {
      case 'd': command.directory = optarg; break;
      case kSheetOption:
        command.action = CommandLine::Action::Sheet;
        command.sheetFile = optarg;
        break;
      case kFormatOption:
        sheet.format = optarg;
        sheet.note(element, option);
        break;
      case 'o':
        sheet.output = optarg;
        sheet.outputElement = element;
        sheet.outputLetter = option;
        sheet.note(element, option);
        break;
      case kPaperOption:
        sheet.paper = optarg;
        sheet.note(element, option);
        break;
      case kSeedOption:
        command.seed = parseSeed(optarg);
        if (!command.seed) {
          return usageError("the seed '" + std::string(optarg) +
                            "' is not a whole number from 0 to 4294967295");
        }
        break;
      case kNoRecoveryOption: command.recovery = false; break;
      case kPlainOption: command.plain = true; break;
      case 'h': command.action = CommandLine::Action::Help; return command;
      case 'V': command.action = CommandLine::Action::Version; return command;
      case ':': return usageError("option '" + optionName(element, optopt) + "' needs an argument");
      default: {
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
  if (optind < argc) {
    return usageError("unexpected argument '" + std::string(argv[optind]) + "'");
  }
  if (command.action != CommandLine::Action::Sheet && sheet.lastElement == nullptr) return command;
  return checkedSheetOptions(std::move(command), sheet);
}

std::optional<Answer> answerCommandLine(const CommandLine& command, bool outputIsTerminal) {
  using Action = CommandLine::Action;
  switch (command.action) {
    case Action::Help: return Answer{0, kUsage, "", {}};
    case Action::Version: return Answer{0, std::string("chargen ") + kVersion + "\n", "", {}};
    case Action::UsageError: return failure(kExitUsage, command.problem);
    case Action::Play:
    case Action::Sheet: break;
  }
  if (!command.directory.empty()) {
    if (const int cause = directoryUseError(command.directory); cause != 0) {
      return failure(kExitUsage, "chargen: cannot use the directory " + command.directory + ": " +
                                     std::strerror(cause));
    }
  }
  if (command.action == Action::Play) return std::nullopt;
  return answerSheet(command, outputIsTerminal);
}

}  // namespace chargen
