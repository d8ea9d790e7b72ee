#include "platform/system/system_seed.h"

#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace chargen {

std::uint32_t systemSeed() {
  std::uint32_t seed = 0;
  for (;;) {
    const ssize_t got = getrandom(&seed, sizeof seed, 0);
    if (got == static_cast<ssize_t>(sizeof seed)) return seed;
    if (got < 0 && errno != EINTR) break;
  }
  // A kernel without getrandom: the clock and the process still make each
  // run's dice differ.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint32_t>(now.tv_nsec) ^ static_cast<std::uint32_t>(now.tv_sec) ^
         (static_cast<std::uint32_t>(getpid()) << 16);
}

}  // namespace chargen
