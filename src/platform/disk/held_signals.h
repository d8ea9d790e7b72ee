// A signal that ends the program while a save's temporary file exists
// would leave the temporary behind. While one of these lives, every
// signal is held but those of a fault (whose handler must run at once),
// and what came meanwhile is served when it ends: after the temporary
// has been renamed into place or removed. SIGKILL cannot be held; the
// next save removes what a kill leaves.
#pragma once

#include <signal.h>

namespace chargen {

class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace chargen
