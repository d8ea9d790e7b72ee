// A whole scripted session in-process: start-up, a created character,
// twenty purchases with paging in the trading post, a save and the end.
// Prints the CPU time and the replies; under callgrind, the instruction
// count divided by the replies is the cost of one reply:
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null build/bench/scripted_session
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

double cpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

std::vector<std::string> sessionReplies() {
  // clang-format off
  std::vector<std::string> r = {
      "1", "T", "17", "0", "12", "13", "14", "15", "16",  // typed scores
      "", "",                                             // male, race first
      "7", "3", "1", "BENCH",                             // human fighter
      "", "",                                             // the sheet's two pages
      "3",                                                // the trading post
      "6",                                                // MISC
      "M",                                                // the second page
  };
  // clang-format on
  for (int i = 0; i < 20; ++i) r.push_back("29");  // twenty torches
  r.insert(r.end(), {"M", "M", "N", "12", "4", "BENCH", "6"});
  return r;
}

}  // namespace

int main() {
  using namespace chargen;
  const std::vector<std::string> replies = sessionReplies();
  const double start = cpuMilliseconds();
  testing::Harness h;
  h.terminal.keepPrompts = false;
  for (const std::string& line : replies) h.reply(line);
  const Outcome outcome = h.run();
  const double used = cpuMilliseconds() - start;

  const bool saved = h.disk.files.contains("BENCH.HRO");
  const float torches = h.program.character.owned[6][29];
  std::printf("scripted session: %zu replies, ended %s, %g torches bought, file %s\n",
              replies.size(), outcome == Outcome::Exited ? "through the menu" : "early",
              static_cast<double>(torches), saved ? "saved" : "missing");
  std::printf("cpu time: %.2f ms (%.1f us per reply)\n", used,
              used * 1e3 / static_cast<double>(replies.size()));
  return outcome == Outcome::Exited && saved && torches == 20 ? 0 : 1;
}
