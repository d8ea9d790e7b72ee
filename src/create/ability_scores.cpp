/*
 * Shows the six scores, lets the player type them in and asks whether to keep them. askTryAgain
 * follows showAbilities and returns the decision to keep the scores or roll again.
 */
#include "create/ability_scores.h"

#include "console/reply_reader.h"
#include "data/game_indexes.h"

namespace chargen {

void showAbilities(Console& console, const Character& c, const NameTables& names) {
  console.clearScreen();
  console.line("YOUR PLAYER CHARTERISTICS ARE:");
  console.line();
  for (int a = 1; a <= ability::kCount; ++a) {
    const std::string_view name = nameOf(names.abilityNames, static_cast<float>(a));
    // Exceptional strength is shown only beside a strength of exactly 18; 17 or 19 shows the score
    // alone.
    if (a == ability::kStrength && c.abilities[a] == 18.0f) {
      console.line(name, c.abilities[a], "/", c.exceptionalStrength);
    } else {
      console.line(name, c.abilities[a]);
    }
  }
}

void typeInAbilities(Console& console, Character& c) {
  c.abilities[ability::kStrength] = console.inputNumber("STRENGTH =");
  c.exceptionalStrength = console.inputNumber("STRENGTH BONUS");
  c.abilities[ability::kIntelligence] = console.inputNumber("INTELLIGENCE =");
  c.abilities[ability::kWisdom] = console.inputNumber("WISDOM =");
  c.abilities[ability::kDexterity] = console.inputNumber("DEXTERITY =");
  c.abilities[ability::kConstitution] = console.inputNumber("CONSTITUTION =");
  c.abilities[ability::kCharisma] = console.inputNumber("CHARISMA =");
}

ScoresDecision askTryAgain(Console& console, Character& c) {
  console.line();
  const char answer = replyLetter(console.inputText("DO YOU WISH TO TRY AGAIN"));
  if (answer == 'Y') {
    console.line("YES");
    return ScoresDecision::RollAgain;
  }
  // The typed scores go straight into c, and the reply then falls through to Keep, so T echoes NO
  // as any other reply but Y does.
  if (answer == 'T') typeInAbilities(console, c);
  console.line("NO");
  return ScoresDecision::Keep;
}

}  // namespace chargen
