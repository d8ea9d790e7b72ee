// The memory of the real game over a long trading-post visit on a
// terminal: each program named runs on a fresh 80x25 pseudo-terminal,
// reads a character file (menu choice 2), visits the trading post (menu
// choice 3) and is typed 100,000 replies there, typed ahead through the
// terminal's flow control while its output is drained. After 1,000
// replies and after all of them, once the program has read every byte
// typed and sleeps waiting for more, its peak (VmHWM) and resident set
// (VmRSS) are read; then it leaves the post and ends by menu choice 6, and
// wait4's ru_maxrss is taken beside VmHWM at its traced exit. The replies
// are loops, so the peak should not grow between the two marks.
// Usage: terminal_trips [rounds [program...]]   (build/bench/terminal_trips;
// the program is build/chargen unless given; several are run in turn,
// round by round, and compared with the first)
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure.h"
#include "support/golden_characters.h"

namespace {

using namespace chargen::bench;
using Clock = std::chrono::steady_clock;

constexpr long kFirstMark = 1000;
constexpr long kReplies = 100000;

// Menu choice 2 reads TRADER.HRO (its sheet's two pages passed with
// Enter), menu choice 3 opens the trading post.
const char* const kCharacter = "TRADER";
const std::string kToTradingPost = std::string("2\r") + kCharacter + "\r\r\r3\r";
// Out of the trading post and out of the program.
const char* const kWayOut = "12\r6\r";

// Reply number `n` of the visit: each department in turn, two pages on
// ("M") and back to the department menu ("N"), 40 replies a round. No
// reply buys, refuses or pauses, and every 40th leaves the program at the
// department menu, as both marks do.
std::string tradingReplies(long from, long count) {
  std::string replies;
  for (long n = from; n < from + count; ++n) {
    switch (n % 4) {
      case 0: replies += std::to_string(n / 4 % 10 + 1); break;
      case 3: replies += 'N'; break;
      default: replies += 'M'; break;
    }
    replies += '\r';
  }
  return replies;
}

// What is read of the program at a mark.
struct Mark {
  long peakKiB = 0;
  long residentKiB = 0;
  double cpuMs = 0;
  std::size_t bytesSent = 0;
  Clock::time_point when;
};

// The program on its terminal: what is typed goes in as the terminal takes
// it, and all it sends is read and counted, the last few bytes kept.
class Visit {
 public:
  explicit Visit(const TerminalChild& child) : child_(child) {
    fcntl(child_.master, F_SETFL, fcntl(child_.master, F_GETFL) | O_NONBLOCK);
  }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  ~Visit() {
    if (!ended_) {
      kill(child_.pid, SIGKILL);
      rusage ignored{};
      while (!waitTraced(child_.pid, true, status_, ignored, exitPeakKiB_)) {
      }
    }
    close(child_.master);
  }

  pid_t pid() const { return child_.pid; }
  long exitPeakKiB() const { return exitPeakKiB_; }
  const rusage& usage() const { return usage_; }
  bool endedWell() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

  void type(const std::string& bytes) {
    typing_.append(bytes);
    typed_ += static_cast<long>(bytes.size());
  }

  // Until `text` has come among the bytes sent.
  bool waitFor(const std::string& text) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (tail_.find(text) == std::string::npos) {
      if (closed_ || Clock::now() > giveUp) return false;
      pump(20);
    }
    return true;
  }

  // Until all that was typed is in, the program has read it (its read
  // calls have returned `readFrom` plus every byte typed since, or more
  // with `exact` false), it sleeps and nothing more comes, twice over a
  // moment: then it waits for the next reply, its output all here.
  bool settle(long readFrom, bool exact) {
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(120);
    const long wanted = readFrom + typed_;
    long seen = -2;
    while (!closed_ && Clock::now() < giveUp) {
      if (pump(typing_.empty() ? 2 : 20) || !typing_.empty()) {
        seen = -2;
        continue;
      }
      const long read = bytesReadBy(child_.pid);
      if (read < wanted || processState(child_.pid) != 'S') {
        seen = -2;
        continue;
      }
      if (read == seen) return !exact || read == wanted;
      seen = read;
    }
    return false;
  }

  // The typed bytes count from here on.
  void restartCount() { typed_ = 0; }

  Mark mark() const {
    return {peakKiBOf(child_.pid), residentKiBOf(child_.pid), cpuMsSoFar(child_.pid), sent_,
            Clock::now()};
  }

