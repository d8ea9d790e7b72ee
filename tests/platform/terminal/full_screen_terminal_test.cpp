// The full-screen backend on a pseudo-terminal: what a terminal emulator makes of
// the bytes the backend sends (the screen and the cursor it shows), the
// bytes themselves, which keys come back, and that the terminal is left as
// it was found.
#include "platform/terminal/full_screen_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cwchar>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "console/utf8.h"
#include "platform/system/signals.h"
#include "platform/terminal/cell_looks.h"
#include "platform/terminal/screen_writer.h"
#include "platform/terminal/terminal_description.h"
#include "support/thread_in_call.h"

namespace chargen {
namespace {

void write(Screen& screen, int row, int column, std::u32string_view text, std::uint8_t color = 7) {
  for (char32_t ch : text) screen.at(row, column++) = Cell{ch, color};
}

// Rows first..last moved by `by` rows (up where negative); the rows they
// leave are blanked.
void shiftRows(Screen& screen, int first, int last, int by) {
  const Screen before = screen;
  for (int row = first; row <= last; ++row) {
    for (int column = 0; column < Screen::kColumns; ++column) screen.at(row, column) = Cell{};
  }
  for (int row = first; row <= last; ++row) {
    for (int column = 0; column < Screen::kColumns; ++column) {
      screen.at(row + by, column) = before.at(row, column);
    }
  }
}

// Whether some SGR sequence (ESC [ ... m) carries the parameter.
bool hasSgrParameter(const std::string& sent, std::string_view parameter) {
  for (std::size_t at = sent.find("\x1b["); at != std::string::npos;
       at = sent.find("\x1b[", at + 1)) {
    const std::size_t end = sent.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || sent[end] != 'm') continue;
    std::string_view list(sent.data() + at + 2, end - at - 2);
    while (!list.empty()) {
      const std::size_t semicolon = list.find(';');
      if (list.substr(0, semicolon) == parameter) return true;
      if (semicolon == std::string_view::npos) break;
      list.remove_prefix(semicolon + 1);
    }
  }
  return false;
}

class PseudoTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::setlocale(LC_ALL, "C.UTF-8");  // as the program sets it up
    unsetenv("LINES");                  // the description would take these as its size
    unsetenv("COLUMNS");
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    ASSERT_EQ(tcgetattr(slave_, &original_), 0);
    in_ = fdopen(dup(slave_), "r");
    out_ = fdopen(dup(slave_), "w");
    terminal_ = FullScreenTerminal::open(in_, out_, "xterm-256color");
    ASSERT_NE(terminal_, nullptr);
    drain();
  }
  void TearDown() override {
    terminal_.reset();
    signals::clearStop();
    if (in_ != nullptr) std::fclose(in_);
    if (out_ != nullptr) std::fclose(out_);
    if (master_ >= 0) ::close(master_);
    ::close(slave_);
  }

  // Everything the terminal has been sent since the last drain. The
  // backend writes before show() returns, so nothing is in flight.
  std::string drain() {
    pull();
    return std::exchange(undrained_, {});
  }
  void pull() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      received_.append(buffer, static_cast<std::size_t>(n));
      undrained_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // The screen of a terminal emulator that was sent everything since the
  // terminal was taken over or resized.
  struct Emulated {
    int cursorRow = -1;
    int cursorColumn = -1;
    std::vector<std::u32string> rows;
    struct Look {
      std::string fg, bg, flags;
    };
    std::vector<std::vector<Look>> looks;
  };
  Emulated emulated() {
    pull();
    // A file of this test's own: the tests run in parallel.
    std::string file = ::testing::TempDir() + "terminal_bytes_XXXXXX";
    const int fd = mkstemp(file.data());
    if (fd < 0) return {};
    ::close(fd);
    std::ofstream(file, std::ios::binary) << received_;
    const std::string command = "/usr/bin/python3 " EMULATE_TERMINAL " " + file + " " +
                                std::to_string(rows_) + " " + std::to_string(columns_) +
                                (terminfo::flag("bce") ? "" : " nobce");
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    for (std::size_t n = 0;
         pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      text.append(buffer, n);
    }
    if (pipe != nullptr) pclose(pipe);
    std::remove(file.c_str());
    Emulated screen;
    std::istringstream lines(text);
    std::string line;
    if (std::getline(lines, line))
      std::istringstream(line) >> screen.cursorRow >> screen.cursorColumn;
    while (std::getline(lines, line)) {
      screen.rows.push_back(utf8::decode(line));
      std::string looks;
      std::getline(lines, looks);
      std::istringstream cells(looks);
      std::vector<Emulated::Look> row;
      for (std::string cell; cells >> cell;) {
        const std::size_t a = cell.find(',');
        const std::size_t b = cell.find(',', a + 1);
        row.push_back({cell.substr(0, a), cell.substr(a + 1, b - a - 1), cell.substr(b + 1)});
      }
      screen.looks.push_back(std::move(row));
    }
    return screen;
  }
  void type(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // The emulator starts afresh at the new size: the backend draws the
  // whole screen again after a size change.
  void resize(int rows, int columns) {
    drain();
    received_.clear();
    rows_ = rows;
    columns_ = columns;
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    ioctl(master_, TIOCSWINSZ, &size);
  }

  // Takes the terminal over again, as the program would start on it now,
  // with `modes` set on it first when given.
  void reopen(Colors colors, const termios* modes = nullptr, DrawingPolicy policy = {},
              const char* type = "xterm-256color") {
    terminal_.reset();
    if (modes != nullptr) {
      ASSERT_EQ(tcsetattr(slave_, TCSANOW, modes), 0);
    }
    terminal_ = FullScreenTerminal::open(in_, out_, type, colors, policy);
    ASSERT_NE(terminal_, nullptr);
    colors_ = colors;
    policy_ = policy;
    drain();
    received_.clear();
  }

  // The emulator shows every cell of the model with its character and
  // look, and the cursor where the model has it (or on its focus); on a
  // short terminal, the window's rows from its top row. Blinking is not
  // among what the emulator keeps: the bytes tell it.
  void expectDrawn(const Screen& model, RowWindow window = {}) {
    const Emulated shown = emulated();
    ASSERT_EQ(static_cast<int>(shown.rows.size()), rows_);
    static const char* const kNames[8] = {"black", "red",     "green", "brown",
                                          "blue",  "magenta", "cyan",  "white"};
    const int colors = colors_ == Colors::Shown ? terminfo::number("colors") : 0;
    const Attrs supported = TerminalStrings::fromTerminfo().attributes();
    const Attrs blink = colors_ == Colors::None ? steadyHighlight(supported)
                        : policy_.blinking      ? attr::kBlink
                                           : blinkAttribute(supported & ~attr::kBlink, -1, true);
    for (int row = window.first; row < window.first + window.count; ++row) {
      const int t = row - window.first;
      for (int column = 0; column < Screen::kColumns; ++column) {
        const Cell& want = model.at(row, column);
        const std::string where = std::to_string(row) + "," + std::to_string(column);
        const char32_t ch =
            displayChar(want.ch, wcwidth(static_cast<wchar_t>(want.ch)), TextEncoding::utf8());
        ASSERT_EQ(shown.rows[t][column], ch) << where << ": " << utf8::encode(shown.rows[t]);
        const Emulated::Look& got = shown.looks[t][column];
        const CellLook look = lookOf(want.color, colors, blink);
        const int fg = look.fg;
        std::string flags = std::string((look.attrs & attr::kBold) != 0 ? "b" : "") +
                            ((look.attrs & attr::kReverse) != 0 ? "r" : "") +
                            ((look.attrs & attr::kUnderline) != 0 ? "u" : "");
        if (flags.empty()) flags = "-";
        if (colors > 0) {
          EXPECT_EQ(got.bg, "black") << where;
        }
        EXPECT_EQ(got.flags, flags) << where;
        if (colors > 0) {
          EXPECT_EQ(got.fg, std::string(fg >= 8 ? "bright" : "") + kNames[fg & 7]) << where;
        } else {
          EXPECT_EQ(got.fg, "default") << where;
        }
      }
    }
    const CellPlace output{model.cursorRow, model.cursorColumn};
    const CellPlace cursor =
        policy_.cursor == DrawingPolicy::Cursor::OnFocus ? model.focus.value_or(output) : output;
    EXPECT_EQ(shown.cursorRow, std::clamp(cursor.row - window.first, 0, window.count - 1));
    EXPECT_EQ(shown.cursorColumn, std::min(cursor.column, Screen::kColumns - 1));
  }
  // What a writer that cannot move rows sends for the same two drawings
  // as the terminal, on the same terminal.
  std::string drawnWithoutMoving(const Screen& before, const Screen& after) {
    TerminalStrings strings = TerminalStrings::fromTerminfo();
    for (std::string* lacking :
         {&strings.csr, &strings.il1, &strings.il, &strings.dl1, &strings.dl}) {
      lacking->clear();
    }
    ScreenWriter writer(std::move(strings), terminfo::number("colors"), attr::kBlink,
                        TextEncoding::utf8());
    ScreenWriter::Update update;
    update.screen = &before;
    update.cursorRow = before.cursorRow;
    update.cursorColumn = before.cursorColumn;
    std::string bytes;
    writer.write(update, bytes);
    bytes.clear();
    update.shown = &before;
    update.screen = &after;
    update.cursorRow = after.cursorRow;
    update.cursorColumn = after.cursorColumn;
    writer.write(update, bytes);
    return bytes;
  }
  void expectCursorAt(int row, int column) {
    const Emulated shown = emulated();
    EXPECT_EQ(shown.cursorRow, row);
    EXPECT_EQ(shown.cursorColumn, column);
  }

  int master_ = -1;
  int slave_ = -1;
  termios original_{};
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
  std::unique_ptr<FullScreenTerminal> terminal_;
  std::string received_;  // every byte since the terminal was taken over or resized
  std::string undrained_;
  int rows_ = 25;
  int columns_ = 80;
  Colors colors_ = Colors::Shown;
  DrawingPolicy policy_;
};

