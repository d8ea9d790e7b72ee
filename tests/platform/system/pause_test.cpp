#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/system/signals.h"
#include "platform/system/sleeping_pause.h"
#include "ports/error.h"
#include "support/thread_in_call.h"

namespace chargen {
namespace {

using Clock = std::chrono::steady_clock;

// A count of 1 ms, and the screen reader's 3 ms.
TEST(SleepingPause, SleepsItsWholeLengthInOneWait) {
  for (const int count : {1, 3}) {
    int wakes = 0;
    SleepingPause pause([&] { ++wakes; }, std::chrono::milliseconds(count));
    pause.wait(0);  // spends a wake that a signal of an earlier test may have left
    wakes = 0;
    const Clock::time_point start = Clock::now();
    pause.wait(300 / count);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300)) << count;
    EXPECT_EQ(wakes, 1) << "the terminal is served once before the sleep, not in slices";
  }
}

// Another thread sends `first` (if any) while the pause sleeps, or the
// pause's own first wake raises it just before the sleep; then, once the
// pause has served it and sleeps again, SIGTERM. The pause is far longer
// than the test, so only the signals can end it.
TEST(SleepingPause, WakesForASizeChangeOrASuspendAndEndsOnAStopSignal) {
  signals::installStopHandlers();
  signals::installSuspendHandler();
  signals::installResizeHandler();
  struct Case {
    const char* what;
    int first;
    bool beforeTheSleep;
    int wakes;
  };
  const Case cases[] = {
      {"a stop signal alone", 0, false, 1},
      {"a size change", SIGWINCH, false, 2},
      {"a size change just before the sleep", SIGWINCH, true, 2},
      {"a suspend request", SIGTSTP, false, 2},
      {"a suspend request just before the sleep", SIGTSTP, true, 2},
  };
  for (const Case& c : cases) {
    std::atomic<int> wakes{0};
    bool suspendServed = false;
    bool armed = false;
    SleepingPause pause([&] {
      if (signals::takeSuspendRequest()) suspendServed = true;
      if (armed && c.beforeTheSleep && wakes == 0) ::raise(c.first);
      ++wakes;
    });
    pause.wait(0);
    wakes = 0;
    armed = true;
    const pthread_t self = pthread_self();
    const pid_t tid = gettid();
    std::thread sender([&] {
      if (c.first != 0) {
        if (!c.beforeTheSleep) {
          if (!testing::waitUntilInSystemCall(tid, testing::sleepingCalls())) return;
          pthread_kill(self, c.first);
        }
        const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(20);
        while (wakes < 2 && Clock::now() < giveUp) std::this_thread::yield();
      }
      // The ending signal is what the pause must answer.
      if (testing::waitUntilInSystemCall(tid, testing::sleepingCalls()))
        // NOLINTNEXTLINE(bugprone-bad-signal-to-kill-thread)
        pthread_kill(self, SIGTERM);
    });
    EXPECT_THROW(pause.wait(60'000), InputEnded) << c.what;
    sender.join();
    EXPECT_EQ(wakes, c.wakes) << c.what;
    EXPECT_EQ(suspendServed, c.first == SIGTSTP) << c.what;
    EXPECT_EQ(signals::stopSignal(), SIGTERM) << c.what;
    signals::clearStop();
  }
  signals::removeResizeHandler();
  signals::removeSuspendHandler();
}

}  // namespace
}  // namespace chargen