  // Until the program has ended, its output drained.
  bool finish() {
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
    while (!ended_) {
      if (!closed_) pump(20);
      ended_ = waitTraced(child_.pid, closed_ || !child_.traced, status_, usage_, exitPeakKiB_);
      if (!ended_ && Clock::now() > giveUp) kill(child_.pid, SIGKILL);
    }
    if (!child_.traced) exitPeakKiB_ = 0;
    return endedWell();
  }

 private:
  // One wait of at most `ms` for the terminal; what it sent is read and
  // what it takes of the typing is written. True when output came.
  bool pump(int ms) {
    pollfd terminal{child_.master, static_cast<short>(POLLIN | (typing_.empty() ? 0 : POLLOUT)), 0};
    if (poll(&terminal, 1, ms) <= 0) return false;
    bool came = false;
    if ((terminal.revents & POLLOUT) != 0) {
      const ssize_t n = write(child_.master, typing_.data(), typing_.size());
      if (n > 0) typing_.erase(0, static_cast<std::size_t>(n));
    }
    if ((terminal.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      char buffer[65536];
      ssize_t n;
      while ((n = read(child_.master, buffer, sizeof buffer)) > 0) {
        came = true;
        sent_ += static_cast<std::size_t>(n);
        tail_.append(buffer, static_cast<std::size_t>(n));
        if (tail_.size() > kTail) tail_.erase(0, tail_.size() - kTail);
      }
      if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) closed_ = true;
    }
    return came;
  }

  static constexpr std::size_t kTail = 4096;
  TerminalChild child_;
  std::string typing_;  // typed, not yet taken by the terminal
  long typed_ = 0;      // since the last restartCount
  std::string tail_;
  std::size_t sent_ = 0;
  bool closed_ = false;
  bool ended_ = false;
  int status_ = 0;
  rusage usage_{};
  long exitPeakKiB_ = 0;
};

// The figures of a run, in the order they are printed.
enum Figure {
  kPeakFirst,
  kPeakLast,
  kGrowth,
  kResidentFirst,
  kResidentLast,
  kPeakAtExit,
  kMaxRss,
  kForkedCopy,
  kCpuPerReply,
  kCpuWhole,
  kBytesPerReply,
  kRepliesWall,
  kFigureCount
};
using Figures = std::array<double, kFigureCount>;

struct Row {
  const char* label;
  const char* unit;
  const char* format;
};
const std::array<Row, kFigureCount> kRows = {{
    {"peak (VmHWM) after 1,000 replies", "KiB", "%9.0f"},
    {"peak (VmHWM) after 100,000", "KiB", "%9.0f"},
    {"growth", "KiB", "%9.0f"},
    {"resident (VmRSS) after 1,000", "KiB", "%9.0f"},
    {"resident (VmRSS) after 100,000", "KiB", "%9.0f"},
    {"peak (VmHWM) at the exit", "KiB", "%9.0f"},
    {"ru_maxrss (wait4)", "KiB", "%9.0f"},
    {"  its floor: the bench's forked copy", "KiB", "%9.0f"},
    {"CPU a reply (between the marks)", "us", "%9.2f"},
    {"CPU of the whole run", "ms", "%9.1f"},
    {"bytes sent a reply", "B", "%9.1f"},
    {"wall time of the 99,000 replies", "ms", "%9.0f"},
}};

