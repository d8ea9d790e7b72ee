#include "shell/pause.h"

#include <time.h>

#include <algorithm>

#include "shell/error.h"
#include "shell/signals.h"

namespace chargen {

void SleepingPause::wait(int counts) {
  // Sleep in slices so that a stop signal ends the pause within 50 ms.
  constexpr int kSliceMs = 50;
  for (int left = counts; left > 0;) {
    if (signals::stopRequested()) throw InputEnded{"stopped by a signal"};
    const int slice = std::min(left, kSliceMs);
    timespec request{0, static_cast<long>(slice) * 1'000'000L};
    timespec remaining{};
    if (nanosleep(&request, &remaining) == 0) {
      left -= slice;
    } else {
      left -= slice - static_cast<int>(remaining.tv_nsec / 1'000'000L);
    }
  }
  if (signals::stopRequested()) throw InputEnded{"stopped by a signal"};
}

}  // namespace chargen
