/*
 * Asks for the alignment and the name. The alignment goes through the shared list dialogue with
 * the flags held in the creation state, and the name is a single free prompt.
 */
#include "create/alignment_and_name.h"

#include "console/program.h"
#include "create/list_choice.h"

namespace chargen {

namespace {

constexpr int kChaoticNeutral = 6;

}  // namespace

int chooseAlignment(Program& program, const CreationState& state) {
  static constexpr ListChoice kAlignments = {
      "THE ALIGNMENTS AVAILABLE TO THIS CHARACTER ARE:", "WHICH ALIGNMENT WOULD YOU PREFER",
      "THAT ALIGNMENT IS NOT AVAILABLE TO THIS CHARACTER, TRY AGAIN.", kChaoticNeutral,
      AfterRefusal::HeadingAndEntries};
  // Every class has an alignment, so the list always offers one.
  return chooseFromList(program.console, kAlignments, kTables.names.alignmentNames,
                        state.alignmentUnavailable);
}

std::string askName(Program& program) {
  Console& console = program.console;
  console.line();
  std::string name = console.inputText("WHAT NAME WILL THIS CHARACTER GO BY");
  if (name.empty()) name = "MR. E";
  // The echo comes after the default is set, so a player who typed nothing sees MR. E.
  console.line(name);
  return name;
}

}  // namespace chargen