// One run of `program`; empty when it went wrong (what went wrong is
// said on stderr).
std::vector<double> visit(const std::string& program, const std::string& directory) {
  const auto failed = [&](const char* what) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), what);
    return std::vector<double>{};
  };
  const TerminalChild child =
      startOnTerminal({program, "--no-recovery", "-d", directory}, directory, true);
  if (child.pid < 0) return failed("could not be started on a pseudo-terminal");
  Visit v(child);
  if (!v.waitFor("ENTER 1-6?")) return failed("its menu did not come");
  if (!v.settle(0, false)) return failed("it did not come to rest at its menu");

  // The character file's bytes are read too: at least what is typed.
  v.type(kToTradingPost);
  if (!v.settle(bytesReadBy(v.pid()), false)) return failed("it did not reach the trading post");
  const long atPost = bytesReadBy(v.pid());
  v.restartCount();

  v.type(tradingReplies(0, kFirstMark));
  if (!v.settle(atPost, true)) return failed("it did not take the first 1,000 replies");
  const Mark first = v.mark();
  v.type(tradingReplies(kFirstMark, kReplies - kFirstMark));
  if (!v.settle(atPost, true)) return failed("it did not take all the replies");
  const Mark last = v.mark();

  v.type(kWayOut);
  if (!v.finish()) return failed("it did not end with status 0 after leaving the post");

  const double between = static_cast<double>(kReplies - kFirstMark);
  Figures f{};
  f[kPeakFirst] = static_cast<double>(first.peakKiB);
  f[kPeakLast] = static_cast<double>(last.peakKiB);
  f[kGrowth] = static_cast<double>(last.peakKiB - first.peakKiB);
  f[kResidentFirst] = static_cast<double>(first.residentKiB);
  f[kResidentLast] = static_cast<double>(last.residentKiB);
  f[kPeakAtExit] = static_cast<double>(v.exitPeakKiB());
  f[kMaxRss] = static_cast<double>(v.usage().ru_maxrss);
  f[kForkedCopy] = static_cast<double>(child.forkedPeakKiB);
  f[kCpuPerReply] = (last.cpuMs - first.cpuMs) * 1e3 / between;
  f[kCpuWhole] = cpuMsOf(v.usage());
  f[kBytesPerReply] = static_cast<double>(last.bytesSent - first.bytesSent) / between;
  f[kRepliesWall] = std::chrono::duration<double, std::milli>(last.when - first.when).count();
  return {f.begin(), f.end()};
}

struct Series {
  std::array<std::vector<double>, kFigureCount> runs;
  int failures = 0;
  double median(int figure) const { return chargen::bench::median(runs[figure]); }
};

void printSideBySide(const std::vector<std::string>& programs, const std::vector<Series>& series) {
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("[%zu] %s", p + 1, programs[p].c_str());
    if (series[p].failures != 0) std::printf("   (%d runs failed)", series[p].failures);
    std::printf("\n");
  }
  std::printf("%-36s", "");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const std::string label = "[" + std::to_string(p + 1) + "]";
    std::printf(" %9s    %s", label.c_str(), p == 0 ? "" : "         ");
  }
  std::printf("\n");
  for (int figure = 0; figure < kFigureCount; ++figure) {
    const Row& row = kRows[figure];
    std::printf("%-36s", row.label);
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const double value = series[p].median(figure);
      std::printf(" ");
      std::printf(row.format, value);
      std::printf(" %-3s", row.unit);
      const double first = series[0].median(figure);
      if (p > 0 && figure != kGrowth && figure != kForkedCopy) {
        if (first > 0) {
          std::printf(" (%5.2fx)", value / first);
        } else {
          std::printf("%9s", "");
        }
      }
    }
    std::printf("\n");
  }
  std::printf("ranges over the runs:\n");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("[%zu]", p + 1);
    for (const int figure : {kGrowth, kPeakLast, kMaxRss}) {
      const std::vector<double>& runs = series[p].runs[figure];
      if (runs.empty()) continue;
      const auto [least, most] = std::minmax_element(runs.begin(), runs.end());
      std::printf("   %s %.0f-%.0f KiB", kRows[figure].label, *least, *most);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<std::string> programs(argv + std::min(argc, 2), argv + argc);
  if (programs.empty()) {
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    programs.push_back((here.parent_path() / "chargen").string());
  }
  for (std::string& program : programs) program = std::filesystem::absolute(program).string();
  char pattern[] = "/tmp/chargen-trips-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path directory(pattern);
  {
    std::ofstream file(directory / (std::string(kCharacter) + ".HRO"), std::ios::binary);
    file << chargen::testing::goldenFile(std::string(kCharacter) + ".HRO");
  }
  std::signal(SIGPIPE, SIG_IGN);

  std::vector<Series> series(programs.size());
  for (int round = 0; round < rounds; ++round) {  // in turn, so that all see the same machine
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const std::vector<double> figures = visit(programs[p], directory.string());
      if (figures.empty()) {
        ++series[p].failures;
        continue;
      }
      for (int figure = 0; figure < kFigureCount; ++figure) {
        series[p].runs[figure].push_back(figures[figure]);
      }
    }
  }
  std::filesystem::remove_all(directory);

  std::printf(
      "%ld trading-post replies on an 80x25 pseudo-terminal (TERM=%s), typed ahead;\n"
      "medians of %d runs each\n",
      kReplies, kTerminalType, rounds);
  printSideBySide(programs, series);
  return 0;
}
