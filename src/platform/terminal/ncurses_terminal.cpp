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

// curses waits this long for the rest of a sequence it knows.
constexpr int kEscapeDelayMs = 25;
// After that, the keys have paused when nothing more came for this long:
// an Escape on its own is a key, a sequence or character cut short ends.
constexpr auto kKeyPause = std::chrono::milliseconds(100);
// curses said "no key" this often while the input stayed readable: it can
// only be at its end.
constexpr int kReadableErrorsAtEnd = 3;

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
  wtimeout(stdscr, 0);  // wgetch hands out what is there; waitForKey sleeps
  set_escdelay(kEscapeDelayMs);
  curs_set(1);

  const attr_t shownAttrs = policy.blinking ? termattrs() : termattrs() & ~A_BLINK;
  blink_ = colors == Colors::None ? steadyHighlight(termattrs())
                                  : blinkAttribute(shownAttrs, tigetnum("ncv"), colors_ > 0);
  // The editing characters the terminal had before curses took it over
  // (curses has no call for the word erase).
  keys_ = KeyDecoder(erasechar(), killchar(), modes != nullptr ? modes->c_cc[VWERASE] : 0);

  // Blank cells are light grey on black, as the model's blank cell (the
  // terminal's own colours where none are sent).
  const CursesLook blank = lookOf(Cell{}.color, colors_, blink_);
  cchar_t background;
  const wchar_t space[2] = {L' ', L'\0'};
  setcchar(&background, space, blank.attrs, blank.pair, nullptr);
  wbkgrndset(stdscr, &background);
}