TEST_F(PseudoTerminal, DrawsEveryCellWithItsColour) {
  Screen screen;
  write(screen, 0, 15, U"MAIN MENU");
  write(screen, 3, 0, U"SIGRÚN ÆTHELSTAN ÇA VA", 7);
  write(screen, 5, 0, U"TRADING POST", 27);
  write(screen, 6, 0, U"DONE!", 26);
  write(screen, 7, 0, U"DISK FULL", 15);
  write(screen, 24, 70, U"BOTTOM END");  // the bottom-right cell too
  screen.cursorRow = 11;
  screen.cursorColumn = 11;
  terminal_->show(screen);
  const std::string sent = drain();
  expectDrawn(screen);

  EXPECT_NE(sent.find(utf8::encode(U"SIGRÚN ÆTHELSTAN ÇA VA")), std::string::npos);
  EXPECT_TRUE(hasSgrParameter(sent, "96")) << "light cyan as a bright colour";
  EXPECT_TRUE(hasSgrParameter(sent, "92")) << "light green as a bright colour";
  EXPECT_TRUE(hasSgrParameter(sent, "97")) << "bright white";
  EXPECT_TRUE(hasSgrParameter(sent, "5")) << "blinking";
  EXPECT_TRUE(hasSgrParameter(sent, "40")) << "on black";
}

