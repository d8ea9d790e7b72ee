// The plain line mode over in-memory files and pipes.
#include "platform/terminal/line_terminal.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <pty.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "app/version.h"
#include "console/utf8.h"
#include "platform/system/signals.h"
#include "support/harness.h"
#include "support/thread_in_call.h"

namespace chargen {
namespace {

// The reply lines a line terminal hands out, read to the end of input.
std::vector<std::u32string> replyLines(std::string_view input) {
  std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  if (input.empty()) in = std::fopen("/dev/null", "r");
  LineTerminal terminal(in, stdout);
  std::vector<std::u32string> lines;
  std::u32string line;
  for (int keys = 0; keys < 100000; ++keys) {
    const Key key = terminal.readKey();
    if (key.kind == Key::Kind::End) break;
    if (key.kind == Key::Kind::Enter) {
      lines.push_back(line);
      line.clear();
    } else {
      EXPECT_EQ(key.kind, Key::Kind::Character);
      line.push_back(key.ch);
    }
  }
  std::fclose(in);
  return lines;
}

TEST(LineTerminal, ReplyLines) {
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::u32string> lines;
  };
  // clang-format off
  const Case cases[] = {
      {"one line", "6\n", {U"6"}},
      {"CR LF line ends", "6\r\n1\r\n", {U"6", U"1"}},
      {"a lone CR ends a line", "6\r1\n", {U"6", U"1"}},
      {"empty lines", "\n\r\n\n", {U"", U"", U""}},
      {"the last line without a line end", "1\nabc", {U"1", U"abc"}},
      {"UTF-8 letters", "Bj\xc3\xb6rn\n", {U"Bj\u00f6rn"}},
      {"invalid UTF-8", "a\xff" "b\xc3\n", {U"a\uFFFDb\uFFFD"}},
      {"a NUL byte is handed on", std::string("a\0b\n", 4), {std::u32string(U"a\0b", 3)}},
      {"backspace and delete erase", "ab\bc\x7f" "d\n", {U"ad"}},
      {"erasing an empty line", "\b\x7fx\n", {U"x"}},
      {"nothing at all", "", {}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(replyLines(c.input), c.lines) << c.what;
}

TEST(LineTerminal, TheConsolesEditingKeysAndNoEscapeSequences) {
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::u32string> lines;
  };
  // clang-format off
  const Case cases[] = {
      {"^W erases a word", "SIR ROBIN\x17LANCELOT\n", {U"SIR LANCELOT"}},
      {"^U erases the line so far", "12\x15" "34\n", {U"34"}},
      {"arrow and function keys leave nothing", "a\x1b[A\x1bOP\x1b[1;5Db\x1b[3~\n", {U"ab"}},
      {"an Escape alone is dropped", "\x1b\n\x1b\x7f" "c\n", {U"", U"c"}},
      {"a sequence at the end of a line ends with it", "\x1b[1\nx\n", {U"", U"x"}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(replyLines(c.input), c.lines) << c.what;
}

TEST(LineTerminal, ARunawayLineIsCut) {
  const std::string input(LineTerminal::kMaxLineBytes + 5000, 'x');
  const auto lines = replyLines(input + "\n6\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), LineTerminal::kMaxLineBytes);
  EXPECT_EQ(lines[1], U"6");
}

TEST(LineTerminal, AStaleInterruptionIsNotTakenForASignal) {
  // An EINTR left in errno by something earlier: the end of input must
  // still end the input, not be retried for ever.
  std::FILE* in = std::fopen("/dev/null", "r");
  LineTerminal terminal(in, stdout);
  errno = EINTR;
  EXPECT_EQ(terminal.readKey().kind, Key::Kind::End);
  std::fclose(in);
}

// The line mode sleeps in the program's one wait before it reads, so that
// a signal ends the wait however close to its start it comes.
TEST(LineTerminal, AStopSignalEndsAWaitOnAPipe) {
  signals::installStopHandlers();
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::FILE* in = fdopen(pipeEnds[0], "r");
  LineTerminal terminal(in, stdout);
  const pthread_t reader = pthread_self();
  const pid_t readerTid = gettid();
  std::promise<void> answered;
  std::atomic<bool> rescued{false};
  std::thread sender([&, done = answered.get_future()] {
    // The signal comes while the reader sleeps in the wait, not before it.
    if (testing::waitUntilInSystemCall(readerTid, {SYS_ppoll})) pthread_kill(reader, SIGINT);
    // Should the reader sleep on after the signal, or never come to the
    // wait, a line arrives after all, so that the test fails instead of
    // hanging.
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      rescued = true;
      (void)!::write(pipeEnds[1], "x\n", 2);
    }
  });
  const Key key = terminal.readKey();
  answered.set_value();
  sender.join();
  EXPECT_FALSE(rescued) << "the read did not end when the signal came";
  EXPECT_EQ(key.kind, Key::Kind::End);
  EXPECT_EQ(signals::stopSignal(), SIGINT);
  signals::clearStop();
  std::fclose(in);
  ::close(pipeEnds[1]);
}

TEST(LineTerminal, ControlCharactersInTheTextShowAsPictures) {
  // A name read from a file that would retitle and recolour a terminal,
  // with a tab and a line feed inside: one visible character each, and the
  // only line end the transcript's own.
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  {
    std::FILE* in = std::fopen("/dev/null", "r");
    LineTerminal terminal(in, out);
    static constexpr char32_t kName[] = U"\x1b]2;TITLE\a\x1b[41mEVIL\t\n\x7f\x9b\0!";
    for (char32_t ch : std::u32string_view(kName, std::size(kName) - 1)) terminal.written(ch);
    terminal.lineEnded();
    std::fclose(in);
  }
  std::fclose(out);
  const std::string transcript(text, size);
  std::free(text);
  EXPECT_EQ(transcript,
            utf8::encode(U"\u241B]2;TITLE\u2407\u241B[41mEVIL\u2409\u240A\u2421\uFFFD\u2400!\n"));
}

// The line is handed to the stream whole, but what stands before a wait
// (a message that keeps the cursor on its line during a pause) and what is
// left at the end reach it too.
TEST(LineTerminal, AnUnendedLineGoesOutBeforeEveryWaitAndAtTheEnd) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  std::FILE* in = std::fopen("/dev/null", "r");
  const auto write = [](LineTerminal& terminal, std::u32string_view characters) {
    for (char32_t ch : characters) terminal.written(ch);
  };
  {
    LineTerminal terminal(in, out);
    write(terminal, U"YOU CAN'T AFFORD THAT");
    terminal.show(Screen{});
    EXPECT_EQ(std::string(text, size), "YOU CAN'T AFFORD THAT");
    terminal.restarted(Terminal::Restart::Cleared);
    write(terminal, U"ITEM#? ");
    EXPECT_EQ(terminal.readKey().kind, Key::Kind::End);
    EXPECT_EQ(std::string(text, size), "YOU CAN'T AFFORD THAT\nITEM#? ");
    write(terminal, U"GONE");
  }
  std::fclose(in);
  std::fclose(out);
  EXPECT_EQ(std::string(text, size), "YOU CAN'T AFFORD THAT\nITEM#? GONE");
  std::free(text);
}

// The whole program in line mode: the transcript of `printf '6\n' | chargen`.
std::string transcriptOf(std::string_view input, testing::RecordingPause& pause) {
  std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  {
    LineTerminal terminal(in, out);
    Console console(terminal, pause);
    testing::RecordingPrinterPort port;
    PrinterChannel printer(port);
    testing::ScriptedRandom random;
    testing::MemoryDisk disk;
    Program program(console, printer, random, disk);
    runChargen(program);
  }
  std::fclose(out);
  std::fclose(in);
  std::string transcript(text, size);
  std::free(text);
  return transcript;
}

TEST(LineTerminal, TheProgramAsPlainText) {
  testing::RecordingPause pause;
  const std::string menu =
      "               MAIN MENU\n\n\n"
      "1     CREATE CHARACTER\n"
      "2     READ CHARACTER FROM DISK\n"
      "3     VISIT THE TRADING POST\n"
      "4     SAVE CHARACTER TO DISK\n"
      "5     SAVE CHARACTER TO PRINTER\n"
      "6     EXIT TO SYSTEM\n\n\n";
  const std::string transcript = transcriptOf("x\r\n6\r\n", pause);
  EXPECT_EQ(transcript.find('\x1b'), std::string::npos) << "no escape codes";
  const std::size_t at = transcript.find(std::string("VERSION ") + kVersion + "\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(transcript.substr(transcript.find("               MAIN MENU")),
            menu + "ENTER 1-6? x\n?Redo from start\nENTER 1-6? 6\n");
}

// A page drawn again over the one shown: after a purchase (written over),
// after a timed message (cleared right after its pause), after a declined
// offer (cleared: a new screen). Read on a terminal, the page drawn again
// leaves out its lines that stand so already, up to its question; what
// follows the question is new, even where the screen shown has the same
// line there. A transcript keeps every page whole.
TEST(LineTerminal, APageDrawnAgainWritesOnlyWhatChanged) {
  const std::string input = "1\nR\nY\nR\nN\nN\n";
  const std::string page = "       ARMOR\n\n 1 BANDED\n";
  const struct {
    LineTerminal::Redraws redraws;
    std::string transcript;
  } cases[] = {
      {LineTerminal::Redraws::Whole,
       page + "YOU HAVE  90 \nITEM#? 1\n" + page + "YOU HAVE  0 \nITEM#? R\n" +
           "YES\nDO YOU ACCEPT? Y\nDONE!\n" + page + "YOU HAVE  80 \nITEM#? R\n" +
           "YES\nDO YOU ACCEPT? N\n" + page + "YOU HAVE  80 \nITEM#? N\n"},
      {LineTerminal::Redraws::ChangedLines,
       page + "YOU HAVE  90 \nITEM#? 1\n" + "YOU HAVE  0 \nITEM#? R\n" +
           "YES\nDO YOU ACCEPT? Y\nDONE!\n" + "YOU HAVE  80 \nITEM#? R\n" +
           "YES\nDO YOU ACCEPT? N\n" + page + "YOU HAVE  80 \nITEM#? N\n"},
  };
  for (const auto& c : cases) {
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    {
      LineTerminal terminal(in, out, c.redraws);
      testing::RecordingPause pause;
      Console console(terminal, pause);
      float gold = 90;
      const auto drawPage = [&] {
        console.locate(1, 1);
        console.line("       ARMOR");
        console.line();
        console.line(" 1 BANDED");
        console.line("YOU HAVE ", gold);
        return console.inputText("ITEM#");
      };
      console.clearScreen();
      drawPage();
      gold = 0;  // bought
      drawPage();
      console.line("YES");
      console.inputText("DO YOU ACCEPT");
      console.line("DONE!");
      console.pause(1000);
      console.clearScreen();
      gold = 80;
      drawPage();
      console.line("YES");
      console.inputText("DO YOU ACCEPT");
      console.clearScreen();
      drawPage();
    }
    std::fclose(out);
    std::fclose(in);
    EXPECT_EQ(std::string(text, size), c.transcript);
    std::free(text);
  }
}

TEST(LineTerminal, ATerminalShowsTheReplyOnlyOnce) {
  // Input from a terminal, output to a log: the terminal echoes what is
  // typed itself, so the transcript leaves the reply out.
  int master = -1;
  int slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(::write(master, "x\n6\n", 4), 4);
  std::FILE* in = fdopen(slave, "r");
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  {
    LineTerminal terminal(in, out);
    testing::RecordingPause pause;
    Console console(terminal, pause);
    EXPECT_EQ(console.inputNumber("ENTER 1-6"), 6.0f);
    console.line("DONE");
  }
  std::fclose(out);
  EXPECT_EQ(std::string(text, size), "ENTER 1-6? ?Redo from start\nENTER 1-6? DONE\n");
  std::free(text);
  std::fclose(in);
  ::close(master);
}

TEST(LineTerminal, OnlyTheFirst255CharactersOfAReplyAreTaken) {
  class CountingBeeps : public LineTerminal {
   public:
    using LineTerminal::LineTerminal;
    void beep() override { ++beeps; }
    int beeps = 0;
  };
  const std::string input = std::string(300, 'A') + "\n";
  std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  std::FILE* out = std::fopen("/dev/null", "w");
  CountingBeeps terminal(in, out);
  testing::RecordingPause pause;
  Console console(terminal, pause);
  EXPECT_EQ(console.inputText("NAME"), std::string(255, 'A'));
  EXPECT_EQ(terminal.beeps, 45);
  std::fclose(out);
  std::fclose(in);
}

}  // namespace
}  // namespace chargen
