/*
 * Replaces the program's keyboard, pauses, random numbers, printer and disk with versions in
 * memory that a test can script and inspect. Harness wires them together: the console gets the
 * terminal and the pause, and the program gets the console, printer, random source and disk.
 * Planned printer and disk failures are thrown as ProgramError with a location, and runaway output
 * ends in an exception of its own.
 */
#include "support/harness.h"

#include <algorithm>

#include "console/utf8.h"
#include "files/file_locations.h"
#include "ports/error.h"

namespace chargen::testing {

// Hands out one key per call: the reply "AB" takes three calls, A, B and Enter, and an empty reply
// is Enter alone. When the queue is empty, source may supply a reply after looking at the shown
// screen; with none to give, the key is End.
Key ScriptedTerminal::readKey() {
  if (!inReply_) {
    if (replies_.empty() && source && shown_ != nullptr) {
      if (std::optional<std::string> next = source(*shown_)) replies_.push_back(std::move(*next));
    }
    if (replies_.empty()) return Key{Key::Kind::End, 0};
    // Taken before the reply's first key, so the kept screen is the one the reply answers, without
    // its typed text.
    if (shown_ != nullptr && keepPrompts) prompts.push_back(*shown_);
    ++repliesGiven;
    outputSinceReply = 0;
    current_ = utf8::decode(replies_.front());
    replies_.pop_front();
    next_ = 0;
    inReply_ = true;
  }
  if (next_ < current_.size()) {
    const char32_t ch = current_[next_++];
    if (ch == U'\b') return Key{Key::Kind::Erase, 0};
    if (ch == U'\x17') return Key{Key::Kind::EraseWord, 0};  // ^W
    if (ch == U'\x15') return Key{Key::Kind::EraseLine, 0};  // ^U
    return Key{Key::Kind::Character, ch};
  }
  inReply_ = false;
  return Key{Key::Kind::Enter, 0};
}

void ScriptedTerminal::countOutput() {
  // The count starts again with each reply. A limit of 3 lets three outputs pass and throws on the
  // fourth; a limit of 0 turns the check off.
  if (++outputSinceReply > outputLimit && outputLimit > 0) {
    throw RunawayOutput("more than " + std::to_string(outputLimit) +
                        " outputs without asking for a reply");
  }
}

void RecordingPause::wait(int n) {
  counts.push_back(n);
  if (console_ != nullptr) screens.push_back(console_->screen());
}

float ScriptedRandom::next() {
  ++draws;
  if (values_.empty()) return fallback_.next();
  const float r = values_.front();
  values_.pop_front();
  return r;
}

void RecordingPrinterPort::beginJob(int location) {
  if (failWith && failAtWrite < 0) throw ProgramError(*failWith, location);
  job_.emplace();
}

void RecordingPrinterPort::write(std::string_view bytes, int location) {
  // Writes are numbered from 0 across jobs. The failed one is counted too, so with failAtWrite at
  // 2 the third write throws and the fourth goes through. A negative failAtWrite makes beginJob
  // throw instead.
  if (failWith && writes == failAtWrite) {
    ++writes;
    throw ProgramError(*failWith, location);
  }
  ++writes;
  if (!job_) job_.emplace();
  job_->append(bytes);
}

void RecordingPrinterPort::endJob(int) {
  reports.push_back(job_.value_or(""));
  job_.reset();
}

namespace {

// The bytes as they were when the file was opened.
class MemoryFile : public DiskFile {
 public:
  MemoryFile(std::string bytes, FileIdentity identity)
      : bytes_(std::move(bytes)), identity_(identity) {}
  std::size_t readPiece(char* buffer, std::size_t size) override {
    // Never reads past the end: ten bytes asked for in fours come as 4, 4, 2 and then 0, which
    // marks the end.
    const std::size_t count = std::min(size, bytes_.size() - at_);
    bytes_.copy(buffer, count, at_);
    at_ += count;
    return count;
  }
  FileIdentity identity() const override { return identity_; }

