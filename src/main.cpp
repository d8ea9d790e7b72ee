// chargen: creates characters for a classic fantasy role-playing game on
// an 80x25 colour text screen.
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <random>

#include "files/file_system_disk.h"
#include "shell/console.h"
#include "shell/cups_printer_port.h"
#include "shell/line_terminal.h"
#include "shell/main_menu.h"
#include "shell/pause.h"
#include "shell/printer_channel.h"
#include "shell/program.h"
#include "shell/random_source.h"
#include "shell/signals.h"

int main() {
  using namespace chargen;
  std::setlocale(LC_ALL, "");
  // Numbers keep the point as decimal mark whatever the user's locale says; this must follow the
  // LC_ALL call, which would otherwise override it.
  std::setlocale(LC_NUMERIC, "C");

  std::unique_ptr<Terminal> terminal = std::make_unique<LineTerminal>(stdin, stdout);
  signals::installStopHandlers();

  // Each object is handed to a later one, so the order of declaration matters: destruction runs
  // backwards, and the program goes before the parts it was given.
  SleepingPause pause;
  Console console(*terminal, pause);
  CupsPrinterPort port;
  PrinterChannel printer(port);
  std::random_device entropy;
  SeededRandom random(entropy());
  FileSystemDisk disk;
  Program program(console, printer, random, disk);

  const Outcome outcome = runChargen(program);
  // The terminal is destroyed before the message is printed; the console was built on it and must
  // not be used after this.
  terminal.reset();
  if (outcome == Outcome::InputEnded) {
    std::fprintf(stderr, "chargen: the input has ended; the program stops.\n");
  }
  return 0;
}
