// The real pause: sleeps on the clock, ends early on a stop signal.
#pragma once

#include <functional>
#include <utility>

#include "console/pause.h"

namespace chargen {

// Sleeps (never spins); ends early and throws InputEnded when a signal
// asks the program to stop. `eachSlice` runs between the slices of sleep,
// so that the terminal can follow a size change or a suspend meanwhile.
class SleepingPause : public Pause {
 public:
  explicit SleepingPause(std::function<void()> eachSlice = {}) : eachSlice_(std::move(eachSlice)) {}
  void wait(int counts) override;

 private:
  std::function<void()> eachSlice_;
};

}  // namespace chargen
