// A counted pause that reads no key. The length of a count is the
// implementation's, the same for every pause.
#pragma once

namespace chargen {

class Pause {
 public:
  virtual ~Pause() = default;
  virtual void wait(int counts) = 0;
};

}  // namespace chargen
