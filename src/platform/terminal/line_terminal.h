// The plain line mode, for standard input or output that is not a
// terminal: the transcript as text lines without escape codes, replies read
// line by line, the end of input ending the program. Read on a terminal, a
// page drawn again leaves out the lines it would repeat.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "console/encoded_text.h"
#include "console/terminal.h"

namespace chargen {

class LineTerminal : public Terminal {
 public:
  // Longest reply line kept, in bytes; the console takes far fewer
  // characters, so only the memory a runaway line could take is bounded.
  static constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;

  // Whether a page drawn again over the one shown (written over it, or
  // drawn anew after a timed message) writes every line, as a transcript
  // needs, or only the lines that differ from the same line of the screen
  // shown, and the line being asked on, as a reader needs.
  enum class Redraws { Whole, ChangedLines };

  // Where the input is a terminal, it has shown the typed reply itself,
  // so the transcript leaves the reply's echo out.
  // Lines are written, and typed replies read, in the `output` set.
  LineTerminal(std::FILE* in, std::FILE* out, Redraws redraws = Redraws::Whole,
               TextEncoding output = TextEncoding::utf8());
  // Writes out a line begun and not yet ended.
  ~LineTerminal() override;
  LineTerminal(const LineTerminal&) = delete;
  LineTerminal& operator=(const LineTerminal&) = delete;

  void show(const Screen&) override;
  // The characters of the next reply line, then Enter. A line ends at LF,
  // CR or CR LF; backspace (8) and delete (127) erase the character before
  // them, ^W the word and ^U everything, as a terminal's line editing would
  // have; the escape sequences of cursor and function keys are dropped. Kind::End at the end of
  // the input or when a stop signal came.
  Key readKey() override;
  void beep() override {}
  int outputFailure() const override { return outputFailure_; }

  bool drawsCells() const override { return false; }
  void written(char32_t ch) override;
  void writtenText(std::string_view ascii) override;
  void lineEnded() override;
  void restarted(Restart how) override;

 private:
  std::optional<std::string> readLine();
  int nextByte();
  void passOn(std::string_view shown);
  void endPendingLine();
  void forgetShownUnlessRedrawn();
  bool endRow();
  void writePending();
  void flushOutput();

  std::FILE* in_;
  std::FILE* out_;
  TextEncoding output_;
  std::string inBuffer_;  // what was read of the input and not yet taken
  std::size_t inNext_ = 0;
  bool inputEnded_ = false;
  // The line being written, handed to the stream whole: one call a line,
  // not one a character.
  std::string outputLine_;
  std::u32string pending_;  // the rest of the reply line being handed out
  std::size_t next_ = 0;
  bool haveLine_ = false;
  bool midLine_ = false;
  bool afterCarriageReturn_ = false;  // a LF right after CR ends no new line
  bool terminalEchoes_;
  int outputFailure_ = 0;
  // The screen's lines as shown, from its top (the typed replies in them),
  // for a page drawn again to compare with.
  Redraws redraws_;
  std::vector<std::string> shownRows_;
  std::size_t row_ = 0;         // the line being written
  std::string rowText_;         // what it holds so far
  bool comparing_ = false;      // a page drawn again: unchanged lines are left out
  bool keptForRedraw_ = false;  // cleared of a timed message: the page may come again
  bool partWritten_ = false;    // the line being written has partly gone out
  // What of the console's output is the echo of the key just read: all of
  // it until the next key is asked for (a character, wrapped or not), or
  // the one line end after Enter.
  enum class Echo { None, UntilShown, OneLineEnd };
  Echo echo_ = Echo::None;
};

}  // namespace chargen
