/*
 * Rolls dice from the engine that next() also draws on, so the order of calls shapes both.
 */
#include "platform/system/seeded_random.h"

namespace chargen {

int SeededRandom::rollDie(int sides) {
  static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xffffffffu);
  constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
  const auto n = static_cast<std::uint64_t>(sides < 1 ? 1 : sides);
  const std::uint64_t run = kOutputs / n;
  // Six sides: run is 715827882, usable 4294967292, and the top 4 outputs are redrawn.
  const std::uint64_t usable = run * n;
  for (;;) {
    const std::uint64_t output = engine_();
    if (output < usable) return static_cast<int>(output / run) + 1;
  }
}

}  // namespace chargen
