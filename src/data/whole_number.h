// Turning a number into a whole number, the one rounding rule the program
// uses wherever a float picks a list entry, an index or a count.
#pragma once

namespace chargen {

// Whole-number use of a number: nearest whole number, halves away from
// zero, clamped to the range of int so that any float is safe to pass.
int roundToWhole(float value);

}  // namespace chargen
