#include "console/console.h"

#include <algorithm>

#include "console/line_editing.h"
#include "console/utf8.h"
#include "console/visible_char.h"
#include "ports/error.h"

namespace chargen {

void Console::clearScreen() {
  if (cells_) {
    screen_.clear();
  } else {
    screen_.cursorRow = screen_.cursorColumn = 0;
    screen_.focus.reset();
  }
  column_ = 0;
  forgetMessage();
  rowHasText_ = false;
  terminal_.restarted(afterPause_ ? Terminal::Restart::MessageCleared : Terminal::Restart::Cleared);
  afterPause_ = false;
}

void Console::locate(int row, int column) {
  screen_.cursorRow = std::clamp(row, 1, Screen::kRows) - 1;
  screen_.cursorColumn = std::clamp(column, 1, Screen::kColumns) - 1;
  column_ = screen_.cursorColumn;
  forgetMessage();
  rowHasText_ = false;
  afterPause_ = false;
  terminal_.restarted(Terminal::Restart::WrittenOver);
}

void Console::forgetMessage() {
  messageStart_.reset();
  replyEnd_ = false;
}

Console::Place Console::placeOfCursor() const {
  return {screen_.cursorRow + scrolls_, std::min(screen_.cursorColumn, Screen::kColumns - 1)};
}

void Console::advanceRow() {
  if (screen_.cursorRow == Screen::kRows - 1) {
    if (cells_) screen_.scrollUp();
    ++scrolls_;
  } else {
    ++screen_.cursorRow;
  }
  screen_.cursorColumn = 0;
  column_ = 0;
  rowHasText_ = false;
}

void Console::noteText() {
  if (!messageStart_ || replyEnd_) messageStart_ = placeOfCursor();
  replyEnd_ = false;
  rowHasText_ = true;
}

void Console::emit(char32_t ch) {
  afterPause_ = false;
  if (screen_.cursorColumn >= Screen::kColumns) {
    advanceRow();
    terminal_.lineEnded();
  }
  if (ch != U' ') noteText();
  if (cells_) {
    Cell& cell = screen_.at(screen_.cursorRow, screen_.cursorColumn);
    cell.ch = ch;
    cell.color = color_;
  }
  ++screen_.cursorColumn;
  column_ = screen_.cursorColumn;
  terminal_.written(ch);
}

// Without cells, a run goes to the transcript whole, a row's part at a time.
void Console::emitAscii(std::string_view text) {
  if (cells_) {
    Output::emitAscii(text);
    return;
  }
  while (!text.empty()) {
    if (screen_.cursorColumn >= Screen::kColumns) {
      advanceRow();
      terminal_.lineEnded();
    }
    const std::string_view piece =
        text.substr(0, static_cast<std::size_t>(Screen::kColumns - screen_.cursorColumn));
    text.remove_prefix(piece.size());
    if (const std::size_t first = piece.find_first_not_of(' '); first != std::string_view::npos) {
      screen_.cursorColumn += static_cast<int>(first);
      noteText();
      screen_.cursorColumn -= static_cast<int>(first);
    }
    screen_.cursorColumn += static_cast<int>(piece.size());
    column_ = screen_.cursorColumn;
    terminal_.writtenText(piece);
  }
}

void Console::emitLineEnd() {
  afterPause_ = false;
  if (!rowHasText_ && !replyEnd_) messageStart_.reset();  // a blank line ends a message
  advanceRow();
  terminal_.lineEnded();
}

// The reply field shows only what is typed: a prompt written over an old
// page would otherwise stand before the old reply's characters.
void Console::clearToRowEnd() {
  if (!cells_) return;
  for (int column = screen_.cursorColumn; column < Screen::kColumns; ++column) {
    screen_.at(screen_.cursorRow, column) = Cell{};
  }
}

void Console::pause(int counts) {
  if (messageStart_) {
    const long row = messageStart_->row - scrolls_;
    // A message longer than the screen shows from its top row.
    screen_.focus =
        row >= 0 ? CellPlace{static_cast<int>(row), messageStart_->column} : CellPlace{};
  }
  // The focus is the pause's alone, however the pause ends.
  struct FocusEnd {
    Console& console;
    ~FocusEnd() {
      console.screen_.focus.reset();
      console.forgetMessage();
    }
  } focusEnd{*this};
  present();
  pause_.wait(counts);
  afterPause_ = true;
}

std::u32string Console::readLine() {
  std::u32string line;
  std::vector<Place> places;
  // Takes back the typed characters from `keep` on, from the screen too.
  const auto eraseFrom = [&](std::size_t keep) {
    while (line.size() > keep) {
      line.pop_back();
      const Place place = places.back();
      places.pop_back();
      const long row = place.row - scrolls_;
      if (row < 0) continue;  // scrolled off the top
      if (cells_) screen_.at(static_cast<int>(row), place.column) = Cell{};
      screen_.cursorRow = static_cast<int>(row);
      screen_.cursorColumn = place.column;
      column_ = place.column;
    }
  };
  for (;;) {
    present();
    const Key key = terminal_.readKey();
    switch (key.kind) {
      case Key::Kind::End: throw InputEnded{};
      case Key::Kind::Enter:
        // A pause right after the reply shows it: no message came yet.
        messageStart_ = placeOfCursor();
        replyEnd_ = true;
        emitLineEnd();
        return line;
      case Key::Kind::Erase:
        if (!line.empty()) eraseFrom(line.size() - 1);
        break;
      case Key::Kind::EraseWord: eraseFrom(lastWordStart(line)); break;
      case Key::Kind::EraseLine: eraseFrom(0); break;
      case Key::Kind::Character: {
        // Control characters other than the tab are not part of a reply.
        if (isControlChar(key.ch) && key.ch != U'\t') break;
        if (line.size() >= kMaxReply) {
          terminal_.beep();
          break;
        }
        line.push_back(key.ch);
        if (screen_.cursorColumn >= Screen::kColumns) {
          emitLineEnd();
          clearToRowEnd();  // a long reply goes on in a field of its own too
        }
        places.push_back(placeOfCursor());
        emit(key.ch == U'\t' ? U' ' : key.ch);
        break;
      }
    }
  }
}

std::vector<ReplyValue> Console::input(std::string_view prompt, QuestionMark mark,
                                       std::span<const Target> targets) {
  for (;;) {
    put(prompt);
    if (mark == QuestionMark::Shown) put("? ");
    clearToRowEnd();
    const std::string typed = utf8::encode(readLine());
    Reply reply = readReply(typed, targets);
    if (reply.status == Reply::Status::Accepted) return std::move(reply.values);
    if (reply.status == Reply::Status::Overflow) line("Overflow");
    line("?Redo from start");
  }
}

float Console::inputNumber(std::string_view prompt, QuestionMark mark) {
  static constexpr Target kNumber[] = {Target::Number};
  return input(prompt, mark, kNumber).front().number;
}

std::string Console::inputText(std::string_view prompt, QuestionMark mark) {
  static constexpr Target kText[] = {Target::Text};
  return std::move(input(prompt, mark, kText).front().text);
}

}  // namespace chargen
