// The plain line mode, for standard input or output that is not a
// terminal: the transcript as text lines without escape codes, replies read
// line by line, the end of input ending the program.
#pragma once

#include <cstdio>
#include <string>

#include "shell/terminal.h"

namespace chargen {

class LineTerminal : public Terminal {
 public:
  LineTerminal(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}

  void show(const Screen&) override { std::fflush(out_); }
  Key readKey() override;
  void beep() override {}

  void written(char32_t ch) override;
  void lineEnded() override;
  void cleared() override;

 private:
  std::FILE* in_;
  std::FILE* out_;
  std::u32string pending_;  // the rest of the reply line being handed out
  std::size_t next_ = 0;
  bool haveLine_ = false;
  bool midLine_ = false;
};

}  // namespace chargen
