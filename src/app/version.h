// The program's version, as the title screen and --version show it. The
// build defines it from the project's version (CMakeLists.txt).
#pragma once

namespace chargen {

inline constexpr const char* kVersion = CHARGEN_VERSION;

}  // namespace chargen
