// What the program costs while it waits and what it sends to the terminal:
//  - the real program on an 80x25 pseudo-terminal: wake-ups (voluntary
//    context switches) while it rests at the menu, and a scripted session
//    typed one reply at a time with the CPU time, the wake-ups while it
//    waited between replies, all its context switches and the bytes it
//    sent; the same rest in the plain line mode (pipes);
//  - single actions drawn by the terminal backend in this process (the first
//    screen, a typed character, an erase, a purchase's redraw, a
//    department page, a refund's redraw): the bytes sent beside a lower
//    bound for them, the changed cells and the cursor moves and colour
//    changes they need.
// Usage: terminal_traffic [sessions [program...]]   (the program is
// build/chargen unless given; several are run in turn and compared with
// the first; 0 sessions: the single actions alone)
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "console/colors.h"
#include "console/utf8.h"
#include "measure.h"
#include "platform/terminal/full_screen_terminal.h"
#include "support/harness.h"
#include "trading/trading_post.h"

namespace {

using namespace chargen;
using namespace chargen::bench;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// ---- The program as a process ----

long wakeUpsOf(pid_t pid) { return statusFigure(pid, "voluntary_ctxt_switches: %ld", -1); }

// A running program whose output is read from `out` and whose input goes
// to `in` (the same descriptor on a pseudo-terminal).
class Running {
 public:
  // On a fresh 80x25 pseudo-terminal.
  static Running onTerminal(const std::string& path, const std::string& directory) {
    Running r;
    const TerminalChild child = startOnTerminal({path}, directory, false);
    r.pid_ = child.pid;
    r.in_ = r.out_ = child.master;
    return r;
  }
  // On two pipes: the line mode.
  static Running onPipes(const std::string& path, const std::string& directory) {
    Running r;
    int toProgram[2];
    int fromProgram[2];
    if (pipe(toProgram) != 0 || pipe(fromProgram) != 0) return r;
    r.pid_ = fork();
    if (r.pid_ == 0) {
      dup2(toProgram[0], STDIN_FILENO);
      dup2(fromProgram[1], STDOUT_FILENO);
      for (int fd : {toProgram[0], toProgram[1], fromProgram[0], fromProgram[1]}) close(fd);
      execProgram({path}, directory);
    }
    close(toProgram[0]);
    close(fromProgram[1]);
    r.in_ = toProgram[1];
    r.out_ = fromProgram[0];
    return r;
  }

  bool ok() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  std::size_t bytesSeen() const { return seen_.size(); }

  // Reads what comes for `quiet` after the last byte, at most `limit`.
  void readUntilQuiet(milliseconds quiet, milliseconds limit = milliseconds(20000)) {
    const Clock::time_point giveUp = Clock::now() + limit;
    while (Clock::now() < giveUp && readFor(quiet)) {
    }
  }
  // Reads until `text` has come after `from` (an offset into the output).
  bool readUntil(const char* text, std::size_t from = 0) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (seen_.find(text, from) == std::string::npos) {
      if (Clock::now() > giveUp || (!readFor(milliseconds(100)) && closed_)) return false;
    }
    return true;
  }
  void type(std::string_view bytes) {
    if (::write(in_, bytes.data(), bytes.size()) < 0) closed_ = true;
  }
  // Waits for the end; its CPU time and context switches.
  rusage finish() {
    rusage usage{};
    int status = 0;
    for (;;) {
      readFor(milliseconds(50));
      const pid_t got = wait4(pid_, &status, WNOHANG, &usage);
      if (got == pid_ || got < 0) break;
    }
    close(in_);
    if (out_ != in_) close(out_);
    return usage;
  }

 private:
  // False when nothing came within `wait`.
  bool readFor(milliseconds wait) {
    if (closed_) return false;
    pollfd output{out_, POLLIN, 0};
    if (poll(&output, 1, static_cast<int>(wait.count())) <= 0) return false;
    char buffer[8192];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) {
      closed_ = true;
      return false;
    }
    seen_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string seen_;
  bool closed_ = false;
};

