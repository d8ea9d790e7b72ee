// A counted pause that reads no key. One count is one millisecond.
#pragma once

namespace chargen {

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void wait(int counts) = 0;
};

// Sleeps (never spins); ends early and throws InputEnded when a signal
// asks the program to stop.
class SleepingPause : public Pause {
 public:
  void wait(int counts) override;
};

}  // namespace chargen
