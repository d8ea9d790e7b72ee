#include "platform/system/sleeping_pause.h"

#include <algorithm>
#include <chrono>

#include "platform/system/signals.h"
#include "platform/system/waits.h"
#include "ports/error.h"

namespace chargen {

void SleepingPause::wait(int counts) {
  // Waking on the clock, not on "time left", keeps a pause of its full
  // length however often a signal interrupts the sleep.
  const auto deadline = std::chrono::steady_clock::now() + count_ * std::max(counts, 0);
  for (;;) {
    if (signals::stopRequested()) throw InputEnded{};
    if (onWake_) onWake_();
    // A wait that fails would fail again at once: the pause is over.
    const signals::WaitEnd woke = signals::waitUntil(deadline);
    if (woke == signals::WaitEnd::Deadline || woke == signals::WaitEnd::Failed) return;
  }
}

}  // namespace chargen