// Wake-ups a second while the program rests at its menu for `rest`.
double wakeUpsAtRest(Running program, milliseconds rest) {
  if (!program.ok() || !program.readUntil("ENTER 1-6?")) return -1;
  program.readUntilQuiet(milliseconds(200));
  const long before = wakeUpsOf(program.pid());
  std::this_thread::sleep_for(rest);
  const long after = wakeUpsOf(program.pid());
  program.type("6\r");
  program.finish();
  return static_cast<double>(after - before) / std::chrono::duration<double>(rest).count();
}

// The replies of a session: a character created, the trading post (three
// purchases, three items asked for in the wrong booth, two sold back, one
// refusal), a save and menu choice 6.
const std::vector<std::string> kSessionReplies = {
    "1",     "T", "17", "0", "12", "13", "14", "15", "16", "",    "",    "7",     "3", "1",
    "BENCH", "",  "",   "3", "6",  "M",  "29", "29", "29", "999", "999", "999",   "R", "29",
    "Y",     "R", "29", "Y", "R",  "1",  "M",  "M",  "N",  "12",  "4",   "BENCH", "6"};

struct SessionFigures {
  double cpuMs = 0;
  long wakeUpsWaiting = 0;  // within the windows of rest before each reply
  long contextSwitches = 0;
  std::size_t bytes = 0;
  bool ok = false;
};

// Each reply is typed once the screen has been still for a moment and the
// program has then rested at its prompt for `rest` more.
SessionFigures scriptedSession(const std::string& path, const std::string& directory,
                               milliseconds rest) {
  SessionFigures figures;
  Running program = Running::onTerminal(path, directory);
  if (!program.ok() || !program.readUntil("ENTER 1-6?")) return figures;
  for (const std::string& reply : kSessionReplies) {
    program.readUntilQuiet(milliseconds(150));
    const long before = wakeUpsOf(program.pid());
    std::this_thread::sleep_for(rest);
    const long after = wakeUpsOf(program.pid());
    if (before >= 0 && after >= before) figures.wakeUpsWaiting += after - before;
    for (char c : reply) {
      program.type(std::string(1, c));
      std::this_thread::sleep_for(milliseconds(20));  // a fast typist
    }
    program.type("\r");
  }
  const rusage usage = program.finish();
  figures.cpuMs = cpuMsOf(usage);
  figures.contextSwitches = usage.ru_nvcsw;
  figures.bytes = program.bytesSeen();
  figures.ok = std::filesystem::exists(std::filesystem::path(directory) / "BENCH.HRO");
  return figures;
}

// ---- The least a redraw can send ----

// The cost on an xterm-like terminal of the shortest of the usual ways
// to move the cursor: absolute, row and column apart, or by back-spaces,
// line feeds, a carriage return, or writing over cells that stay.
std::size_t digits(int n) { return std::to_string(n).size(); }
std::size_t csi(int n) { return 3 + (n == 1 ? 0 : digits(n)); }  // ESC [ n X

std::size_t columnMove(int from, int to) {
  if (from == to) return 0;
  if (to < from) return std::min<std::size_t>(static_cast<std::size_t>(from - to), csi(from - to));
  return std::min<std::size_t>(static_cast<std::size_t>(to - from), csi(to - from));
}

std::size_t moveCost(int fromRow, int fromColumn, int row, int column) {
  if (fromRow == row && fromColumn == column) return 0;
  const std::size_t absolute = 4 + digits(row + 1) + digits(column + 1);
  std::size_t vertical = 0;
  if (row > fromRow)
    vertical = std::min<std::size_t>(static_cast<std::size_t>(row - fromRow), csi(row - fromRow));
  if (row < fromRow) vertical = csi(fromRow - row);
  const std::size_t horizontal =
      std::min(columnMove(std::min(fromColumn, Screen::kColumns - 1), column),
               1 + columnMove(0, column));  // carriage return first
  return std::min(absolute, vertical + horizontal);
}

// An SGR that sets the look of colour code `code` from any other; back to
// light grey the shortest reset.
std::size_t colourCost(int code) {
  if (code == 7) return 3;  // ESC [ m
  std::size_t cost = 5;     // ESC [ 3x m or ESC [ 9x m
  if ((code & color::kBlink) != 0) cost += 2;
  return cost;
}

