// The terminal backend for a real terminal: it takes the terminal over
// with the strings of its terminfo description (the alternate screen, the
// keypad's keys) and its modes (terminal_modes.h), and gives it back; the
// 80x25 model is drawn by ScreenWriter with the terminal's own strings, comparing only the rows
// written since the last drawing; keys are read from the terminal as they
// come and decoded by KeyDecoder. A terminal of 24 rows shows the 24 of
// them that hold the cursor. The terminal is restored when this object is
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
#include "platform/terminal/screen_writer.h"

namespace chargen {

// Whether the terminal is sent colours. Without them, bright text is bold
// and blinking text reverse video (or what the terminal has instead).
enum class Colors { Shown, None };

class FullScreenTerminal : public Terminal {
 public:
  // The smallest terminal that can show the screen (through a window).
  static constexpr int kMinimumRows = Screen::kRows - 1;

  // Takes over the terminal on `in` and `out`; `type` is the terminal type
  // (nullptr: the environment's). Nothing when the terminal's description
  // is unknown or cannot place the cursor. Installs the program's signal
  // handlers.
  static std::unique_ptr<FullScreenTerminal> open(std::FILE* in, std::FILE* out,
                                                  const char* type = nullptr,
                                                  Colors colors = Colors::Shown,
                                                  DrawingPolicy policy = {},
                                                  TextEncoding output = TextEncoding::utf8());
  ~FullScreenTerminal() override;
  FullScreenTerminal(const FullScreenTerminal&) = delete;
  FullScreenTerminal& operator=(const FullScreenTerminal&) = delete;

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
  FullScreenTerminal(std::FILE* in, std::FILE* out, Colors colors, DrawingPolicy policy,
                     TextEncoding output);

  // Sets the modes and enters the full-screen state, at start and after a
  // suspend; the page is drawn afresh after it.
  void takeOver();
  // Leaves the full-screen state and puts the modes back.
  void giveBack();
  void present(const Screen& screen);
  void showNotice(int rows, int columns);
  // Empties bytes_ for a drawing, unless it holds what must go out first.
  void startBytes();
  // Sends what the writer made, in one write where the terminal takes it.
  void send(const std::string& bytes);
  void redrawAll();
  void serveEvents();
  void serveSuspend();
  void followSize();
  bool hungUp();
  // The input has ended or failed: as a hang-up.
  void inputLost();
  // Sleeps until input or a signal comes; while a key is half read, only
  // until the keys pause. False when the wait itself failed.
  bool waitForKey();

  std::FILE* in_;
  std::FILE* out_;
  DrawingPolicy policy_;
  Screen model_;           // the screen the program last showed; on the terminal, when drawnValid_
  RowWindow drawnWindow_;  // the rows of model_ that the terminal shows
  const Screen* lastShown_ = nullptr;  // whose row marks count from model_
  bool haveModel_ = false;
  bool drawnValid_ = false;
  int colors_ = 0;
  unsigned blink_ = 0;
  TextEncoding output_;  // the character set the cells are drawn in
  std::unique_ptr<ScreenWriter> writer_;
  std::string bytes_;        // one drawing's bytes, kept for the next
  bool bytesWait_ = false;   // bytes_ holds a mode change to go out with the next drawing
  bool inputReady_ = false;  // the last wait found the input readable
  KeyDecoder keys_;
  std::vector<Key> pendingKeys_;  // decoded, not yet handed out
  std::size_t nextKey_ = 0;
  int noticeRows_ = -1;
  int noticeColumns_ = -1;
  int outputFailure_ = 0;
  int rows_ = 0;  // the terminal's size, as last seen
  int columns_ = 0;
  termios shellModes_{};  // the modes to give back
  bool haveModes_ = false;
  // The terminal's strings for taking it over and giving it back; those
  // of the drawing are the writer's (ScreenWriter::strings).
  std::string enter_, normal_, keypadOn_, cursorShown_, leave_, keypadOff_, bell_;
  signals::EmergencyRestore restore_;
};

// The words of the notice shown on a terminal smaller than 80x25, broken
// into lines of at most `width` characters.
std::vector<std::string> smallTerminalNotice(int rows, int columns, int width);

}  // namespace chargen
