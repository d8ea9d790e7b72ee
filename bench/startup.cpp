// Start-up and drawing figures:
//  - the real program run on a pseudo-terminal from start to menu choice 6:
//    time to the first screen, CPU time, peak memory; beside it the bare
//    curses programs (minimal_curses, bare_ncurses) measured the same way,
//    as the floors;
//  - the bytes the terminal backend sends for a full drawing of the menu and
//    for redraws after small changes;
//  - the CPU time a pause of 1000 counts takes (it must sleep), and the CPU
//    time of the real program through a scripted session with 8 s of
//    pauses on a pseudo-terminal.
// Usage: startup [runs [program...]]   (build/bench/startup; the program is
// build/chargen unless given; several are run in turn, the last is drawn)
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "measure.h"
#include "platform/system/sleeping_pause.h"
#include "platform/terminal/full_screen_terminal.h"
#include "support/harness.h"

namespace {

using namespace chargen;
using namespace chargen::bench;
using Clock = std::chrono::steady_clock;

// ---- The program as a process on a pseudo-terminal ----

struct RunFigures {
  double firstScreenMs = -1;  // from fork to the first screen's text arriving
  double cpuMs = 0;           // user + system of the whole run
  long peakKiB = 0;           // VmHWM at the exit: the peak resident set
  long promptKiB = 0;         // VmHWM when the prompt had come
  bool ok = false;
};

// Runs `path` on a fresh 80x25 pseudo-terminal; the first screen has come
// when `firstScreen` has arrived; when `prompt` arrives, `reply` is typed.
// The peak memory is read at the program's exit (it is traced for just
// that), since the kernel's ru_maxrss would also count the forked copy of
// this bench before the exec.
RunFigures runOnTerminal(const std::string& path, const std::string& directory,
                         const char* firstScreen, const char* prompt, const char* reply) {
  const TerminalChild started = startOnTerminal({path}, directory, true);
  if (started.pid < 0) return {};
  const pid_t child = started.pid;
  const int master = started.master;
  const bool traced = started.traced;
  const Clock::time_point start = started.released;

  RunFigures figures;
  std::string seen;
  bool replied = prompt == nullptr;
  const Clock::time_point giveUp = start + std::chrono::seconds(20);
  int status = 0;
  rusage usage{};
  bool ended = false;
  bool closed = false;
  while (!ended) {
    pollfd output{master, POLLIN, 0};
    if (!closed && poll(&output, 1, 20) > 0) {
      char buffer[8192];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) {
        closed = true;  // the program has ended and closed the terminal
      } else {
        seen.append(buffer, static_cast<std::size_t>(n));
      }
      if (figures.firstScreenMs < 0 && seen.find(firstScreen) != std::string::npos) {
        figures.firstScreenMs =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      }
      if (!replied && seen.find(prompt) != std::string::npos) {
        replied = true;
        figures.promptKiB = peakKiBOf(child);
        if (write(master, reply, std::strlen(reply)) < 0) closed = true;
      }
    }
    if (waitTraced(child, closed || !traced, status, usage, figures.peakKiB)) ended = true;
    if (!ended && Clock::now() > giveUp) kill(child, SIGKILL);
  }
  figures.cpuMs = cpuMsOf(usage);
  if (!traced) figures.peakKiB = usage.ru_maxrss;  // an upper bound
  figures.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && figures.firstScreenMs >= 0;
  close(master);
  return figures;
}

struct Series {
  std::vector<double> firstScreen, cpu, peak, prompt;
  int failures = 0;
  void add(const RunFigures& f) {
    if (!f.ok) {
      ++failures;
      return;
    }
    firstScreen.push_back(f.firstScreenMs);
    cpu.push_back(f.cpuMs);
    peak.push_back(static_cast<double>(f.peakKiB));
    prompt.push_back(static_cast<double>(f.promptKiB));
  }
};

void printSeries(const char* name, const Series& s) {
  std::printf(
      "  %-14s first screen %6.2f ms (best %6.2f)   CPU %6.2f ms   peak memory %5.0f KiB", name,
      median(s.firstScreen),
      s.firstScreen.empty() ? 0 : *std::min_element(s.firstScreen.begin(), s.firstScreen.end()),
      median(s.cpu), median(s.peak));
  if (median(s.prompt) > 0) std::printf(" (%4.0f KiB at the menu)", median(s.prompt));
  std::printf("%s\n", s.failures ? "   (some runs failed)" : "");
}

// ---- Bytes sent by the terminal backend ----

// The screens of the real program at its first prompts: the menu, the menu
// with "x" typed, the refusal of "x".
std::vector<Screen> menuScreens() {
  testing::Harness h;
  h.replies({"x", "6"});
  h.run();
  const std::vector<Screen>& prompts = h.terminal.prompts;
  if (prompts.size() < 2) return {};
  return {prompts[0], testing::withReplyTyped(prompts[0], "x"), prompts[1]};
}

