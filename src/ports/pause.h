// A counted pause that reads no key. One count is one millisecond.
#pragma once

namespace chargen {

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void wait(int counts) = 0;
};

}  // namespace chargen
