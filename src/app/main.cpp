// chargen: creates characters for a classic fantasy role-playing game on
// an 80x25 colour text screen.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/recovery.h"
#include "console/console.h"
#include "console/printer_channel.h"
#include "console/program.h"
#include "console/visible_char.h"
#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "platform/print/cups_printer_port.h"
#include "platform/system/export_program.h"
#include "platform/system/locale_setup.h"
#include "platform/system/seeded_random.h"
#include "platform/system/signals.h"
#include "platform/system/sleeping_pause.h"
#include "platform/system/standard_descriptors.h"
#include "platform/system/system_seed.h"
#include "platform/terminal/full_screen_terminal.h"
#include "platform/terminal/line_terminal.h"

namespace {

// A screen reader's pauses: long enough for a timed message to be heard
// (the trading post's stands for about 3 s), in the same ratio as ever.
constexpr std::chrono::milliseconds kScreenReaderCount{3};

// The full screen on a terminal; the plain line mode when either end is
// not one, when its description is unknown or cannot place the cursor, or
// when the player asks for it.
std::unique_ptr<chargen::Terminal> openTerminal(chargen::FullScreenTerminal*& fullScreen,
                                                chargen::Colors colors, bool plain,
                                                chargen::DrawingPolicy drawing,
                                                chargen::TextEncoding output) {
  fullScreen = nullptr;
  if (!plain && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    if (auto terminal =
            chargen::FullScreenTerminal::open(stdin, stdout, nullptr, colors, drawing, output)) {
      fullScreen = terminal.get();
      return terminal;
    }
  }
  chargen::signals::installStopHandlers();
  // Someone reading along on a terminal hears a page drawn again only
  // where it changed; a transcript keeps every page whole.
  using Redraws = chargen::LineTerminal::Redraws;
  return std::make_unique<chargen::LineTerminal>(
      stdin, stdout, isatty(STDOUT_FILENO) ? Redraws::ChangedLines : Redraws::Whole, output);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace chargen;
  holdStandardDescriptors();
  // Nothing before the game depends on the locale: an answer sets it up
  // only for a message.
  const CommandLine command = parseCommandLine(argc, argv);
  // A line on the way (the seed of a party, a file it saved) shows its
  // names visibly, as every message does; the locale is set up at the
  // first of them.
  const auto tell = [output = std::optional<TextEncoding>()](const std::string& line) mutable {
    if (!output) output = setUpLocale();
    std::fputs(visibleLine(line, *output).c_str(), stderr);
  };
  if (const std::optional<Answer> answer =
          answerCommandLine(command, isatty(STDOUT_FILENO) == 1, tell, setUpLocale)) {
    if (answer->exportArguments.empty()) {
      const int status = deliverAnswer(*answer, stdout, stderr, setUpLocale);
      // A party stopped by a signal ends as the signal would have, the
      // signal named last (by the answer, unless it came as that was made).
      if (const int signal = signals::stopSignal(); signal != 0) {
        if (answer->status != 128 + signal) {
          std::fprintf(stderr, "chargen: stopped by signal %d (%s).\n", signal, strsignal(signal));
        }
        signals::endAs(signal);
      }
      return status;
    }
    std::string line = "chargen: cannot find the export program";
    if (const std::optional<std::string> program = exportProgramPath()) {
      const int cause = runExportProgram(*program, answer->exportArguments, answer->exportInput);
      line = "chargen: the export program " + *program + " cannot be run: " + std::strerror(cause);
    }
    return deliverAnswer(failedAnswer(kExitFailure, line), stdout, stderr, setUpLocale);
  }
  const TextEncoding output = setUpLocale();

  // NO_COLOR set and not empty: the user's wish for no colours.
  const char* noColor = std::getenv("NO_COLOR");
  const bool colorless = noColor != nullptr && noColor[0] != '\0';
  FullScreenTerminal* fullScreen = nullptr;
  std::unique_ptr<Terminal> terminal =
      openTerminal(fullScreen, colorless ? Colors::None : Colors::Shown, command.plain,
                   command.screenReader ? kScreenReaderDrawing : DrawingPolicy{}, output);
  SleepingPause pause(
      [&fullScreen] {
        if (fullScreen != nullptr) fullScreen->idle();
      },
      command.screenReader ? kScreenReaderCount : std::chrono::milliseconds(1));

  Console console(*terminal, pause);
  CupsPrinterPort port;
  PrinterChannel printer(port);
  SeededRandom random(command.seed ? *command.seed : systemSeed());
  FileSystemDisk disk(command.directory, file_location::kDiskSteps);
  Program program(console, printer, random, disk);
  program.rollMethod = command.method;

  const Outcome outcome = runChargen(program);
  int outputFailure = terminal->outputFailure();
  // From here on nothing waits longer than a signalled way out may: an
  // output that never drains cannot hold the program.
  signals::boundTheWayOut(outputFailure != 0 ? 1 : 0);
  // The character is kept first, before anything that writes to an
  // output; written here on the way out, never in a signal handler.
  const std::string kept =
      command.recovery
          ? recoverUnsavedCharacter(
                program, recoveryDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")),
                output)
          : std::string();
  fullScreen = nullptr;
  terminal.reset();  // the terminal is restored before any message
  if (std::fflush(stdout) != 0 && outputFailure == 0) outputFailure = errno;
  signals::boundTheWayOut(outputFailure != 0 ? 1 : 0);
  if (!kept.empty()) std::fputs(visibleLine(kept, output).c_str(), stderr);
  if (const std::string& failure = port.libraryFailure(); !failure.empty()) {
    const std::string line = "chargen: the print service's library could not be loaded: " + failure;
    std::fputs(visibleLine(line, output).c_str(), stderr);
  }

  if (const int signal = signals::stopSignal(); signal != 0) {
    std::fprintf(stderr, "chargen: stopped by signal %d (%s).\n", signal, strsignal(signal));
    signals::endAs(signal);  // so that a calling shell sees it
  }
  if (outputFailure != 0) {
    std::fprintf(stderr, "chargen: standard output failed: %s.\n", std::strerror(outputFailure));
    return 1;
  }
  if (outcome == Outcome::InputEnded) {
    std::fprintf(stderr, "chargen: the input has ended; the program stops.\n");
  }
  return 0;
}
