#include "platform/terminal/line_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/encoded_text.h"
#include "console/line_editing.h"
#include "console/visible_char.h"
#include "platform/system/signals.h"
#include "platform/system/waits.h"
#include "platform/terminal/escape_sequences.h"

namespace chargen {

namespace {

// The line as the console's own editing keys would have left it: BS and
// DEL erase a character, ^W a word, ^U all before them, and the escape
// sequences of cursor and function keys are dropped (an Escape alone too:
// the console takes no control character).
std::u32string withEditingApplied(std::u32string_view typed) {
  std::u32string line;
  EscapeSequences sequences;
  for (char32_t ch : typed) {
    const std::optional<Key::Kind> editing = editingKeyOf(ch);
    if (!editing) {
      if (sequences.take(ch).text) line.push_back(ch);
      continue;
    }
    sequences.pause();
    switch (*editing) {
      case Key::Kind::EraseWord: line.erase(lastWordStart(line)); break;
      case Key::Kind::EraseLine: line.clear(); break;
      default:
        if (!line.empty()) line.pop_back();
        break;
    }
  }
  return line;
}

// The input terminal has hung up (rather than an end of input typed).
bool hungUp(int fd) {
  pollfd input{fd, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & POLLHUP) != 0;
}

}  // namespace

LineTerminal::LineTerminal(std::FILE* in, std::FILE* out, Redraws redraws, TextEncoding output)
    : in_(in),
      out_(out),
      output_(output),
      terminalEchoes_(isatty(fileno(in)) != 0),
      redraws_(redraws) {}

void LineTerminal::show(const Screen&) {
  echo_ = Echo::None;  // the console asks for the next key: the echo is done
  comparing_ = false;  // and a page drawn again is complete: what follows is new
  flushOutput();
}

LineTerminal::~LineTerminal() { writePending(); }

void LineTerminal::writePending() {
  if (outputLine_.empty()) return;
  std::fwrite(outputLine_.data(), 1, outputLine_.size(), out_);
  outputLine_.clear();
}

void LineTerminal::flushOutput() {
  if (!outputLine_.empty()) partWritten_ = true;
  writePending();
  errno = 0;
  if ((std::fflush(out_) != 0 || std::ferror(out_)) && outputFailure_ == 0) {
    outputFailure_ = errno != 0 ? errno : EIO;
  }
}

void LineTerminal::written(char32_t ch) {
  std::string shown;
  appendEncoded(shown, visibleChar(ch, output_), output_);
  passOn(shown);
}

// As written() for each character, the run at once.
void LineTerminal::writtenText(std::string_view ascii) {
  for (char c : ascii) {
    if (c < 0x20 || c == 0x7F) {  // a control character: its picture
      for (char each : ascii) written(static_cast<unsigned char>(each));
      return;
    }
  }
  passOn(ascii);
}

// Text as it is shown, in the output's set: kept as the row's for a page
// drawn again, and on its way out unless the terminal echoed it.
void LineTerminal::passOn(std::string_view shown) {
  forgetShownUnlessRedrawn();
  if (redraws_ == Redraws::ChangedLines) rowText_.append(shown);
  if (echo_ == Echo::UntilShown) return;
  outputLine_.append(shown);
  midLine_ = true;
}

void LineTerminal::lineEnded() {
  forgetShownUnlessRedrawn();
  const bool unchanged = endRow();
  if (echo_ == Echo::UntilShown) return;
  if (echo_ == Echo::OneLineEnd) {
    echo_ = Echo::None;
    midLine_ = false;
    return;
  }
  if (unchanged) {  // heard already, where it stands
    outputLine_.clear();
    midLine_ = false;
    return;
  }
  endPendingLine();
}

// Records the line as the screen now shows it; true when a page drawn
// again may leave it out: it stands so already, and none of it went out.
bool LineTerminal::endRow() {
  if (redraws_ == Redraws::Whole) return false;
  const bool unchanged =
      comparing_ && !partWritten_ && row_ < shownRows_.size() && shownRows_[row_] == rowText_;
  if (row_ >= shownRows_.size()) shownRows_.resize(row_ + 1);
  shownRows_[row_++] = std::move(rowText_);
  rowText_.clear();
  partWritten_ = false;
  return unchanged;
}

// A screen cleared of a timed message is followed by a new one after all.
void LineTerminal::forgetShownUnlessRedrawn() {
  if (!keptForRedraw_) return;
  keptForRedraw_ = false;
  shownRows_.clear();
}

void LineTerminal::restarted(Restart how) {
  if (!rowText_.empty()) endRow();
  if (midLine_) endPendingLine();
  midLine_ = false;
  partWritten_ = false;
  row_ = 0;
  comparing_ = how == Restart::WrittenOver && redraws_ == Redraws::ChangedLines;
  keptForRedraw_ = how == Restart::MessageCleared;
  if (how == Restart::Cleared) shownRows_.clear();
}

void LineTerminal::endPendingLine() {
  outputLine_.push_back('\n');
  writePending();
  midLine_ = false;
}

// The next byte of the input, EOF at its end or when a stop signal came.
// Where the input has a file descriptor, the read waits in the one wait of
// the program, which a signal ends even when it came just before the wait
// began: the bytes are read only once the descriptor is ready.
int LineTerminal::nextByte() {
  if (inNext_ < inBuffer_.size()) return static_cast<unsigned char>(inBuffer_[inNext_++]);
  // The end stays the end, as a stream's does: a terminal's Ctrl-D is not
  // read past.
  if (inputEnded_) return EOF;
  const int fd = fileno(in_);
  if (fd < 0) {  // a stream in memory, which never waits
    const int c = std::fgetc(in_);
    inputEnded_ = c == EOF;
    return c;
  }
  for (;;) {
    if (signals::stopRequested()) return EOF;
    const signals::WaitEnd woke = signals::waitForever(fd);
    if (woke == signals::WaitEnd::Signal) continue;  // the flags are looked at again
    char buffer[4096];
    ssize_t got = -1;
    if (woke != signals::WaitEnd::Failed) {
      got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    }
    // The end, or a wait that failed and would fail again at once: the
    // input is lost.
    if (got <= 0) {
      inputEnded_ = true;
      return EOF;
    }
    inBuffer_.assign(buffer, static_cast<std::size_t>(got));
    inNext_ = 1;
    return static_cast<unsigned char>(inBuffer_[0]);
  }
}

std::optional<std::string> LineTerminal::readLine() {
  std::string line;
  bool readAny = false;
  for (;;) {
    if (signals::stopRequested()) return std::nullopt;
    const int c = nextByte();
    if (c == EOF) {
      if (!readAny || signals::stopRequested()) return std::nullopt;
      return line;  // the last line had no line end
    }
    const bool skip = afterCarriageReturn_ && c == '\n';
    afterCarriageReturn_ = c == '\r';
    if (skip) continue;
    readAny = true;
    if (c == '\n' || c == '\r') return line;
    if (line.size() < kMaxLineBytes) line.push_back(static_cast<char>(c));
  }
}

Key LineTerminal::readKey() {
  if (!haveLine_) {
    flushOutput();
    // Nobody sees the questions any more: no answer is taken.
    if (outputFailure_ != 0) return Key{Key::Kind::End, 0};
    const std::optional<std::string> line = readLine();
    if (!line) {
      if (terminalEchoes_ && hungUp(fileno(in_))) signals::noteHangUp();
      return Key{Key::Kind::End, 0};
    }
    pending_ = withEditingApplied(decodedFrom(*line, output_));
    next_ = 0;
    haveLine_ = true;
  }
  if (next_ < pending_.size()) {
    if (terminalEchoes_) echo_ = Echo::UntilShown;
    return Key{Key::Kind::Character, pending_[next_++]};
  }
  haveLine_ = false;
  if (terminalEchoes_) echo_ = Echo::OneLineEnd;
  return Key{Key::Kind::Enter, 0};
}

}  // namespace chargen
