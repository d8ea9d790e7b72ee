#include "platform/system/waits.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

namespace chargen::testing {
namespace {

// A wait whose poll fails for another reason than a signal (here: more
// descriptors than the program may have) says so, at once, rather than
// passing for a deadline that a caller would wait out again and again.
TEST(Waits, AWaitThatFailsSaysSo) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  const rlimit none{0, files.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  const auto never = std::chrono::steady_clock::now() + std::chrono::hours(1);
  const signals::WaitEnd forever = signals::waitForever(ends[0]);
  const signals::WaitEnd until = signals::waitUntil(never, ends[0]);
  setrlimit(RLIMIT_NOFILE, &files);
  EXPECT_EQ(forever, signals::WaitEnd::Failed);
  EXPECT_EQ(until, signals::WaitEnd::Failed);
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
}  // namespace chargen::testing