TEST_F(PseudoTerminal, ControlCharactersInCellsNeverReachTheTerminal) {
  // A name that would retitle the terminal, ring it and turn it red.
  Screen screen;
  write(screen, 0, 45,
        U"\x1b]2;TITLE\a\x1b[41mEVIL\x9b"
        "2J\x7f");
  terminal_->show(screen);
  const std::string sent = drain();
  EXPECT_NE(sent.find(utf8::encode(U"\u241B]2;TITLE\u2407\u241B[41mEVIL\uFFFD"
                                   "2J\u2421")),
            std::string::npos);
  EXPECT_EQ(sent.find('\a'), std::string::npos);
  EXPECT_EQ(sent.find("\x1b]"), std::string::npos);
  EXPECT_FALSE(hasSgrParameter(sent, "41")) << "a red background";
  EXPECT_EQ(sent.find("\xc2\x9b"), std::string::npos) << "the one-byte CSI";
  // One cell each: what follows the name stays in its column.
  const Emulated shown = emulated();
  EXPECT_EQ(shown.rows[0][45], U'\u241B');
  EXPECT_EQ(shown.rows[0][45 + 15], U'E');
  expectDrawn(screen);
}

// Updates in a row, each drawn over the last: the moves, erases and
// colour changes the backend picks to save bytes must leave exactly the
// model on the terminal, with colours, without them, with 8 colours, and
// on 24 rows.
TEST_F(PseudoTerminal, EveryUpdateLeavesTheModelOnTheTerminal) {
  struct Step {
    const char* name;
    void (*change)(Screen&);
  };
  static const Step kSteps[] = {
      {"a page in colours",
       [](Screen& s) {
         write(s, 0, 15, U"MAIN MENU");
         for (int row = 2; row < 20; ++row) {
           write(s, row, 1, U"ITEM " + utf8::decode(std::to_string(row)) + U" OF THE LIST", 7);
           write(s, row, 30, U"12 g.p.", row % 3 == 0 ? 10 : 7);
         }
         write(s, 21, 0, U"TRADING POST", 27);
         write(s, 22, 0, U"DONE!", 26);
         write(s, 23, 0, U"DISK FULL", 15);
         write(s, 24, 70, U"BOTTOM END");
         s.cursorRow = 20;
         s.cursorColumn = 12;
       }},
      {"the list moved down a row, a new item above it",
       [](Screen& s) {
         shiftRows(s, 2, 18, 1);
         write(s, 2, 1, U"A NEW FIRST ITEM OF THE LIST", 10);
       }},
      {"the list moved down three rows", [](Screen& s) { shiftRows(s, 3, 16, 3); }},
      {"the list moved up two rows, to the bottom row",
       [](Screen& s) {
         for (int row = 20; row < Screen::kRows; ++row) write(s, row, 40, U"LOWER TEXT", 10);
         shiftRows(s, 6, 24, -2);
       }},
      {"colours changed, the characters kept",
       [](Screen& s) {
         for (int column = 1; column < 20; ++column) s.at(4, column).color = 10;
         for (int column = 30; column < 37; ++column) s.at(6, column).color = 7;
       }},
      {"a row's text shortened and one blanked",
       [](Screen& s) {
         write(s, 5, 1, U"SHORT        ");
         for (int column = 0; column < Screen::kColumns; ++column) s.at(7, column) = Cell{};
       }},
      {"blanks within a row, text after them", [](Screen& s) { write(s, 8, 2, U"           "); }},
      {"changes a few cells apart, the cursor up and back",
       [](Screen& s) {
         write(s, 2, 2, U"X");
         write(s, 2, 6, U"Y", 10);
         write(s, 19, 40, U"Z", 15);
         s.cursorRow = 3;
         s.cursorColumn = 0;
       }},
      {"the last column, then the next row's first",
       [](Screen& s) {
         write(s, 10, 76, U"EDGE");
         write(s, 11, 0, U"NEXT", 10);
         write(s, 24, 79, U"!");
         s.cursorRow = 24;
         s.cursorColumn = Screen::kColumns;  // past the last column
       }},
      {"a cleared page with little on it",
       [](Screen& s) {
         s.clear();
         write(s, 0, 7, U"ARMOR");
         write(s, 3, 1, U"1 BANDED                     90 g.p.", 10);
         write(s, 12, 0, U"ITEM# (M)ORE (N)ONE (R)EFUND? ");
         s.cursorRow = 12;
         s.cursorColumn = 30;
       }},
      {"the page scrolled up two rows, a line written at the bottom",
       [](Screen& s) {
         s.scrollUp();
         s.scrollUp();
         write(s, 24, 0, U"SCROLLED IN", 10);
         s.cursorRow = 24;
         s.cursorColumn = 11;
       }},
      {"blinking blanks, a focus",
       [](Screen& s) {
         write(s, 14, 0, U"   ", 26);
         write(s, 14, 3, U"SOLD", 26);
         s.focus = CellPlace{14, 3};
       }},
  };
  struct Setup {
    const char* type;
    Colors colors;
    int rows;
    DrawingPolicy policy;
  };
  static const Setup kSetups[] = {
      {"xterm-256color", Colors::Shown, 25, {}},
      {"xterm-256color", Colors::None, 25, {}},
      {"xterm", Colors::Shown, 25, {}},
      {"xterm-256color", Colors::Shown, 24, {}},
      {"xterm-256color", Colors::Shown, 25, kScreenReaderDrawing},
      {"tmux-256color", Colors::Shown, 25, {}},  // no erasing in the current colours
      {"vt100", Colors::Shown, 25, {}},          // a scroll region, no inserting rows
      {"vt100", Colors::Shown, 24, {}},
  };
  for (const Setup& setup : kSetups) {
    SCOPED_TRACE(std::string(setup.type) +
                 (setup.colors == Colors::None ? " without colours" : "") + ", " +
                 std::to_string(setup.rows) + " rows" +
                 (setup.policy == kScreenReaderDrawing ? ", for a screen reader" : ""));
    reopen(setup.colors, nullptr, setup.policy, setup.type);
    if (setup.rows != Screen::kRows) {
      resize(setup.rows, Screen::kColumns);
      terminal_->idle();
    }
    Screen screen;
    for (const Step& step : kSteps) {
      SCOPED_TRACE(step.name);
      step.change(screen);
      terminal_->show(screen);
      expectDrawn(screen, rowWindow(setup.rows, screen.cursorRow));
      if (::testing::Test::HasFatalFailure()) return;
    }
    resize(Screen::kRows, Screen::kColumns);
    terminal_->idle();
  }
}