struct Bound {
  int cells = 0;
  std::size_t bytes = 0;
};

bool isBlank(const Cell& cell) { return cell == Cell{}; }

// The changed cells in reading order, each reached by the cheapest move
// from where the last left the cursor, with a colour change where the
// colour differs; blanks at the end of a row cleared at once, a row of
// blanks within a row erased at once; then the cursor to its place.
Bound drawChanges(const Screen& old, const Screen& after, int row, int column) {
  Bound bound;
  int colour = 7;
  for (int r = 0; r < Screen::kRows; ++r) {
    int tail = Screen::kColumns;  // from here on the row is blank
    while (tail > 0 && isBlank(after.at(r, tail - 1))) --tail;
    for (int c = 0; c < Screen::kColumns; ++c) {
      const Cell& cell = after.at(r, c);
      if (cell == old.at(r, c)) continue;
      bound.bytes += moveCost(row, column, r, c);
      row = r;
      if (c >= tail) {  // ESC [ K, or spaces up to the last change
        int last = c;
        for (int k = c; k < Screen::kColumns; ++k) {
          if (after.at(r, k) == old.at(r, k)) continue;
          ++bound.cells;
          last = k;
        }
        const int spaces = last - c + 1;
        bound.bytes += static_cast<std::size_t>(std::min(3, spaces));
        column = spaces < 3 ? last + 1 : c;
        break;
      }
      int blanks = 0;
      while (c + blanks < tail && isBlank(after.at(r, c + blanks)) &&
             !(after.at(r, c + blanks) == old.at(r, c + blanks))) {
        ++blanks;
      }
      if (blanks > 1) {  // ESC [ n X, or as many spaces
        bound.cells += blanks;
        bound.bytes += std::min<std::size_t>(static_cast<std::size_t>(blanks), csi(blanks));
        column = c + blanks;
        c += blanks - 1;
        continue;
      }
      ++bound.cells;
      if (cell.color != colour) {
        bound.bytes += colourCost(cell.color);
        colour = cell.color;
      }
      bound.bytes += utf8::encode(std::u32string(1, cell.ch)).size();
      column = c + 1;
    }
  }
  bound.bytes += moveCost(row, column, after.cursorRow, after.cursorColumn);
  return bound;
}

bool sameRow(const Screen& a, int r, const Screen& b, int s) {
  for (int c = 0; c < Screen::kColumns; ++c) {
    if (!(a.at(r, c) == b.at(s, c))) return false;
  }
  return true;
}

// The least of drawing the changes after moving a block of rows of
// `before` by up to 8 rows first, to where `after` has them: the rows
// from `top` to `bottom` moved, the rows they leave blank. The move is
// taken at its least: a row move to its top and ESC [ L (or ESC [ M), and
// as much again where rows below it must stay.
std::size_t movedBytes(const Screen& before, const Screen& after, int fromRow, int fromColumn) {
  std::size_t best = std::string::npos;
  for (int by = -8; by <= 8; ++by) {
    if (by == 0) continue;
    const int end = std::min(Screen::kRows, Screen::kRows + by);
    for (int t = std::max(0, by); t < end;) {
      int last = t;
      while (last < end && sameRow(after, last, before, last - by)) ++last;
      if (last == t) {
        ++t;
        continue;
      }
      const int top = by > 0 ? t - by : t;
      const int bottom = by > 0 ? last - 1 : last - 1 - by;
      Screen moved = before;
      for (int r = top; r <= bottom; ++r) {
        const int from = r - by;
        for (int c = 0; c < Screen::kColumns; ++c) {
          moved.at(r, c) = from >= top && from <= bottom ? before.at(from, c) : Cell{};
        }
      }
      const std::size_t op = moveCost(fromRow, fromColumn, top, 0) + 3;
      const std::size_t bytes =
          (bottom < Screen::kRows - 1 ? 2 * op : op) + drawChanges(moved, after, top, 0).bytes;
      best = std::min(best, bytes);
      t = last;
    }
  }
  return best;
}

