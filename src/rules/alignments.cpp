#include "rules/alignments.h"

#include "data/game_indexes.h"

namespace chargen {

namespace {

constexpr bool Y = true;
constexpr bool N = false;

// By class index from 1, then alignment index from 1.
// clang-format off
constexpr bool kAlignmentsByClass[cls::kCount + 1][kAlignmentCount + 1] = {
    //     LG NG CG LN N  CN LE NE CE
    {N,    N, N, N, N, N, N, N, N, N},
    {N,    Y, Y, Y, Y, N, Y, Y, Y, Y},  // CLERIC
    {N,    N, N, N, N, Y, N, N, N, N},  // DRUID
    {N,    Y, Y, Y, Y, N, Y, Y, Y, Y},  // FIGHTER
    {N,    Y, N, N, N, N, N, N, N, N},  // PALIDIN
    {N,    Y, Y, Y, N, N, N, N, N, N},  // RANGER
    {N,    Y, Y, Y, Y, N, Y, Y, Y, Y},  // MAGIC USER
    {N,    Y, Y, Y, Y, N, Y, Y, Y, Y},  // ILLUSIONIST
    {N,    N, Y, N, Y, N, Y, Y, Y, Y},  // THIEF
    {N,    N, N, N, N, N, N, Y, Y, Y},  // ASSASSIN
    {N,    Y, N, N, Y, N, N, Y, N, N},  // MONK
};
// clang-format on

}  // namespace

bool classAllowsAlignment(int classIndex, int alignmentIndex) {
  if (classIndex < 0 || classIndex > cls::kCount || alignmentIndex < 1 ||
      alignmentIndex > kAlignmentCount) {
    return false;
  }
  return kAlignmentsByClass[classIndex][alignmentIndex];
}

}  // namespace chargen
