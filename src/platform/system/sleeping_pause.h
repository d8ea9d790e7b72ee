// The real pause: sleeps on the clock, ends early on a stop signal.
#pragma once

#include <functional>
#include <utility>

#include "ports/pause.h"

namespace chargen {

// Sleeps in one wait for its whole length (never spins, never wakes in
// slices); ends early and throws InputEnded when a signal asks the program
// to stop. `onWake` runs before the sleep and whenever a suspend request or
// a size change wakes it, so that the terminal can serve them meanwhile.
class SleepingPause : public Pause {
 public:
  explicit SleepingPause(std::function<void()> onWake = {}) : onWake_(std::move(onWake)) {}
  void wait(int counts) override;

 private:
  std::function<void()> onWake_;
};

}  // namespace chargen
