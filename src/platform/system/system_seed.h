// A seed for the random source from the system's random source, for a run
// that was given none.
#pragma once

#include <cstdint>

namespace chargen {

std::uint32_t systemSeed();

}  // namespace chargen
