#include "create/alignment_and_name.h"

#include "console/program.h"
#include "create/list_choice.h"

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

constexpr int kChaoticNeutral = 6;

}  // namespace

void findAvailableAlignments(const Character& c, CreationState& state) {
  const int chosen = classIndexOf(c.characterClass);
  for (int a = 1; a <= kAlignmentCount; ++a) {
    state.alignmentUnavailable[a] = !kAlignmentsByClass[chosen][a];
  }
}

void chooseAlignment(Program& program, const CreationState& state) {
  static constexpr ListChoice kAlignments = {
      "THE ALIGNMENTS AVAILABLE TO THIS CHARACTER ARE:", "WHICH ALIGNMENT WOULD YOU PREFER",
      "THAT ALIGNMENT IS NOT AVAILABLE TO THIS CHARACTER, TRY AGAIN.", kChaoticNeutral,
      AfterRefusal::HeadingAndEntries};
  // Every class has an alignment, so the list always offers one.
  program.character.alignment = static_cast<float>(
      chooseFromList(program.console, kAlignments, program.tables.names.alignmentNames,
                     state.alignmentUnavailable));
}

void askName(Program& program) {
  Console& console = program.console;
  Character& c = program.character;
  c.name.clear();
  console.line();
  c.name = console.inputText("WHAT NAME WILL THIS CHARACTER GO BY");
  if (c.name.empty()) c.name = "MR. E";
  console.line(c.name);
}

}  // namespace chargen
