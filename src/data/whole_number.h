// Turning a number into a whole number, the one rounding rule the program
// uses wherever a float picks a list entry, an index or a count, and the
// one way a number is taken as the index of a table.
#pragma once

namespace chargen {

// Whole-number use of a number: nearest whole number, halves away from
// zero, clamped to the range of int so that any float is safe to pass.
int roundToWhole(float value);

// How a number stands for an entry of a table numbered first to last.
enum class IndexRule {
  // Only the whole numbers themselves: a field that a file may set to
  // anything, where 2.5 is no entry at all.
  Exact,
  // A number from first to last, then rounded: a reply judged as typed,
  // where 0.7 is not entry 1 but 1.4 is.
  RangeThenRound,
  // Rounded, then first to last: 0.6 is entry 1.
  RoundThenRange,
};

// The entry the number stands for, or 0 where it stands for none (tables
// count from 1, so 0 is never an entry).
int tableIndex(float value, int first, int last, IndexRule rule);

}  // namespace chargen