// For a screen reader a changed row goes out whole, from its first
// column; the reply being typed goes out a key at a time.
TEST_F(PseudoTerminal, ForAScreenReaderAChangedRowGoesOutWhole) {
  reopen(Colors::Shown, nullptr, kScreenReaderDrawing);
  Screen screen;
  write(screen, 3, 0, U"YOU HAVE  90 GOLD PIECES");
  write(screen, 5, 0, U"ITEM#? ");
  screen.cursorRow = 5;
  screen.cursorColumn = 7;
  terminal_->show(screen);
  drain();
  write(screen, 5, 7, U"1");
  screen.cursorColumn = 8;
  terminal_->show(screen);
  EXPECT_EQ(drain(), "1");
  write(screen, 3, 10, U"80");
  terminal_->show(screen);
  EXPECT_NE(drain().find("YOU HAVE  80 GOLD PIECES"), std::string::npos);
  expectDrawn(screen);
}

TEST_F(PseudoTerminal, SendsOnlyWhatChanged) {
  Screen screen;
  for (int row = 0; row < Screen::kRows; ++row) write(screen, row, 0, U"ROW OF TEXT ON THE SCREEN");
  terminal_->show(screen);
  const std::size_t full = drain().size();

  terminal_->show(screen);
  EXPECT_EQ(drain(), "") << "an unchanged screen sends nothing";

  // Screens in a row, each differing from the last in a few places: the
  // window always ends up equal to the model.
  Screen next = screen;
  write(next, 12, 0, U"?Redo from start");
  next.cursorRow = 13;
  next.cursorColumn = 0;
  terminal_->show(next);
  expectDrawn(next);
  const std::string line = drain();
  EXPECT_NE(line.find("?Redo from start"), std::string::npos);
  EXPECT_LT(line.size(), full / 4);

  // A page that scrolls is scrolled, not drawn again.
  next.scrollUp();
  write(next, 24, 0, U"BOTTOM");
  terminal_->show(next);
  const std::string scrolled = drain();
  EXPECT_LT(scrolled.size(), 40u) << scrolled;
  expectDrawn(next);

  next.clear();
  write(next, 0, 0, U"X", 10);
  terminal_->show(next);
  expectDrawn(next);
  terminal_->show(screen);
  expectDrawn(screen);
}

