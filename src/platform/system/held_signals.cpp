/*
 * Builds the set of signals to hold and blocks it in the calling thread's mask for a scope.
 */
#include "platform/system/held_signals.h"

#include <pthread.h>

#include "platform/system/signal_actions.h"

namespace chargen::signals {

sigset_t endingSignals() {
  sigset_t held;
  sigfillset(&held);
  for (const int fault : kFaultSignals) sigdelset(&held, fault);
  return held;
}

Held::Held(const sigset_t& signals) { pthread_sigmask(SIG_BLOCK, &signals, &previous_); }

// Sets the saved mask back instead of unblocking, so an enclosing Held keeps its signals blocked.
Held::~Held() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace chargen::signals
