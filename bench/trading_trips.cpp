// Makes 100,000 trips between the department menu and a department within
// one trading-post visit and prints the peak resident memory after 1,000
// and after 100,000 trips: the trips are loops, so the two should match.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "data/tables.h"
#include "files/disk.h"
#include "files/file_locations.h"
#include "shell/console.h"
#include "shell/no_printer_port.h"
#include "shell/pause.h"
#include "shell/printer_channel.h"
#include "shell/program.h"
#include "shell/random_source.h"
#include "shell/terminal.h"
#include "trading/trading_post.h"

namespace {

using namespace chargen;

constexpr long kFirstMark = 1000;
constexpr long kTrips = 100000;

// Peak resident set size in kB, from the kernel's view of this process.
long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Types "2" (ARMS) at the menu and "N" in the department, trip after trip,
// then "12" to leave. Keeps nothing of what it shows.
class TripTerminal : public Terminal {
 public:
  void show(const Screen&) override {}
  void beep() override {}
  Key readKey() override {
    if (!typing_) {
      reply_ = nextReply();
      next_ = 0;
      typing_ = true;
    }
    if (next_ < reply_.size()) return Key{Key::Kind::Character, static_cast<char32_t>(reply_[next_++])};
    typing_ = false;
    return Key{Key::Kind::Enter, 0};
  }

  long trips = 0;
  long peakAtFirstMark = 0;

 private:
  std::string nextReply() {
    if (inDepartment_) {
      inDepartment_ = false;
      ++trips;
      return "N";
    }
    if (trips == kFirstMark) peakAtFirstMark = peakResidentKb();
    if (trips == kTrips) return "12";
    inDepartment_ = true;
    return "2";
  }

  std::string reply_;
  std::size_t next_ = 0;
  bool typing_ = false;
  bool inDepartment_ = false;
};

class NoPause : public Pause {
 public:
  void wait(int) override {}
};

class NoDisk : public Disk {
 public:
  std::string readFile(const std::string&) override {
    throw ProgramError(ErrorCode::FileNotFound, file_location::kOpenForReading);
  }
  void replaceFile(const std::string&, std::string_view) override {
    throw ProgramError(ErrorCode::DiskNotReady, file_location::kCreateFile);
  }
  std::vector<std::string> listNames(const std::string&) override { return {}; }
};

}  // namespace

int main() {
  TripTerminal terminal;
  NoPause pause;
  Console console(terminal, pause);
  NoPrinterPort port;
  PrinterChannel printer(port);
  SeededRandom random(0);
  NoDisk disk;
  Program program(console, printer, random, disk);
  loadTables(program.tables);
  peakResidentKb();  // the measurement's own first use is not the visit's

  const auto start = std::chrono::steady_clock::now();
  visitTradingPost(program);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  const long peakAtEnd = peakResidentKb();
  std::printf("trips made:                        %ld\n", terminal.trips);
  std::printf("peak resident after %6ld trips:  %ld kB\n", kFirstMark, terminal.peakAtFirstMark);
  std::printf("peak resident after %6ld trips:  %ld kB\n", kTrips, peakAtEnd);
  std::printf("growth:                            %ld kB\n", peakAtEnd - terminal.peakAtFirstMark);
  std::printf("time per trip:                     %.2f us\n", elapsed.count() * 1e6 / double(terminal.trips));
  return 0;
}