// A block of rows that moved within the page is moved on the terminal,
// for fewer bytes than drawing it again; where drawing costs less, it is
// drawn.
TEST_F(PseudoTerminal, RowsThatMovedWithinThePageAreMovedWhereThatCostsLess) {
  Screen list;
  for (int row = 2; row < 18; ++row) {
    write(list, row, 1,
          U"ITEM " + utf8::decode(std::to_string(row)) + U" OF THE LIST        12 g.p.",
          row % 3 == 0 ? 10 : 7);
  }
  write(list, 20, 0, U"ITEM# (M)ORE (N)ONE (R)EFUND?");
  list.cursorRow = 20;
  list.cursorColumn = 30;
  // Rows that differ from the rows below them in a digit alone: drawing
  // the digits costs less than moving them and drawing the row they leave.
  Screen numbered;
  for (int row = 2; row < 6; ++row) {
    write(numbered, row, 1, U"ITEM " + utf8::decode(std::to_string(row)) + U" OF THE LIST");
  }
  struct Case {
    const char* name;
    const Screen* page;
    int first, last, by;
    bool moved;
  };
  const Case cases[] = {
      {"the list down a row, a new row above it", &list, 2, 16, 1, true},
      {"the list down three rows", &list, 2, 14, 3, true},
      {"the list up two rows", &list, 4, 17, -2, true},
      {"numbered rows down a row", &numbered, 2, 4, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reopen(Colors::Shown);
    const Screen& before = *c.page;
    Screen after = before;
    shiftRows(after, c.first, c.last, c.by);
    write(after, c.by > 0 ? c.first : c.last, 1, U"THE ROW LEFT, WRITTEN AGAIN", 10);
    terminal_->show(before);
    drain();
    terminal_->show(after);
    const std::string sent = drain();
    expectDrawn(after);
    const std::string drawn = drawnWithoutMoving(before, after);
    if (c.moved) {
      EXPECT_LT(sent.size() + 100, drawn.size()) << sent;
    } else {
      EXPECT_EQ(sent, drawn);
    }
  }
}

TEST_F(PseudoTerminal, ATypedCharacterAloneGoesOut) {
  Screen prompt;
  write(prompt, 0, 15, U"MAIN MENU");
  write(prompt, 5, 0, U"DONE!", 26);  // colours elsewhere on the screen
  write(prompt, 11, 0, U"ENTER 1-6?");
  prompt.cursorRow = 11;
  prompt.cursorColumn = 11;
  terminal_->show(prompt);
  drain();
  const auto typing = [](Screen screen, std::u32string_view text) {
    write(screen, screen.cursorRow, screen.cursorColumn, text);
    screen.cursorColumn += static_cast<int>(text.size());
    return screen;
  };
  terminal_->show(typing(prompt, U"1"));
  EXPECT_EQ(drain(), "1");
  terminal_->show(prompt);
  EXPECT_EQ(drain(), "\b \b") << "an erase";

  // After a redraw that ended in another colour, the same.
  Screen notice = prompt;
  write(notice, 20, 0, U"THAT ITEM IS IN ONE OF THE OTHER BOOTHS", 10);
  terminal_->show(notice);
  drain();
  terminal_->show(typing(notice, U"7"));
  EXPECT_EQ(drain(), "7");
}

TEST_F(PseudoTerminal, KeysAsTheConsoleWantsThem) {
  // é in UTF-8, Enter as CR, both erase bytes, an arrow key that is
  // dropped, and a letter after it.
  type("a\xc3\xa9\r\x7f\x08\x1bOAb\n");
  // clang-format off
  const std::vector<Key> expected = {
      {Key::Kind::Character, U'a'}, {Key::Kind::Character, U'\u00E9'}, {Key::Kind::Enter, 0},
      {Key::Kind::Erase, 0},        {Key::Kind::Erase, 0},             {Key::Kind::Character, U'b'},
      {Key::Kind::Enter, 0},
  };
  // clang-format on
  for (const Key& want : expected) {
    const Key got = terminal_->readKey();
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.ch, want.ch);
  }
}

