// Makes 100,000 trips between the department menu and a department within
// one trading-post visit and prints the peak resident memory after 1,000
// and after 100,000 trips: the trips are loops, so the two should match.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "support/harness.h"
#include "trading/trading_post.h"

namespace {

using namespace chargen;

constexpr long kFirstMark = 1000;
constexpr long kTrips = 100000;

// Peak resident set size in kB, from the kernel's view of this process.
long peakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main() {
  testing::Harness h;
  h.terminal.keepPrompts = false;

  // "2" (ARMS) at the menu and "N" in the department, trip after trip,
  // then "12" to leave; the replies are made as they are asked for.
  long trips = 0;
  long peakAtFirstMark = 0;
  bool inDepartment = false;
  h.terminal.source = [&](const Screen&) -> std::optional<std::string> {
    if (inDepartment) {
      inDepartment = false;
      ++trips;
      return "N";
    }
    if (trips == kFirstMark) peakAtFirstMark = peakResidentKb();
    if (trips == kTrips) return "12";
    inDepartment = true;
    return "2";
  };
  peakResidentKb();  // the measurement's own first use is not the visit's

  const auto start = std::chrono::steady_clock::now();
  visitTradingPost(h.program);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  const long peakAtEnd = peakResidentKb();
  std::printf("trips made:                        %ld\n", trips);
  std::printf("peak resident after %6ld trips:  %ld kB\n", kFirstMark, peakAtFirstMark);
  std::printf("peak resident after %6ld trips:  %ld kB\n", kTrips, peakAtEnd);
  std::printf("growth:                            %ld kB\n", peakAtEnd - peakAtFirstMark);
  std::printf("time per trip:                     %.2f us\n",
              elapsed.count() * 1e6 / double(trips));
  return 0;
}