 private:
  std::string bytes_;
  FileIdentity identity_;
  std::size_t at_ = 0;
};

void failOnce(std::optional<ErrorCode>& failure, int location) {
  if (!failure) return;
  const ErrorCode code = *failure;
  // Cleared before the throw, so a second attempt at the same call succeeds.
  failure.reset();
  throw ProgramError(code, location);
}

}  // namespace

std::unique_ptr<DiskFile> MemoryDisk::openFile(const std::string& name) {
  failOnce(readFails, file_location::kOpenForReading);
  auto it = files.find(name);
  if (it == files.end())
    throw ProgramError(ErrorCode::FileNotFound, file_location::kOpenForReading);
  return std::make_unique<MemoryFile>(it->second, identityOf(name));
}

FileIdentity MemoryDisk::replaceFile(const std::string& name, std::string_view bytes) {
  failOnce(replaceFails, file_location::kCreateFile);
  if (!files.contains(name)) order.push_back(name);
  files[name] = std::string(bytes);
  // A new inode on every replacement lets a caller notice that the file under this name is no
  // longer the one it opened.
  return identities[name] = FileIdentity{1, ++lastInode_};
}

FileIdentity MemoryDisk::identityOf(const std::string& name) {
  const auto [it, added] = identities.try_emplace(name);
  // A file the test put straight into files has no identity yet; it gets one when first asked for
  // and keeps it until replaced.
  if (added) it->second = FileIdentity{1, ++lastInode_};
  return it->second;
}

std::string MemoryDisk::placeUnderFreeName(const NextName& next, std::string_view bytes,
                                           const MayReplace& mayReplace) {
  for (std::optional<std::string> offered = next(); offered; offered = next()) {
    const std::string& name = *offered;
    const auto it = files.find(name);
    if (it == files.end()) {
      replaceFile(name, bytes);
      return name;
    }
    MemoryFile file(it->second, identityOf(name));
    // Without a mayReplace callback a taken name is always passed over. The callback gets a
    // freshly opened file for each name, so it reads from the start.
    if (mayReplace && mayReplace(file)) {
      replaceFile(name, bytes);
      return name;
    }
  }
  throw ProgramError(ErrorCode::TooManyFiles, file_location::kCreateFile);
}

std::vector<std::string> MemoryDisk::listNames(const std::string& directory) {
  failOnce(listFails, file_location::kListDirectory);
  std::vector<std::string> all;
  for (const std::string& name : order) {
    if (files.contains(name)) all.push_back(name);
  }
  // Files put straight into the map never went through replaceFile, so they are missing from order
  // and follow after the ordered names.
  for (const auto& [name, bytes] : files) {
    if (std::find(order.begin(), order.end(), name) == order.end()) all.push_back(name);
  }
  std::vector<std::string> names;
  const std::string prefix = directory.empty() ? "" : directory + "/";
  for (const std::string& name : all) {
    // For directory "A" the prefix is "A/": "A/X.HRO" is listed as "X.HRO", "AB/X.HRO" does not
    // match, and "A/B/X.HRO" is dropped below because its remainder still holds a slash.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string leaf = name.substr(prefix.size());
    if (leaf.find('/') == std::string::npos) names.push_back(leaf);
  }
  return names;
}

// Works on its own copy of the screen. Each byte fills one cell and nothing wraps, so the reply
// must be ASCII and fit in the cursor's row.
Screen withReplyTyped(Screen screen, std::string_view reply) {
  for (char ch : reply) {
    screen.at(screen.cursorRow, screen.cursorColumn++) = Cell{static_cast<char32_t>(ch), 7};
  }
  return screen;
}

Harness::Harness()
    : console(terminal, pause), printer(printerPort), program(console, printer, random, disk) {
  // The console is built with the pause, so the pause can only be given the console afterwards;
  // without this it would record counts but no screens.
  pause.attach(&console);
}

std::vector<std::string> Harness::rows(const Screen& screen) {
  std::vector<std::string> out;
  out.reserve(Screen::kRows);
  for (int r = 0; r < Screen::kRows; ++r) out.push_back(screen.rowText(r));
  return out;
}

std::vector<std::string> Harness::trimmedRows(const Screen& screen) {
  std::vector<std::string> out = rows(screen);
  for (std::string& row : out) {
    while (!row.empty() && row.back() == ' ') row.pop_back();
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

std::vector<std::string> Harness::promptRows(std::size_t n) const {
  // Needs keepPrompts to have been on; at() throws when fewer than n + 1 prompts were kept.
  return trimmedRows(terminal.prompts.at(n));
}

}  // namespace chargen::testing