// Sends SIGTERM to the process unless cancelled first: ends a wait that
// the code under test failed to end, and leaves a trace of it.
class Watchdog {
 public:
  explicit Watchdog(std::chrono::milliseconds after)
      : thread_([this, after] {
          std::unique_lock lock(mutex_);
          if (!done_.wait_for(lock, after, [this] { return cancelled_; }))
            ::kill(::getpid(), SIGTERM);
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      cancelled_ = true;
    }
    done_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool cancelled_ = false;
  std::thread thread_;
};

TEST_F(PseudoTerminal, ALoneEscapeAndAnArrowKeyInTwoHalves) {
  Watchdog watchdog(std::chrono::seconds(10));
  type("\x1b");
  const Key escape = terminal_->readKey();
  EXPECT_EQ(escape.kind, Key::Kind::Character);
  EXPECT_EQ(escape.ch, U'\x1b') << "an Escape on its own is a key once the keys pause";

  // The arrow's second half comes while the program waits for it: curses
  // has read "[" ahead and keeps it, the wait must not swallow it.
  type("\x1b[");
  const pid_t reader = gettid();
  std::thread rest([this, reader] {
    if (testing::waitUntilInSystemCall(reader, {SYS_ppoll})) (void)!::write(master_, "Ab\r", 3);
  });
  const Key first = terminal_->readKey();
  const Key second = terminal_->readKey();
  rest.join();
  EXPECT_EQ(first.kind, Key::Kind::Character);
  EXPECT_EQ(first.ch, U'b') << "the arrow key left nothing";
  EXPECT_EQ(second.kind, Key::Kind::Enter);
  EXPECT_FALSE(signals::stopRequested()) << "the keys never came";
}

TEST_F(PseudoTerminal, InvalidBytesNeitherEndTheInputNorHang) {
  type("\xff\xfe\xc3\x28\x80\x80\x80\xffok\r");
  std::u32string typed;
  {
    Watchdog watchdog(std::chrono::seconds(5));
    for (Key key = terminal_->readKey(); key.kind == Key::Kind::Character;
         key = terminal_->readKey()) {
      typed.push_back(key.ch);
    }
  }
  EXPECT_FALSE(signals::stopRequested()) << "the keys after the bad bytes never came";
  EXPECT_EQ(typed, U"\uFFFD\uFFFD\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFDok");
}

// The terminal hangs up: the program is to end as SIGHUP ends it, and
// nothing more can be shown there.
TEST_F(PseudoTerminal, AClosedTerminalEndsTheProgramAsAHangUp) {
  ::close(master_);
  master_ = -1;
  Key key;
  {
    Watchdog watchdog(std::chrono::seconds(5));
    key = terminal_->readKey();
  }
  EXPECT_EQ(key.kind, Key::Kind::End);
  EXPECT_EQ(signals::stopSignal(), SIGHUP) << "SIGTERM: ended only by the watchdog's signal";
  EXPECT_EQ(terminal_->outputFailure(), EIO);
}

// A wait for a key that fails (here: more descriptors than the program
// may have) would fail again at once: the terminal is lost, as one that
// hung up, rather than waited on again and again.
TEST_F(PseudoTerminal, AWaitThatFailsEndsTheProgramAsAHangUp) {
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const rlimit one{1, files.rlim_max};
  Key key;
  {
    // Started first: a new thread (under the sanitizers) opens files.
    Watchdog watchdog(std::chrono::seconds(10));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &one), 0);
    key = terminal_->readKey();
    setrlimit(RLIMIT_NOFILE, &files);
  }
  EXPECT_EQ(key.kind, Key::Kind::End);
  EXPECT_EQ(signals::stopSignal(), SIGHUP) << "SIGTERM: it spun until the watchdog's signal";
}

// The signal comes while the wait sleeps, not before it.
TEST_F(PseudoTerminal, AStopSignalEndsTheWaitForAKey) {
  const pid_t reader = gettid();
  bool sleeping = false;
  std::thread sender([reader, &sleeping] {
    sleeping = testing::waitUntilInSystemCall(reader, {SYS_ppoll});
    ::kill(::getpid(), SIGTERM);  // even so, or the wait would never end
  });
  const Key key = terminal_->readKey();
  sender.join();
  EXPECT_TRUE(sleeping) << "the wait for a key never slept in ppoll";
  EXPECT_EQ(key.kind, Key::Kind::End);
  EXPECT_EQ(signals::stopSignal(), SIGTERM);
}

TEST_F(PseudoTerminal, TooSmallShowsANoticeAndTheScreenComesBack) {
  Screen screen;
  write(screen, 0, 15, U"MAIN MENU");
  write(screen, 24, 0, U"LAST ROW", 10);
  screen.cursorRow = 11;
  screen.cursorColumn = 11;
  terminal_->show(screen);
  drain();

  resize(20, 60);
  terminal_->idle();
  EXPECT_TRUE(terminal_->showingNotice());
  const auto notice = smallTerminalNotice(20, 60, 60);
  const Emulated shown = emulated();
  for (std::size_t i = 0; i < notice.size(); ++i) {
    EXPECT_EQ(utf8::encode(shown.rows[i]).substr(0, notice[i].size()), notice[i]);
  }
  terminal_->show(screen);  // still too small: the program goes on, the notice stays
  EXPECT_TRUE(terminal_->showingNotice());

  resize(25, 80);
  terminal_->idle();
  EXPECT_FALSE(terminal_->showingNotice());
  expectDrawn(screen);
  EXPECT_NE(drain().find("LAST ROW"), std::string::npos);
}

TEST_F(PseudoTerminal, TwentyFourRowsShowTheRowsThatHoldTheCursor) {
  Screen screen;
  for (int row = 0; row < Screen::kRows; ++row) {
    write(screen, row, 0, U"ROW " + utf8::decode(std::to_string(row + 1)), row == 24 ? 10 : 7);
  }
  screen.cursorRow = 10;
  screen.cursorColumn = 5;
  resize(24, 80);
  terminal_->idle();
  terminal_->show(screen);
  EXPECT_FALSE(terminal_->showingNotice());
  expectDrawn(screen, {0, 24});
  expectCursorAt(10, 5);
  drain();

  // The cursor on the bottom row: rows 2-25 are shown.
  screen.cursorRow = 24;
  terminal_->show(screen);
  expectDrawn(screen, {1, 24});
  expectCursorAt(23, 5);
  EXPECT_NE(drain().find("ROW 25"), std::string::npos);
  // A change on the hidden top row sends nothing, nor does showing it again.
  write(screen, 0, 0, U"TOP");
  terminal_->show(screen);
  terminal_->show(screen);
  EXPECT_EQ(drain(), "");

  // Back above the bottom row: the top row comes back with its change.
  screen.cursorRow = 3;
  terminal_->show(screen);
  expectDrawn(screen, {0, 24});
  EXPECT_NE(drain().find("TOP"), std::string::npos);

  // Taller: the whole screen at once; shorter again: the window.
  resize(25, 80);
  terminal_->idle();
  expectDrawn(screen);
  screen.cursorRow = 24;
  terminal_->show(screen);
  resize(24, 80);
  terminal_->idle();
  expectDrawn(screen, {1, 24});
  expectCursorAt(23, 5);

  resize(23, 80);  // below 24 rows the notice stays
  terminal_->idle();
  EXPECT_TRUE(terminal_->showingNotice());
  resize(24, 79);
  terminal_->idle();
  EXPECT_TRUE(terminal_->showingNotice());
}

