// The real pause: sleeps on the clock, ends early on a stop signal.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "ports/pause.h"

namespace chargen {

// Sleeps in one wait for its whole length (never spins, never wakes in
// slices); ends early and throws InputEnded when a signal asks the program
// to stop. `onWake` runs before the sleep and whenever a suspend request or
// a size change wakes it, so that the terminal can serve them meanwhile.
// One count lasts `count`.
class SleepingPause : public Pause {
 public:
  explicit SleepingPause(std::function<void()> onWake = {},
                         std::chrono::milliseconds count = std::chrono::milliseconds(1))
      : onWake_(std::move(onWake)), count_(count) {}
  void wait(int counts) override;

 private:
  std::function<void()> onWake_;
  std::chrono::milliseconds count_;
};

}  // namespace chargen
