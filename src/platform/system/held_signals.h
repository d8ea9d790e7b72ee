// Signals held while one of these lives, and served when it ends: what
// came meanwhile is taken then. A save holds every signal that would end
// the program while its temporary file exists, so that none leaves the
// temporary behind. SIGKILL cannot be held; the next save removes what a
// kill leaves.
#pragma once

#include <signal.h>

namespace chargen::signals {

// Every signal but those of a fault (kFaultSignals), whose handler must
// run at once: held, one would end the program without it.
sigset_t endingSignals();

class Held {
 public:
  explicit Held(const sigset_t& signals);
  ~Held();
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace chargen::signals
