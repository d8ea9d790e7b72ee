// Standard input, output and error held in their places when the program
// starts without them: a descriptor the program opens must never take one
// of theirs, or a memory file, a sheet or a font would be read or written
// as the standard stream it stands in for.
#pragma once

namespace chargen {

// Opens the null device on each of the three that is closed, the wrong
// way round (input for writing, output and error for reading), so that a
// read or a write on it still fails as on a closed one.
void holdStandardDescriptors();

}  // namespace chargen
