#include "platform/terminal/full_screen_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <string>

#include "console/screen_diff.h"
#include "platform/system/held_signals.h"
#include "platform/system/signals.h"
#include "platform/system/waits.h"
#include "platform/terminal/cell_looks.h"
#include "platform/terminal/terminal_description.h"
#include "platform/terminal/terminal_modes.h"

namespace chargen {

namespace {

// After an Escape or the first bytes of a sequence or character, the keys
// have paused when nothing more came for this long: an Escape on its own
// is a key, a sequence or character cut short ends.
constexpr auto kKeyPause = std::chrono::milliseconds(100);

// Appends a capability to the bytes a signal handler writes.
void appendCapability(signals::EmergencyRestore& restore, const char* name) {
  for (const char ch : terminfo::text(name)) {
    if (restore.length < sizeof restore.bytes) restore.bytes[restore.length++] = ch;
  }
}

// The terminal's size: as the kernel has it, else as its description
// (or the environment's LINES and COLUMNS, which the description takes
// over) has it.
void terminalSize(int fd, int& rows, int& columns) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
    return;
  }
  rows = std::max(terminfo::number("lines"), 0);
  columns = std::max(terminfo::number("cols"), 0);
}

}  // namespace

std::vector<std::string> smallTerminalNotice(int rows, int columns, int width) {
  const std::string text = "chargen needs a terminal of at least 80x24; this one is " +
                           std::to_string(columns) + "x" + std::to_string(rows) +
                           ". Please make it larger.";
  const auto limit = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > limit) {  // a word longer than the line
      lines.push_back(line.substr(0, limit));
      line.erase(0, limit);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::unique_ptr<FullScreenTerminal> FullScreenTerminal::open(std::FILE* in, std::FILE* out,
                                                             const char* type, Colors colors,
                                                             DrawingPolicy policy,
                                                             TextEncoding output) {
  // The modes to return to come from before anything changes.
  signals::EmergencyRestore restore;
  restore.fd = fileno(out);
  restore.haveModes = tcgetattr(restore.fd, &restore.modes) == 0;

  if (!terminfo::load(type, restore.fd)) return nullptr;
  // A terminal that cannot place the cursor cannot show a page.
  if (terminfo::text("cup").empty()) {
    terminfo::unload();
    return nullptr;
  }
  appendCapability(restore, "sgr0");
  appendCapability(restore, "cnorm");
  appendCapability(restore, "rmkx");
  appendCapability(restore, "rmcup");
  std::unique_ptr<FullScreenTerminal> terminal(
      new FullScreenTerminal(in, out, colors, policy, output));
  terminal->restore_ = restore;

  signals::installStopHandlers();  // and the crash handlers
  signals::installSuspendHandler();
  signals::installResizeHandler();  // wakes a pause
  signals::setEmergencyRestore(&terminal->restore_);
  terminal->takeOver();
  return terminal;
}

FullScreenTerminal::FullScreenTerminal(std::FILE* in, std::FILE* out, Colors colors,
                                       DrawingPolicy policy, TextEncoding output)
    : in_(in), out_(out), policy_(policy), output_(output) {
  TerminalStrings strings = TerminalStrings::fromTerminfo();
  const int known = terminfo::number("colors");
  if (colors == Colors::Shown && known > 0 && !strings.setaf.empty() && !strings.setab.empty()) {
    colors_ = known;
  }
  const Attrs supported = strings.attributes();
  const Attrs shownAttrs = policy.blinking ? supported : supported & ~attr::kBlink;
  blink_ = colors == Colors::None
               ? steadyHighlight(supported)
               : blinkAttribute(shownAttrs, terminfo::number("ncv"), colors_ > 0);
  terminalSize(fileno(out_), rows_, columns_);
  enter_ = terminfo::text("smcup");
  normal_ = strings.sgr0 + (colors_ > 0 ? terminfo::text("op") : std::string());
  if (strings.autoMargins) normal_ += strings.smam;
  keypadOn_ = terminfo::text("smkx");
  cursorShown_ = terminfo::text("cnorm");
  leave_ = terminfo::text("rmcup");
  keypadOff_ = terminfo::text("rmkx");
  bell_ = terminfo::text("bel");
  if (bell_.empty()) bell_ = terminfo::text("flash");
  writer_ = std::make_unique<ScreenWriter>(std::move(strings), colors_, blink_, output_);
}

void FullScreenTerminal::takeOver() {
  const int fd = fileno(out_);
  // Read again after a suspend: the player may have changed them meanwhile.
  haveModes_ = tcgetattr(fd, &shellModes_) == 0;
  if (haveModes_) {
    // The editing keys the player had stay the editing keys.
    const cc_t* keys = shellModes_.c_cc;
    keys_ = KeyDecoder(keys[VERASE], keys[VKILL], keys[VWERASE]);
    const termios modes = programModes(shellModes_);
    tcsetattr(fd, TCSADRAIN, &modes);
  }
  bytes_ = enter_;
  const std::string& scrollRegion = writer_->strings().csr;
  if (!scrollRegion.empty() && rows_ > 0) bytes_ += terminfo::format(scrollRegion, 0, rows_ - 1);
  bytes_ += normal_ + keypadOn_ + cursorShown_;
  bytesWait_ = true;  // they go out with the first drawing, in its write
  writer_->forget();
  drawnValid_ = false;
}

void FullScreenTerminal::giveBack() {
  startBytes();
  // The cursor is left at the start of the bottom row, blanked in the
  // terminal's own colours: where the shell's prompt comes on a terminal
  // that keeps what the game showed.
  bytes_ += normal_;
  writer_->forget();
  const TerminalStrings& strings = writer_->strings();
  if (rows_ > 0) bytes_ += terminfo::format(strings.cup, rows_ - 1, 0) + strings.el;
  bytes_ += leave_ + keypadOff_;
  send(bytes_);
  if (haveModes_) tcsetattr(fileno(out_), TCSADRAIN, &shellModes_);
}

FullScreenTerminal::~FullScreenTerminal() {
  giveBack();
  signals::setEmergencyRestore(nullptr);
  signals::removeSuspendHandler();
  signals::removeResizeHandler();
  terminfo::unload();
}

void FullScreenTerminal::show(const Screen& screen) {
  haveModel_ = true;
  present(screen);
}

// The model is what the terminal shows while drawnValid_: the rows written
// since the screen was last shown are compared with it, and copied into it
// after the drawing.
void FullScreenTerminal::present(const Screen& screen) {
  const Screen::RowMarks changed = &screen == lastShown_ ? screen.changedRows() : Screen::kAllRows;
  lastShown_ = &screen;
  const auto keep = [&] {
    if (&screen != &model_) model_.copyRows(screen, changed);
  };
  const int rows = rows_;
  if (rows < kMinimumRows || columns_ < Screen::kColumns) {
    keep();
    showNotice(rows, columns_);
    return;
  }
  noticeRows_ = noticeColumns_ = -1;
  if (!haveModel_) return;
  const RowWindow window = rowWindow(rows, screen.cursorRow);
  // The window follows the cursor; the terminal's cursor stands where the
  // output leaves it, or on the focus where the policy says so.
  const CellPlace output{screen.cursorRow, screen.cursorColumn};
  const CellPlace shown =
      policy_.cursor == DrawingPolicy::Cursor::OnFocus ? screen.focus.value_or(output) : output;
  ScreenWriter::Update update;
  update.screen = &screen;
  update.first = window.first;
  update.count = window.count;
  update.terminalRows = rows;
  update.cursorRow = std::clamp(shown.row - window.first, 0, window.count - 1);
  update.cursorColumn = std::min(shown.column, Screen::kColumns - 1);
  if (drawnValid_) {
    update.shown = &model_;
    update.shownFirst = drawnWindow_.first;
    update.rows = window == drawnWindow_ ? changed >> window.first : Screen::kAllRows;
    // A page that scrolled is scrolled on the terminal too, where the
    // terminal is as high as the rows shown.
    const auto scrolled = static_cast<int>(screen.scrollCount() - model_.scrollCount());
    if (window == drawnWindow_ && rows == window.count && scrolled > 0 && scrolled < rows) {
      update.shift = scrolled;
    }
  }
  if (policy_.rows == DrawingPolicy::Rows::Whole) {
    // Rows whole, unless the change is the reply being typed or erased.
    update.wholeRows = !drawnValid_ || window != drawnWindow_ ||
                       !rowsSentWhole(model_, screen, changedRuns(model_, screen, window)).empty();
  }
  startBytes();
  writer_->write(update, bytes_);
  send(bytes_);
  keep();
  drawnWindow_ = window;
  drawnValid_ = true;
}

void FullScreenTerminal::startBytes() {
  if (!bytesWait_) bytes_.clear();
  bytesWait_ = false;
}

void FullScreenTerminal::send(const std::string& bytes) {
  const int fd = fileno(out_);
  for (std::size_t at = 0; at < bytes.size() && outputFailure_ == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n > 0) {
      at += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd ready{fd, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else if (n < 0 && errno != EINTR) {
      outputFailure_ = errno;
    }
  }
}

void FullScreenTerminal::showNotice(int rows, int columns) {
  if (rows == noticeRows_ && columns == noticeColumns_) return;
  noticeRows_ = rows;
  noticeColumns_ = columns;
  drawnValid_ = false;
  startBytes();
  writer_->release(bytes_);
  bytes_ += writer_->strings().clear;
  const auto lines = smallTerminalNotice(rows, columns, columns);
  for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
    bytes_ += terminfo::format(writer_->strings().cup, i, 0);
    bytes_ += lines[static_cast<std::size_t>(i)];
  }
  send(bytes_);
  writer_->forget();
}

void FullScreenTerminal::redrawAll() {
  drawnValid_ = false;
  noticeRows_ = noticeColumns_ = -1;
  present(model_);
}

void FullScreenTerminal::followSize() {
  int rows = 0;
  int columns = 0;
  terminalSize(fileno(out_), rows, columns);
  if (rows == rows_ && columns == columns_) return;
  rows_ = rows;
  columns_ = columns;
  if (const std::string& scrollRegion = writer_->strings().csr;
      !scrollRegion.empty() && rows_ > 0) {
    startBytes();
    bytes_ += terminfo::format(scrollRegion, 0, rows_ - 1);
    bytesWait_ = true;
  }
  writer_->forget();
  redrawAll();
}

void FullScreenTerminal::serveSuspend() {
  if (signals::takeSuspendRequest()) {
    giveBack();
    signals::suspendNow();
    // The terminal may show anything after the stop, at any size.
    terminalSize(fileno(out_), rows_, columns_);
    takeOver();
    redrawAll();
  }
}

void FullScreenTerminal::serveEvents() {
  serveSuspend();
  followSize();
}

void FullScreenTerminal::idle() { serveEvents(); }

// A terminal that has hung up takes nothing more and gives nothing more:
// the program ends as a hang-up ends it, wherever it notices.
bool FullScreenTerminal::hungUp() {
  pollfd ends[2] = {{fileno(in_), POLLIN, 0}, {fileno(out_), POLLOUT, 0}};
  if (poll(ends, 2, 0) < 0) return false;
  const auto gone = [](const pollfd& end) {
    return (end.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
  };
  if (!gone(ends[0]) && !gone(ends[1])) return false;
  signals::noteHangUp();
  if (gone(ends[1])) outputFailure_ = EIO;
  return true;
}

void FullScreenTerminal::inputLost() {
  // A terminal that can no longer be read is lost, as one that hung up.
  if (!hungUp()) signals::noteHangUp();
}

bool FullScreenTerminal::waitForKey() {
  const int fd = fileno(in_);
  const signals::WaitEnd woke =
      keys_.midKey() ? signals::waitUntil(std::chrono::steady_clock::now() + kKeyPause, fd)
                     : signals::waitForever(fd);
  switch (woke) {
    case signals::WaitEnd::Ready: inputReady_ = true; break;
    case signals::WaitEnd::Signal: followSize(); break;  // a size change, perhaps
    case signals::WaitEnd::Deadline: keys_.pause(pendingKeys_); break;
    case signals::WaitEnd::Failed: return false;
  }
  return true;
}

// A typed key costs the wait, one read and the drawing's one write: the
// bytes are read as the wait finds them, all that have come.
Key FullScreenTerminal::readKey() {
  for (;;) {
    serveSuspend();
    if (signals::stopRequested()) return Key{Key::Kind::End, 0};
    if (nextKey_ < pendingKeys_.size()) return pendingKeys_[nextKey_++];
    pendingKeys_.clear();
    nextKey_ = 0;
    if (inputReady_) {
      inputReady_ = false;
      unsigned char bytes[256];
      const ssize_t got = ::read(fileno(in_), bytes, sizeof bytes);
      if (got > 0) {
        for (ssize_t i = 0; i < got; ++i) keys_.take(bytes[i], pendingKeys_);
        if (showingNotice()) pendingKeys_.clear();  // nothing to type into while it shows
        continue;
      }
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    } else if (waitForKey()) {
      continue;
    }
    inputLost();
    keys_.pause(pendingKeys_);  // what was half read is all there is
    if (pendingKeys_.empty()) return Key{Key::Kind::End, 0};
  }
}

void FullScreenTerminal::beep() { send(bell_); }

void FullScreenTerminal::discardTypeAhead() {
  tcflush(fileno(in_), TCIFLUSH);  // the terminal's input queue
  inputReady_ = false;
  pendingKeys_.clear();
  nextKey_ = 0;
  std::vector<Key> cutShort;
  keys_.pause(cutShort);  // a sequence or character half read goes too
}

}  // namespace chargen
