#include "platform/terminal/ncurses_terminal.h"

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
#include "platform/terminal/curses_include.h"
#include "platform/terminal/curses_mapping.h"

namespace chargen {

namespace {

// After an Escape or the first bytes of a sequence or character, the keys
// have paused when nothing more came for this long: an Escape on its own
// is a key, a sequence or character cut short ends.
constexpr auto kKeyPause = std::chrono::milliseconds(100);

// Appends a terminfo string without its padding marks ("$<5>").
void appendCapability(signals::EmergencyRestore& restore, const char* name) {
  const char* text = tigetstr(name);
  // terminfo marks a name that is no string capability with (char*)-1.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    if (restore.length < sizeof restore.bytes) restore.bytes[restore.length++] = *p;
  }
}

// The pairs colorPairFor hands out. Pair 0, the commonest cell's light
// grey on black, is declared the terminal's own colours: curses then sends
// nothing for it after the reset of the attributes that ends every update.
void setUpColorPairs(int colors) {
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  const int pairs = colorPairsNeeded(colors);
  for (short f = 0; f < pairs; ++f) {
    if (colorPairFor(f) != 0) init_pair(colorPairFor(f), f, COLOR_BLACK);
  }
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

std::unique_ptr<NcursesTerminal> NcursesTerminal::open(std::FILE* in, std::FILE* out,
                                                       const char* type, Colors colors,
                                                       DrawingPolicy policy, TextEncoding output) {
  // The modes to return to come from before curses changes anything.
  signals::EmergencyRestore restore;
  restore.fd = fileno(out);
  restore.haveModes = tcgetattr(restore.fd, &restore.modes) == 0;

  ::screen* curses = newterm(type, out, in);
  if (curses == nullptr) return nullptr;
  set_term(curses);
  // A terminal that cannot place the cursor cannot show a page.
  const char* placeCursor = tigetstr("cup");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): terminfo's mark, as above
  if (placeCursor == nullptr || placeCursor == reinterpret_cast<const char*>(-1)) {
    endwin();
    delscreen(curses);
    return nullptr;
  }
  std::unique_ptr<NcursesTerminal> terminal(new NcursesTerminal(
      curses, in, out, colors, policy, restore.haveModes ? &restore.modes : nullptr, output));
  appendCapability(restore, "sgr0");
  appendCapability(restore, "cnorm");
  appendCapability(restore, "rmkx");
  appendCapability(restore, "rmcup");
  terminal->restore_ = restore;

  // curses installed its handlers where none were set; ours replace them.
  signals::installStopHandlers();
  signals::installSuspendHandler();
  signals::installCrashHandlers();
  signals::installResizeHandler();  // wakes a pause; curses's handler still runs
  signals::setEmergencyRestore(&terminal->restore_);
  return terminal;
}

NcursesTerminal::NcursesTerminal(::screen* curses, std::FILE* in, std::FILE* out, Colors colors,
                                 DrawingPolicy policy, const termios* modes, TextEncoding output)
    : curses_(curses), in_(in), out_(out), policy_(policy), output_(output) {
  if (colors == Colors::Shown && has_colors() && start_color() == OK) {
    colors_ = COLORS;
    setUpColorPairs(colors_);
  }
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  curs_set(1);

  const attr_t shownAttrs = policy.blinking ? termattrs() : termattrs() & ~A_BLINK;
  blink_ = colors == Colors::None ? steadyHighlight(termattrs())
                                  : blinkAttribute(shownAttrs, tigetnum("ncv"), colors_ > 0);
  // The editing characters the terminal had before curses took it over
  // (curses has no call for the word erase).
  keys_ = KeyDecoder(erasechar(), killchar(), modes != nullptr ? modes->c_cc[VWERASE] : 0);
  // The strings are read once the modes are set: a line feed's meaning
  // depends on them.
  writer_ = std::make_unique<ScreenWriter>(TerminalStrings::fromTerminfo(fileno(out_)), colors_,
                                           blink_, output_);
  bytes_.reserve(4096);
}

NcursesTerminal::~NcursesTerminal() {
  bytes_.clear();
  writer_->release(bytes_);  // curses knows nothing of the colours set
  send(bytes_);
  signals::setEmergencyRestore(nullptr);
  signals::removeSuspendHandler();
  signals::removeResizeHandler();
  endwin();
  delscreen(curses_);
}

void NcursesTerminal::show(const Screen& screen) {
  haveModel_ = true;
  present(screen);
}

// The model is what the terminal shows while drawnValid_: the rows written
// since the screen was last shown are compared with it, and copied into it
// after the drawing.
void NcursesTerminal::present(const Screen& screen) {
  const Screen::RowMarks changed = &screen == lastShown_ ? screen.changedRows() : Screen::kAllRows;
  lastShown_ = &screen;
  const auto keep = [&] {
    if (&screen != &model_) model_.copyRows(screen, changed);
  };
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (rows < kMinimumRows || columns < Screen::kColumns) {
    keep();
    showNotice(rows, columns);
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
  bytes_.clear();
  writer_->write(update, bytes_);
  send(bytes_);
  keep();
  drawnWindow_ = window;
  drawnValid_ = true;
}

void NcursesTerminal::send(const std::string& bytes) {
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

void NcursesTerminal::showNotice(int rows, int columns) {
  if (rows == noticeRows_ && columns == noticeColumns_) return;
  noticeRows_ = rows;
  noticeColumns_ = columns;
  drawnValid_ = false;
  bytes_.clear();
  writer_->release(bytes_);
  send(bytes_);
  werase(stdscr);
  const auto lines = smallTerminalNotice(rows, columns, columns);
  for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
    mvwaddnstr(stdscr, i, 0, lines[static_cast<std::size_t>(i)].c_str(), columns);
  }
  refreshScreen();
}

void NcursesTerminal::refreshScreen() {
  clearok(curscr, TRUE);  // curses's idea of the terminal is not what it shows
  {
    // A Ctrl-Z while curses writes is served after it, not lost.
    const signals::Held held(signals::suspendSignal());
    wrefresh(stdscr);
  }
  writer_->forget();
}

void NcursesTerminal::redrawAll() {
  drawnValid_ = false;
  noticeRows_ = noticeColumns_ = -1;
  present(model_);
}

void NcursesTerminal::followSize() {
  winsize size{};
  if (ioctl(fileno(out_), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return;
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (size.ws_row == rows && size.ws_col == columns) return;
  resizeterm(size.ws_row, size.ws_col);
  redrawAll();
}

void NcursesTerminal::serveSuspend() {
  if (signals::takeSuspendRequest()) {
    bytes_.clear();
    writer_->release(bytes_);
    send(bytes_);
    endwin();
    signals::suspendNow();
    // curses takes the terminal back on its next refresh; the page is
    // drawn again after it, as the terminal may show anything after the stop.
    werase(stdscr);
    refreshScreen();
    redrawAll();
  }
}

void NcursesTerminal::serveEvents() {
  serveSuspend();
  followSize();
}

void NcursesTerminal::idle() { serveEvents(); }

// A terminal that has hung up takes nothing more and gives nothing more:
// the program ends as a hang-up ends it, wherever it notices.
bool NcursesTerminal::hungUp() {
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

void NcursesTerminal::inputLost() {
  // A terminal that can no longer be read is lost, as one that hung up.
  if (!hungUp()) signals::noteHangUp();
}

bool NcursesTerminal::waitForKey() {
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
// bytes are read as the wait finds them, all that have come, and curses
// holds none of its own.
Key NcursesTerminal::readKey() {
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

void NcursesTerminal::beep() { ::beep(); }

void NcursesTerminal::discardTypeAhead() {
  flushinp();  // the terminal's input queue
  inputReady_ = false;
  pendingKeys_.clear();
  nextKey_ = 0;
  std::vector<Key> cutShort;
  keys_.pause(cutShort);  // a sequence or character half read goes too
}

}  // namespace chargen
