// The terminal backend for a real terminal: draws the 80x25 model with
// curses, sending only the cells that changed since the last drawing, and
// reads keys through curses. A terminal of 24 rows shows the 24 of them
// that hold the cursor. The terminal is restored when this object is
// destroyed, and by the signal handlers on a crash or a repeated stop
// signal.
#pragma once

#include <termios.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "console/encoded_text.h"
#include "console/screen.h"
#include "console/screen_diff.h"
#include "console/terminal.h"
#include "platform/system/emergency_restore.h"
#include "platform/terminal/key_decoder.h"

struct screen;  // curses's SCREEN

namespace chargen {

// Whether the terminal is sent colours. Without them, bright text is bold
// and blinking text reverse video (or what the terminal has instead).
enum class Colors { Shown, None };

class NcursesTerminal : public Terminal {
 public:
  // The smallest terminal that can show the screen (through a window).
  static constexpr int kMinimumRows = Screen::kRows - 1;

  // Takes over the terminal on `in` and `out`; `type` is the terminal type
  // (nullptr: the environment's). Nothing when curses cannot start there.
  // Installs the program's signal handlers, after curses has set up its own.
  static std::unique_ptr<NcursesTerminal> open(std::FILE* in, std::FILE* out,
                                               const char* type = nullptr,
                                               Colors colors = Colors::Shown,
                                               DrawingPolicy policy = {},
                                               TextEncoding output = TextEncoding::utf8());
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void show(const Screen& screen) override;
  // Waits for a key, serving size changes and suspend requests meanwhile;
  // Kind::End when a stop signal came or the terminal has gone away.
  Key readKey() override;
  void beep() override;
  // Drops what the terminal holds unread and what was read but not handed
  // out.
  void discardTypeAhead() override;
  int outputFailure() const override { return outputFailure_; }

  // Serves a suspend request or a size change while the program waits
  // without reading keys (a pause).
  void idle();

  // True while the terminal is too small and shows the notice instead.
  bool showingNotice() const { return noticeRows_ >= 0; }

 private:
  NcursesTerminal(::screen* curses, std::FILE* in, std::FILE* out, Colors colors,
                  DrawingPolicy policy, const termios* modes, TextEncoding output);

  void present(const Screen& screen);
  void keepModel(const Screen& screen);
  // `extra`: curses attributes beyond the cell's look.
  void drawCell(int row, int column, const Cell& cell, unsigned extra = 0);
  void sendWhole(int row, const Screen& screen, RowWindow window);
  void showNotice(int rows, int columns);
  void refreshScreen();
  void redrawAll();
  void serveEvents();
  void serveSuspend();
  void followSize();
  bool inputGone();
  bool hungUp();
  // Sleeps until input or a signal comes; while a key is half read, only
  // until the keys pause. False when the wait itself failed.
  bool waitForKey();

  ::screen* curses_;
  std::FILE* in_;
  std::FILE* out_;
  DrawingPolicy policy_;
  Screen model_;           // the screen the program last showed; on the terminal, when drawnValid_
  RowWindow drawnWindow_;  // the rows of model_ that the terminal shows
  bool haveModel_ = false;
  bool drawnValid_ = false;
  int colors_ = 0;
  unsigned blink_ = 0;
  TextEncoding output_;  // the character set the cells are drawn in
  KeyDecoder keys_;
  std::vector<Key> pendingKeys_;  // decoded, not yet handed out
  std::size_t nextKey_ = 0;
  int noticeRows_ = -1;
  int noticeColumns_ = -1;
  int readableErrors_ = 0;
  int outputFailure_ = 0;
  signals::EmergencyRestore restore_;
};

// The words of the notice shown on a terminal smaller than 80x25, broken
// into lines of at most `width` characters.
std::vector<std::string> smallTerminalNotice(int rows, int columns, int width);

}  // namespace chargen