// The cheapest of drawing the changes over `before`, over `before` with
// a block of its rows moved, and clearing the screen (ESC [ H ESC [ 2 J)
// to draw on blanks; `before` null: a terminal whose contents are
// unknown, which must be cleared.
Bound lowerBound(const Screen* before, const Screen& after, int row, int column) {
  Bound cleared = drawChanges(Screen{}, after, 0, 0);
  cleared.bytes += 7;
  if (before == nullptr) return cleared;
  const Bound changes = drawChanges(*before, after, row, column);
  const std::size_t least =
      std::min({changes.bytes, cleared.bytes, movedBytes(*before, after, row, column)});
  return Bound{changes.cells, least};
}

// ---- Bytes the curses backend sends ----

// The bytes as they can be read: ESC as \e, other controls as ^X.
std::string readable(const std::string& bytes) {
  std::string text;
  for (unsigned char c : bytes) {
    if (c == 0x1B) {
      text += "\\e";
    } else if (c < 0x20) {
      text += '^';
      text += static_cast<char>(c + 0x40);
    } else {
      text += static_cast<char>(c);
    }
  }
  return text;
}

struct Action {
  const char* name;
  Screen before;  // what the terminal shows first
  Screen after;
  bool fresh = false;  // drawn on a terminal just taken over
};

std::vector<Action> actions() {
  std::vector<Action> list;
  testing::Harness menu;
  menu.replies({"6"});
  menu.run();
  if (menu.terminal.prompts.empty()) return list;
  const Screen& prompt = menu.terminal.prompts[0];
  const Screen typed = testing::withReplyTyped(prompt, "1");
  list.push_back({"the first screen (the menu)", Screen{}, prompt, true});
  list.push_back({"a typed character", prompt, typed});
  list.push_back({"an erase", typed, prompt});

  testing::Harness trading;
  trading.program.character.gold = 123.5f;
  // ARMOR, a padded armour bought twice, then ARMOR's page again.
  trading.replies({"1", "6", "6", "N", "12"});
  visitTradingPost(trading.program);
  const std::vector<Screen>& p = trading.terminal.prompts;
  if (p.size() < 4) return list;
  list.push_back({"a department page", testing::withReplyTyped(p[0], "1"), p[1]});
  list.push_back({"a purchase's redraw", testing::withReplyTyped(p[1], "6"), p[2]});
  list.push_back({"a second purchase of it", testing::withReplyTyped(p[2], "6"), p[3]});

  // ARMOR again after four purchases: its owned lines in another colour
  // between the others.
  testing::Harness owned;
  owned.program.character.gold = 123.5f;
  owned.replies({"1", "2", "4", "6", "8", "N", "1", "N", "12"});
  visitTradingPost(owned.program);
  const std::vector<Screen>& q = owned.terminal.prompts;
  if (q.size() < 8) return list;
  list.push_back({"a page with four items owned", testing::withReplyTyped(q[6], "1"), q[7]});

  // A torch sold back on MISC's second page: the dialogue below the page
  // has scrolled it up a row, and the page comes back a row lower.
  testing::Harness refund;
  refund.program.character.gold = 123.5f;
  refund.replies({"6", "M", "29", "29", "R", "29", "Y", "N", "12"});
  visitTradingPost(refund.program);
  const std::vector<Screen>& r = refund.terminal.prompts;
  const std::vector<Screen>& paused = refund.pause.screens;
  if (r.size() < 8 || paused.empty()) return list;
  list.push_back({"a refund's redraw (DONE!)", paused.back(), r[7]});
  return list;
}

void printActionBytes() {
  std::printf("%-30s %8s %12s %8s\n", "", "sent", "lower bound", "cells");
  for (const Action& action : actions()) {
    const PseudoTerminal pty;
    if (!pty.ok()) return;
    {
      auto terminal = FullScreenTerminal::open(pty.in, pty.out, kTerminalType);
      if (!terminal) return;
      pty.drain();
      if (!action.fresh) {
        terminal->show(action.before);
        pty.drain();
      }
      terminal->show(action.after);
      const std::string sent = pty.drain();
      const Bound bound = lowerBound(action.fresh ? nullptr : &action.before, action.after,
                                     action.before.cursorRow, action.before.cursorColumn);
      std::printf("%-30s %8zu %12zu %8d\n", action.name, sent.size(), bound.bytes, bound.cells);
      if (sent.size() <= 120 || getenv("SHOW_BYTES"))
        std::printf("    %s\n", readable(sent).c_str());
      terminal.reset();
    }
  }
}

