// In-process runs of the whole program: a scripted keyboard, zero-length
// pauses, a scripted or seeded random source, a recording printer and an
// in-memory disk, with the screen inspectable at every prompt and pause.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "console/console.h"
#include "console/printer_channel.h"
#include "console/program.h"
#include "platform/system/seeded_random.h"
#include "ports/disk.h"
#include "ports/error.h"
#include "ports/printer_port.h"

namespace chargen::testing {

// Thrown out of the program when it writes more than a terminal's output
// limit between two replies.
struct RunawayOutput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keys from a list of reply lines; each line ends with Enter, and "\b", ^W
// and ^U in a line are the erasing keys. When the script runs out, the
// input ends. Keeps the screen as it stood each time a reply was asked for.
class ScriptedTerminal : public Terminal {
 public:
  void show(const Screen& screen) override {
    shown_ = &screen;
    countOutput();
  }
  Key readKey() override;
  void beep() override { ++beeps; }

  void addReply(std::string line) { replies_.push_back(std::move(line)); }
  // Asked for the next reply when the script is used up; no value ends the
  // input. Lets a test play any number of replies without holding them.
  std::function<std::optional<std::string>(const Screen&)> source;
  // Keep the screen of every prompt (off for very long runs).
  bool keepPrompts = true;
  long repliesGiven = 0;
  // Output since the last reply was asked for: characters, line ends,
  // clearings and showings of the screen (every pause shows it). Beyond
  // the limit the run is stopped with RunawayOutput, so that a loop that
  // writes or pauses without ever asking fails instead of running on.
  long outputSinceReply = 0;
  long outputLimit = 0;  // 0: no limit
  void written(char32_t) override { countOutput(); }
  void lineEnded() override { countOutput(); }
  void restarted(Restart) override { countOutput(); }
  bool exhausted() const { return replies_.empty() && !inReply_; }

  std::vector<Screen> prompts;  // the screen when each reply was asked
  int beeps = 0;

 private:
  void countOutput();

  const Screen* shown_ = nullptr;
  std::deque<std::string> replies_;
  std::u32string current_;
  std::size_t next_ = 0;
  bool inReply_ = false;
};

// Pauses take no time; their lengths and the screens are recorded.
class RecordingPause : public Pause {
 public:
  explicit RecordingPause(const Console* console = nullptr) : console_(console) {}
  void attach(const Console* console) { console_ = console; }
  void wait(int n) override;

  std::vector<int> counts;
  std::vector<Screen> screens;  // the screen during each pause

 private:
  const Console* console_;
};

// The values it is given, in order; a seeded generator once they run out.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}
  void push(float r) { values_.push_back(r); }
  float next() override;
  int draws = 0;

 private:
  std::deque<float> values_;
  SeededRandom fallback_;
};

// A printer that records the bytes of each finished report; can be made
// to fail with a code at the n-th write.
class RecordingPrinterPort : public PrinterPort {
 public:
  void beginJob(int location) override;
  void write(std::string_view bytes, int location) override;
  void endJob(int location) override;
  void abandonJob() noexcept override { job_.reset(); }

  std::vector<std::string> reports;
  std::optional<ErrorCode> failWith;
  long failAtWrite = -1;  // 0-based index of the write that fails
  long writes = 0;

 private:
  std::optional<std::string> job_;
};

// Files kept in memory, in the order they were first written. Names may
// hold a directory part ("SUB/HERO.HRO"); files put straight into `files`
// list after the written ones. Each of the three operations can be made to
// fail once with a code.
class MemoryDisk : public Disk {
 public:
  std::unique_ptr<DiskFile> openFile(const std::string& name) override;
  FileIdentity replaceFile(const std::string& name, std::string_view bytes) override;
  std::vector<std::string> listNames(const std::string& directory) override;
  using Disk::placeUnderFreeName;
  std::string placeUnderFreeName(const NextName& next, std::string_view bytes,
                                 const MayReplace& mayReplace) override;

  std::map<std::string, std::string> files;
  // Each file's identity: a new one for every save, as a real save makes a
  // new file; a file put straight into `files` is given one when first
  // looked at.
  std::map<std::string, FileIdentity> identities;
  FileIdentity identityOf(const std::string& name);
  std::vector<std::string> order;
  std::optional<ErrorCode> readFails, replaceFails, listFails;

 private:
  std::uint64_t lastInode_ = 0;
};

// The screen as it stands when Enter is pressed after typing the reply
// (ASCII) at the prompt: the moment before the program answers it.
Screen withReplyTyped(Screen screen, std::string_view reply);

// One whole program on scripted parts.
class Harness {
 public:
  Harness();

  Harness& reply(std::string line) {
    terminal.addReply(std::move(line));
    return *this;
  }
  Harness& replies(std::initializer_list<const char*> lines) {
    for (const char* l : lines) terminal.addReply(l);
    return *this;
  }
  // Runs start-up and the menu until the program ends or the script does.
  Outcome run() { return runChargen(program); }

  const Screen& screen() const { return console.screen(); }
  // The screen when reply n (0-based) was asked, as 25 text rows.
  std::vector<std::string> promptRows(std::size_t n) const;
  static std::vector<std::string> rows(const Screen& screen);
  // Rows without their trailing blanks, and the trailing empty rows dropped.
  static std::vector<std::string> trimmedRows(const Screen& screen);

  ScriptedTerminal terminal;
  RecordingPause pause;
  Console console;
  RecordingPrinterPort printerPort;
  PrinterChannel printer;
  ScriptedRandom random;
  MemoryDisk disk;
  Program program;
};

}  // namespace chargen::testing
