// The program's version, as the title screen and --version show it.
#pragma once

namespace chargen {

inline constexpr const char* kVersion = "1.1(BETA)";

}  // namespace chargen
