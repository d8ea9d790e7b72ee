/*
 * Writes the transcript to one C stream as UTF-8 and turns lines from another into keys: readKey
 * buffers a whole line, hands out one character per call, then Enter.
 */
#include "shell/line_terminal.h"

#include <cerrno>

#include "shell/signals.h"
#include "shell/utf8.h"

namespace chargen {

void LineTerminal::written(char32_t ch) {
  std::string bytes;
  utf8::append(bytes, ch);
  std::fputs(bytes.c_str(), out_);
  midLine_ = true;
}

void LineTerminal::lineEnded() {
  std::fputc('\n', out_);
  midLine_ = false;
}

void LineTerminal::cleared() {
  // Only an open line is ended, so clearing twice adds no blank line.
  if (midLine_) std::fputc('\n', out_);
  midLine_ = false;
}

Key LineTerminal::readKey() {
  if (!haveLine_) {
    std::fflush(out_);
    std::string line;
    for (;;) {
      const int c = std::fgetc(in_);
      if (c == EOF) {
        if (errno == EINTR && !signals::stopRequested()) {
          clearerr(in_);
          continue;
        }
        // Text cut off by the end of input, without a newline, still counts as a reply.
        if (line.empty()) return Key{Key::Kind::End, 0};
        break;
      }
      if (c == '\n') break;
      if (c != '\r') line.push_back(static_cast<char>(c));
    }
    if (signals::stopRequested()) return Key{Key::Kind::End, 0};
    pending_ = utf8::decode(line);
    next_ = 0;
    haveLine_ = true;
  }
  if (next_ < pending_.size()) return Key{Key::Kind::Character, pending_[next_++]};
  haveLine_ = false;
  return Key{Key::Kind::Enter, 0};
}

}  // namespace chargen