void printDrawingBytes() {
  const std::vector<Screen> screens = menuScreens();
  if (screens.size() < 3) {
    std::printf("  (the menu did not come up)\n");
    return;
  }
  const Screen& menu = screens[0];
  const Screen& typed = screens[1];
  const Screen& refused = screens[2];
  Screen oneLine = menu;  // one whole row rewritten with other text
  const std::u32string row =
      U"A REPLACED LINE OF EIGHTY CHARACTERS, ALL OF THEM DIFFERENT FROM THE ONES BEFORE";
  for (int column = 0; column < Screen::kColumns; ++column) oneLine.at(3, column).ch = row[column];

  const PseudoTerminal pty;
  if (!pty.ok()) return;
  {
    auto terminal = FullScreenTerminal::open(pty.in, pty.out, kTerminalType);
    if (!terminal) return;
    const std::size_t takeOver = pty.drain().size();
    terminal->show(menu);
    const std::size_t full = pty.drain().size();
    terminal->show(menu);
    const std::size_t same = pty.drain().size();
    terminal->show(typed);
    const std::size_t key = pty.drain().size();
    terminal->show(refused);
    const std::size_t redo = pty.drain().size();
    terminal->show(menu);
    pty.drain();
    terminal->show(oneLine);
    const std::size_t line = pty.drain().size();
    terminal.reset();
    const std::size_t end = pty.drain().size();
    // The take-over's bytes go out with the first drawing, in its write.
    std::printf("  taking over the terminal   %5zu bytes%s\n", takeOver,
                takeOver == 0 ? " (sent with the first drawing)" : "");
    std::printf("  full drawing of the menu   %5zu bytes\n", full);
    std::printf("  the same screen again      %5zu bytes\n", same);
    std::printf("  one typed key echoed       %5zu bytes\n", key);
    std::printf("  one changed line (80 cols) %5zu bytes\n", line);
    std::printf("  a refused reply (2 lines)  %5zu bytes\n", redo);
    std::printf("  restoring the terminal     %5zu bytes\n", end);
  }
}

// ---- A pause sleeps ----

double pauseCpuMs(int counts) {
  rusage before{};
  rusage after{};
  getrusage(RUSAGE_SELF, &before);
  SleepingPause pause;
  pause.wait(counts);
  getrusage(RUSAGE_SELF, &after);
  return cpuMsOf(after) - cpuMsOf(before);
}

// A session on the real program with its replies typed ahead once the
// title shows: a character created, the trading post (three purchases,
// three items asked for in the wrong booth, two sold back, one refusal),
// a save and menu choice 6. Its pauses add up to 8 s (the title 1 s, the
// booths 3 x 1 s, "DONE!" 2 x 1 s, the refusal 2 s), so nearly all of the
// run is spent waiting.
const char* const kPausedSessionReplies =
    "1\rT\r17\r0\r12\r13\r14\r15\r16\r\r\r7\r3\r1\rBENCH\r\r\r"
    "3\r6\rM\r29\r29\r29\r999\r999\r999\rR\r29\rY\rR\r29\rY\rR\r1\r"
    "M\rM\rN\r12\r4\rBENCH\r6\r";

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
  std::vector<std::string> programs(argv + std::min(argc, 2), argv + argc);
  if (programs.empty()) programs.push_back((here.parent_path() / "chargen").string());
  for (std::string& program : programs) program = std::filesystem::absolute(program).string();
  const std::string chargen = programs.back();
  const std::string bare = (here / "bare_ncurses").string();
  const std::string minimal = (here / "minimal_curses").string();
  char pattern[] = "/tmp/chargen-bench-XXXXXX";
  const char* directory = mkdtemp(pattern);
  if (directory == nullptr) return 1;

  std::printf("Start-up on an 80x25 pseudo-terminal, TERM=%s, median of %d runs each\n",
              kTerminalType, runs);
  std::printf("(peak memory: VmHWM when the program ends)\n");
  std::printf(
      "(chargen: start to menu choice 6, its 1 s title pause included; bare: one screen;\n"
      " minimal: initscr, getch, endwin, its first screen the clearing getch sends)\n");
  Series least;
  Series floor;
  std::vector<Series> builds(programs.size());
  for (int i = 0; i < runs; ++i) {  // interleaved, so that all see the same machine
    least.add(runOnTerminal(minimal, directory, "\x1b[2J", "\x1b[2J", "x"));
    floor.add(runOnTerminal(bare, directory, "END OF SCREEN", nullptr, nullptr));
    for (std::size_t p = 0; p < programs.size(); ++p) {
      builds[p].add(runOnTerminal(programs[p], directory, "VERSION", "ENTER 1-6?", "6\r"));
    }
  }
  printSeries("minimal_curses", least);
  printSeries("bare_ncurses", floor);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("%s\n", programs[p].c_str());
    printSeries("chargen", builds[p]);
    if (!least.firstScreen.empty() && !builds[p].firstScreen.empty()) {
      std::printf("  first screen, chargen / minimal: %.2fx, chargen / bare: %.2fx\n",
                  median(builds[p].firstScreen) / median(least.firstScreen),
                  median(builds[p].firstScreen) / median(floor.firstScreen));
    }
  }

  std::printf("\nBytes the terminal backend sends (TERM=%s)\n", kTerminalType);
  printDrawingBytes();

  std::printf("\nA pause of 1000 counts: %.2f ms of CPU\n", pauseCpuMs(1000));

  const int sessions = std::max(1, runs / 5);
  Series session;
  for (int i = 0; i < sessions; ++i) {
    session.add(runOnTerminal(chargen, directory, "VERSION", "VERSION", kPausedSessionReplies));
  }
  std::printf("A scripted session with 8 s of pauses: %.2f ms of CPU (median of %d%s)\n",
              median(session.cpu), sessions, session.failures ? ", some runs failed" : "");
  std::filesystem::remove_all(directory);
  return 0;
}
