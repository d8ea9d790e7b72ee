// The console: the screen model, output statements on it, colours, prompted
// input with its reply rules, and pauses. Knows nothing of escape sequences.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/colors.h"
#include "console/output.h"
#include "console/reply_reader.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "ports/pause.h"

namespace chargen {

// Whether a prompt is followed by "? " before the reply.
enum class QuestionMark { Shown, Omitted };

class Console : public Output {
 public:
  static constexpr std::size_t kMaxReply = 255;

  Console(Terminal& terminal, Pause& pause)
      : terminal_(terminal), pause_(pause), cells_(terminal.drawsCells()) {}

  void clearScreen();
  // A code of console/colors.h.
  void setColor(int code) { color_ = static_cast<std::uint8_t>(code & color::kCodeBits); }
  int color() const { return color_; }
  // Rows and columns from 1, as the program counts them.
  void locate(int row, int column);

  // Prompted input with one numeric or one text target; refused replies
  // are asked again with the redo message.
  float inputNumber(std::string_view prompt, QuestionMark mark = QuestionMark::Shown);
  std::string inputText(std::string_view prompt, QuestionMark mark = QuestionMark::Shown);
  std::vector<ReplyValue> input(std::string_view prompt, QuestionMark mark,
                                std::span<const Target> targets);

  void pause(int counts);
  void discardTypeAhead() { terminal_.discardTypeAhead(); }

  const Screen& screen() const { return screen_; }
  // Draws the model on the terminal now (before a wait, at the end); the
  // next drawing compares only the rows written after this one.
  void present() {
    terminal_.show(screen_);
    screen_.forgetChanges();
  }

 protected:
  void emit(char32_t ch) override;
  void emitAscii(std::string_view text) override;
  void emitLineEnd() override;

 private:
  // A cell's place that stays right when the screen scrolls: the row
  // plus the rows scrolled so far.
  struct Place {
    long row;
    int column;
  };
  Place placeOfCursor() const;
  std::u32string readLine();
  void clearToRowEnd();
  void advanceRow();
  void forgetMessage();
  // A character other than a blank is written at the cursor's place.
  void noteText();

  Terminal& terminal_;
  Pause& pause_;
  // Whether the screen's cells are kept: not for a backend that follows
  // only the transcript, which gets the text in runs instead. The cursor
  // is kept either way.
  bool cells_;
  Screen screen_;
  std::uint8_t color_ = color::kNormal;
  long scrolls_ = 0;  // rows scrolled so far: lets line editing find its cells
  // The message a pause shows: the first character written since the last
  // wait and the last blank line; until one comes, the end of the reply
  // just typed (replyEnd_).
  std::optional<Place> messageStart_;
  bool replyEnd_ = false;
  bool rowHasText_ = false;  // a character other than a blank written on the cursor's row
  bool afterPause_ = false;  // nothing written since the last pause
};

}  // namespace chargen