// A pause's focus: the default leaves the terminal's cursor where the
// output leaves it and sends nothing for the focus.
TEST_F(PseudoTerminal, TheCursorStaysWhereTheOutputLeavesIt) {
  Screen screen;
  write(screen, 23, 0, U"THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR", 10);
  screen.cursorRow = 24;
  screen.cursorColumn = 0;
  terminal_->show(screen);
  drain();
  screen.focus = CellPlace{23, 0};
  terminal_->show(screen);
  expectCursorAt(24, 0);
  EXPECT_EQ(drain(), "");
}

// For a screen reader the cursor stands on the message's first character
// during a pause (the focus), and the rows shown still follow the cursor.
TEST_F(PseudoTerminal, TheFocusPlacesTheCursorAndKeepsTheWindow) {
  reopen(Colors::Shown, nullptr, kScreenReaderDrawing);
  Screen screen;
  for (int row = 0; row < Screen::kRows; ++row) write(screen, row, 0, U"TEXT");
  write(screen, 23, 0, U"THAT ITEM IS IN ONE OF THE OTHER BOOTHS, I THINK, SIR", 10);
  screen.cursorRow = 24;
  screen.cursorColumn = 0;
  screen.focus = CellPlace{23, 0};
  terminal_->show(screen);
  expectCursorAt(23, 0);
  drain();
  screen.focus.reset();  // the pause is over: the cursor moves, nothing is drawn
  terminal_->show(screen);
  expectCursorAt(24, 0);
  const std::string moved = drain();
  EXPECT_EQ(moved.find("TEXT"), std::string::npos) << moved;
  EXPECT_EQ(moved.find("BOOTHS"), std::string::npos) << moved;

  // On 24 rows the window holds the cursor's row, the focus within it.
  resize(24, 80);
  terminal_->idle();
  drain();
  screen.focus = CellPlace{23, 0};
  terminal_->show(screen);
  expectCursorAt(22, 0);
  EXPECT_EQ(drain().find("TEXT"), std::string::npos) << "the window moved";
  expectDrawn(screen, {1, 24});
}

// A re-roll and a purchase change a few digits. By default only they go
// out; for a screen reader each changed row goes out whole, so that a
// reader speaking the output says "STRENGTH 17", not "7". The reply being
// typed goes out a key at a time either way, and a screen reader's
// blinking text is steady.
TEST_F(PseudoTerminal, AScreenReaderGetsEachChangedRowWhole) {
  for (const DrawingPolicy policy : {DrawingPolicy{}, kScreenReaderDrawing}) {
    const bool whole = policy.rows == DrawingPolicy::Rows::Whole;
    reopen(Colors::Shown, nullptr, policy);
    Screen before;
    write(before, 0, 0, U"       ARMOR");
    write(before, 2, 0, U"STRENGTH             18");
    write(before, 3, 0, U"TRADING POST", 27);
    write(before, 4, 0, U"WISDOM               12");  // blanks curses would skip or erase
    write(before, 21, 0, U"YOU HAVE  132 GOLD PIECES");
    write(before, 22, 0, U"ITEM# (M)ORE (N)ONE (R)EFUND? ");
    before.cursorRow = 22;
    before.cursorColumn = 30;
    terminal_->show(before);
    const std::string first = drain();
    EXPECT_EQ(hasSgrParameter(first, "5"), !whole) << "blinking";

    Screen after = before;
    write(after, 2, 21, U"17");
    write(after, 4, 21, U"11");
    write(after, 21, 11, U"27");
    terminal_->show(after);
    const std::string sent = drain();
    EXPECT_EQ(sent.find("STRENGTH             17") != std::string::npos, whole) << sent;
    EXPECT_EQ(sent.find("WISDOM               11") != std::string::npos, whole) << sent;
    EXPECT_EQ(sent.find("YOU HAVE  127 GOLD PIECES") != std::string::npos, whole) << sent;
    EXPECT_EQ(sent.find("ARMOR"), std::string::npos) << "an unchanged row stays";
    EXPECT_EQ(sent.find("ITEM#"), std::string::npos) << "an unchanged row stays";

    Screen typed = after;
    write(typed, 22, 30, U"5");
    typed.cursorColumn = 31;
    terminal_->show(typed);
    EXPECT_EQ(drain(), "5");
    terminal_->show(after);
    EXPECT_EQ(drain(), "\b \b") << "an erase";
  }
}

