/*
 * Checks, with a callback that counts slices, that SleepingPause waits in slices and that a raised
 * SIGTERM ends the wait by throwing InputEnded.
 */
#include "platform/sleeping_pause.h"

#include <gtest/gtest.h>

#include <csignal>

#include "console/error.h"
#include "platform/signals.h"

namespace chargen {
namespace {

TEST(SleepingPause, LetsTheTerminalServeEventsBetweenSlices) {
  int slices = 0;
  SleepingPause pause([&] { ++slices; });
  pause.wait(120);  // 50 ms slices
  // 120 ms is 50 + 50 + 20, hence three slices at least.
  EXPECT_GE(slices, 3);
  slices = 0;
  pause.wait(0);
  EXPECT_LE(slices, 1);
}

TEST(SleepingPause, AStopSignalEndsIt) {
  signals::installStopHandlers();
  int slices = 0;
  SleepingPause pause([&] {
    if (++slices == 2) ::raise(SIGTERM);
  });
  EXPECT_THROW(pause.wait(60'000), InputEnded);
  EXPECT_EQ(slices, 2);
  signals::clearStop();
}

}  // namespace
}  // namespace chargen