NcursesTerminal::~NcursesTerminal() {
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

// The model is what the terminal shows while drawnValid_, so the changes
// are found against it and it is copied once, after the drawing.
void NcursesTerminal::present(const Screen& screen) {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (rows < kMinimumRows || columns < Screen::kColumns) {
    keepModel(screen);
    showNotice(rows, columns);
    return;
  }
  noticeRows_ = noticeColumns_ = -1;
  if (!haveModel_) return;
  const RowWindow window = rowWindow(rows, screen.cursorRow);
  if (!drawnValid_ || window != drawnWindow_) {
    werase(stdscr);
    for (int row = window.first; row < window.first + window.count; ++row) {
      for (int column = 0; column < Screen::kColumns; ++column) {
        drawCell(row - window.first, column, screen.at(row, column));
      }
    }
    if (policy_.rows == DrawingPolicy::Rows::Whole) {
      for (int row = window.first; row < window.first + window.count; ++row) {
        sendWhole(row, screen, window);
      }
    }
  } else {
    const std::vector<CellRun> runs = changedRuns(model_, screen, window);
    for (const CellRun& run : runs) {
      for (int column = run.column; column < run.column + run.length; ++column) {
        drawCell(run.row - window.first, column, screen.at(run.row, column));
      }
    }
    if (policy_.rows == DrawingPolicy::Rows::Whole) {
      for (const int row : rowsSentWhole(model_, screen, runs)) sendWhole(row, screen, window);
    }
  }
  // The window follows the cursor; the terminal's cursor stands where the
  // output leaves it, or on the focus where the policy says so.
  const CellPlace output{screen.cursorRow, screen.cursorColumn};
  const CellPlace shown =
      policy_.cursor == DrawingPolicy::Cursor::OnFocus ? screen.focus.value_or(output) : output;
  wmove(stdscr, std::clamp(shown.row - window.first, 0, window.count - 1),
        std::min(shown.column, Screen::kColumns - 1));
  refreshScreen();
  keepModel(screen);
  drawnWindow_ = window;
  drawnValid_ = true;
}

// A redraw draws the model itself, which needs no copy.
void NcursesTerminal::keepModel(const Screen& screen) {
  if (&screen != &model_) model_ = screen;
}

// curses sends a row whole once it takes the terminal's row for unknown.
// Blanks it would still erase or skip with one sequence, which splits the
// row for a reader that speaks the output ("WISDOM", "11"), but not cells
// marked protected (a mark that shows nothing): so the row is marked so up
// to its last character, and written out, blanks and all.
void NcursesTerminal::sendWhole(int row, const Screen& screen, RowWindow window) {
  int last = Screen::kColumns - 1;
  while (last >= 0 && screen.at(row, last).ch == U' ') --last;
  for (int column = 0; column < Screen::kColumns; ++column) {
    drawCell(row - window.first, column, screen.at(row, column), column <= last ? A_PROTECT : 0);
  }
  wredrawln(stdscr, row - window.first, 1);
}

void NcursesTerminal::drawCell(int row, int column, const Cell& cell, unsigned extra) {
  const CursesLook look = lookOf(cell.color, colors_, blink_);
  const int width = wcwidth(static_cast<wchar_t>(cell.ch));
  const wchar_t text[2] = {displayChar(cell.ch, width, output_), L'\0'};
  cchar_t shown;
  setcchar(&shown, text, look.attrs | extra, look.pair, nullptr);
  // The bottom-right cell reports an error (the cursor cannot move past
  // it) but is drawn all the same.
  mvwadd_wch(stdscr, row, column, &shown);
}

void NcursesTerminal::showNotice(int rows, int columns) {
  if (rows == noticeRows_ && columns == noticeColumns_) return;
  noticeRows_ = rows;
  noticeColumns_ = columns;
  drawnValid_ = false;
  werase(stdscr);
  const auto lines = smallTerminalNotice(rows, columns, columns);
  for (int i = 0; i < rows && i < static_cast<int>(lines.size()); ++i) {
    mvwaddnstr(stdscr, i, 0, lines[static_cast<std::size_t>(i)].c_str(), columns);
  }
  refreshScreen();
}

void NcursesTerminal::refreshScreen() {
  // A Ctrl-Z while curses writes is served after it, not lost.
  const signals::Held held(signals::suspendSignal());
  wrefresh(stdscr);
}

void NcursesTerminal::redrawAll() {
  drawnValid_ = false;
  noticeRows_ = noticeColumns_ = -1;
  clearok(curscr, TRUE);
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
    endwin();
    signals::suspendNow();
    redrawAll();  // the terminal may show anything after the stop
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

bool NcursesTerminal::inputGone() {
  if (hungUp()) return true;
  pollfd input{fileno(in_), POLLIN, 0};
  if (poll(&input, 1, 0) < 0) return false;
  if ((input.revents & POLLIN) == 0) {
    readableErrors_ = 0;
    return false;
  }
  return ++readableErrors_ >= kReadableErrorsAtEnd;
}

bool NcursesTerminal::waitForKey() {
  const int fd = fileno(in_);
  if (!keys_.midKey()) return signals::waitForever(fd) != signals::WaitEnd::Failed;
  const signals::WaitEnd woke =
      signals::waitUntil(std::chrono::steady_clock::now() + kKeyPause, fd);
  if (woke == signals::WaitEnd::Deadline) keys_.pause(pendingKeys_);
  return woke != signals::WaitEnd::Failed;
}

Key NcursesTerminal::readKey() {
  for (;;) {
    serveSuspend();
    if (signals::stopRequested()) return Key{Key::Kind::End, 0};
    if (nextKey_ < pendingKeys_.size()) return pendingKeys_[nextKey_++];
    pendingKeys_.clear();
    nextKey_ = 0;
    // Bytes, not wide characters: characters are put together by the
    // decoder, which also gets past bytes that form none. curses may hold
    // bytes it has read ahead, which no wait would see: they come first.
    const int code = wgetch(stdscr);
    if (code == ERR) {
      // curses follows a new size itself (KEY_RESIZE); this catches one it
      // did not see.
      followSize();
      const bool gone = inputGone();
      if (!gone && waitForKey()) continue;
      // A terminal that can no longer be waited on is lost, as one that hung up.
      if (!gone) signals::noteHangUp();
      keys_.pause(pendingKeys_);  // what was half read is all there is
      if (pendingKeys_.empty()) return Key{Key::Kind::End, 0};
      continue;
    }
    readableErrors_ = 0;
    if (code == KEY_RESIZE) {
      redrawAll();
      continue;
    }
    keys_.take(code, pendingKeys_);
    if (showingNotice()) pendingKeys_.clear();  // nothing to type into while it shows
  }
}

void NcursesTerminal::beep() { ::beep(); }

void NcursesTerminal::discardTypeAhead() {
  flushinp();  // curses's own buffer and the terminal's input queue
  pendingKeys_.clear();
  nextKey_ = 0;
  std::vector<Key> cutShort;
  keys_.pause(cutShort);  // a sequence or character half read goes too
}

}  // namespace chargen
