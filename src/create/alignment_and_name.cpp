#include "create/alignment_and_name.h"

#include "console/program.h"
#include "create/list_choice.h"

namespace chargen {

namespace {

constexpr int kChaoticNeutral = 6;

}  // namespace

void chooseAlignment(Program& program, const CreationState& state) {
  static constexpr ListChoice kAlignments = {
      "THE ALIGNMENTS AVAILABLE TO THIS CHARACTER ARE:", "WHICH ALIGNMENT WOULD YOU PREFER",
      "THAT ALIGNMENT IS NOT AVAILABLE TO THIS CHARACTER, TRY AGAIN.", kChaoticNeutral,
      AfterRefusal::HeadingAndEntries};
  // Every class has an alignment, so the list always offers one.
  program.character.alignment = static_cast<float>(chooseFromList(
      program.console, kAlignments, kTables.names.alignmentNames, state.alignmentUnavailable));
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
