#include "platform/sleeping_pause.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

#include "console/error.h"
#include "platform/signals.h"

namespace chargen {

void SleepingPause::wait(int counts) {
  // Sleep in slices so that a stop signal ends the pause within 50 ms.
  constexpr long kSliceNs = 50'000'000L;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Waking on the clock, not on "time left", keeps a pause of its full
  // length however often a signal interrupts the sleep.
  const long long end = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec +
                        static_cast<long long>(std::max(counts, 0)) * 1'000'000LL;
  for (;;) {
    if (signals::stopRequested()) throw InputEnded{"stopped by a signal"};
    if (eachSlice_) eachSlice_();
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long left = end - (static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    if (left <= 0) return;
    const timespec slice{0, static_cast<long>(std::min<long long>(left, kSliceNs))};
    nanosleep(&slice, nullptr);  // EINTR: the loop looks at the flags again
  }
}

}  // namespace chargen