// The time the backend takes to redraw a typed character and take it
// back, over and over.
void printRedrawCost() {
  testing::Harness menu;
  menu.replies({"6"});
  menu.run();
  if (menu.terminal.prompts.empty()) return;
  const Screen prompt = menu.terminal.prompts[0];
  const Screen typed = testing::withReplyTyped(prompt, "1");
  const PseudoTerminal pty;
  if (!pty.ok()) return;
  auto terminal = FullScreenTerminal::open(pty.in, pty.out, kTerminalType);
  if (!terminal) return;
  constexpr int kRounds = 2000;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < kRounds; ++i) {
    terminal->show(i % 2 == 0 ? typed : prompt);
    pty.drain();
  }
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  std::printf("\nA one-cell redraw: %.1f us through the backend\n", spent.count() / kRounds);
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  const int sessions = argc > 1 ? std::max(0, std::atoi(argv[1])) : 3;
  const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::vector<std::string> programs(argv + std::min(argc, 2), argv + argc);
  if (programs.empty()) programs.push_back((here.parent_path() / "chargen").string());
  for (std::string& program : programs) program = std::filesystem::absolute(program).string();
  char pattern[] = "/tmp/chargen-traffic-XXXXXX";
  const char* directory = mkdtemp(pattern);
  if (directory == nullptr) return 1;
  std::signal(SIGPIPE, SIG_IGN);

  std::printf("Bytes the terminal backend sends (TERM=%s, 80x25)\n", kTerminalType);
  printActionBytes();
  printRedrawCost();

  if (sessions == 0) {
    std::filesystem::remove_all(directory);
    return 0;
  }
  const milliseconds rest(5000);
  for (const std::string& program : programs) {
    std::printf("\n%s\n  at rest at the menu for %lld s: %.1f wake-ups a second on a terminal, ",
                program.c_str(), static_cast<long long>(rest.count() / 1000),
                wakeUpsAtRest(Running::onTerminal(program, directory), rest));
    std::printf("%.1f in the line mode\n",
                wakeUpsAtRest(Running::onPipes(program, directory), rest));
  }

  // The programs in turn, session by session, so that all see the same machine.
  const milliseconds window(300);
  struct Series {
    std::vector<double> cpu;
    std::vector<long> waiting, switches;
    std::vector<std::size_t> bytes;
    int failures = 0;
  };
  std::vector<Series> series(programs.size());
  for (int i = 0; i < sessions; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      std::filesystem::remove(std::filesystem::path(directory) / "BENCH.HRO");
      const SessionFigures f = scriptedSession(programs[p], directory, window);
      Series& s = series[p];
      if (!f.ok) {
        ++s.failures;
        continue;
      }
      s.cpu.push_back(f.cpuMs);
      s.waiting.push_back(f.wakeUpsWaiting);
      s.switches.push_back(f.contextSwitches);
      s.bytes.push_back(f.bytes);
    }
  }
  std::printf(
      "\nA scripted session of %zu replies, each typed after %lld ms at rest (median of %d):\n",
      kSessionReplies.size(), static_cast<long long>(window.count()), sessions);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Series& s = series[p];
    std::printf(
        "%s%s\n  CPU %.2f ms, wake-ups while waiting %ld, context switches %ld, %zu bytes sent",
        programs[p].c_str(), s.failures ? " (some runs failed)" : "", median(s.cpu),
        median(s.waiting), median(s.switches), median(s.bytes));
    if (p > 0 && median(series[0].cpu) > 0) {
      std::printf(", CPU %.2fx the first's", median(s.cpu) / median(series[0].cpu));
    }
    std::printf("\n");
  }
  std::filesystem::remove_all(directory);
  return 0;
}