TEST_F(PseudoTerminal, WithoutColoursTheHighlightsAreAttributes) {
  reopen(Colors::None);
  Screen screen;
  write(screen, 0, 0, U"PLAIN TEXT");
  write(screen, 1, 0, U" 12 SHIELD,small,wooden", 10);
  write(screen, 2, 0, U"DISK FULL", 15);
  write(screen, 3, 0, U"DONE!", 26);
  write(screen, 4, 0, U"TRADING POST", 27);
  terminal_->show(screen);
  expectDrawn(screen);
  const Emulated shown = emulated();
  const auto flagsAt = [&](int row) { return shown.looks[row][1].flags; };
  EXPECT_EQ(flagsAt(0), "-");
  EXPECT_EQ(flagsAt(1), "b");
  EXPECT_EQ(flagsAt(2), "b");
  EXPECT_EQ(flagsAt(3), "br");
  EXPECT_EQ(flagsAt(4), "br");
  EXPECT_EQ(shown.looks[3][5].flags, "-") << "the reverse ends with the text";

  const std::string sent = drain();
  EXPECT_NE(sent.find("SHIELD,small,wooden"), std::string::npos);
  for (int colour = 30; colour <= 49; ++colour) {
    EXPECT_FALSE(hasSgrParameter(sent, std::to_string(colour))) << colour;
  }
  for (int colour = 90; colour <= 107; ++colour) {
    EXPECT_FALSE(hasSgrParameter(sent, std::to_string(colour))) << colour;
  }
  EXPECT_TRUE(hasSgrParameter(sent, "1")) << "bold";
  EXPECT_TRUE(hasSgrParameter(sent, "7")) << "reverse";
  EXPECT_FALSE(hasSgrParameter(sent, "5")) << "no blinking either";
}

TEST_F(PseudoTerminal, TheTerminalsOwnEditingCharacters) {
  // stty erase ^A kill ^X werase ^B, set before the program starts.
  termios modes{};
  ASSERT_EQ(tcgetattr(slave_, &modes), 0);
  modes.c_cc[VERASE] = 0x01;
  modes.c_cc[VKILL] = 0x18;
  modes.c_cc[VWERASE] = 0x02;
  reopen(Colors::Shown, &modes);
  // The settings, the usual keys beside them, and escape sequences the
  // terminal description does not know, which leave nothing.
  type(
      "\x01\x18\x02\x15\x17\x7f"
      "a\x1b[1;9A\x1b[99~\x1b[[Ab\r");
  // clang-format off
  const std::vector<Key::Kind> expected = {
      Key::Kind::Erase,     Key::Kind::EraseLine, Key::Kind::EraseWord, Key::Kind::EraseLine,
      Key::Kind::EraseWord, Key::Kind::Erase,     Key::Kind::Character, Key::Kind::Character,
      Key::Kind::Enter,
  };
  // clang-format on
  std::u32string typed;
  for (Key::Kind want : expected) {
    const Key got = terminal_->readKey();
    EXPECT_EQ(got.kind, want);
    if (got.kind == Key::Kind::Character) typed.push_back(got.ch);
  }
  EXPECT_EQ(typed, U"ab");
}

TEST_F(PseudoTerminal, TheTerminalIsRestoredAtTheEnd) {
  termios during{};
  tcgetattr(slave_, &during);
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0u) << "the backend took the terminal over";
  EXPECT_NE(during.c_lflag & ISIG, 0u) << "Ctrl-C and Ctrl-Z still send their signals";
  EXPECT_EQ(during.c_iflag & ICRNL, 0u) << "Enter comes as typed";
  EXPECT_EQ(during.c_oflag & ONLCR, 0u) << "a line feed only moves down";
  EXPECT_EQ(during.c_cc[VMIN], 1);
  terminal_.reset();
  termios after{};
  tcgetattr(slave_, &after);
  EXPECT_EQ(after.c_lflag, original_.c_lflag);
  EXPECT_EQ(after.c_iflag, original_.c_iflag);
  EXPECT_EQ(after.c_oflag, original_.c_oflag);
  EXPECT_NE(drain().find("\x1b[?1049l"), std::string::npos) << "the alternate screen is left";
}

TEST(FullScreenTerminal, OnlyForTerminalsThatCanShowAPage) {
  // A terminal without cursor placing is left to the line mode.
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  std::FILE* in = fdopen(dup(slave), "r");
  std::FILE* out = fdopen(dup(slave), "w");
  EXPECT_EQ(FullScreenTerminal::open(in, out, "dumb"), nullptr);
  termios modes{};
  tcgetattr(slave, &modes);
  EXPECT_NE(modes.c_lflag & ICANON, 0u) << "the terminal is left as it was";
  std::fclose(in);
  std::fclose(out);
  ::close(slave);
  ::close(master);
}

TEST(SmallTerminalNotice, WrapsAtWordsAndSaysTheSize) {
  const auto lines = smallTerminalNotice(20, 60, 30);
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 30u) << line;
    EXPECT_NE(line.front(), ' ');
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(
      joined,
      "chargen needs a terminal of at least 80x24; this one is 60x20. Please make it larger.");
  for (const std::string& line : smallTerminalNotice(3, 4, 4)) EXPECT_LE(line.size(), 4u) << line;
}

}  // namespace
}  // namespace chargen
