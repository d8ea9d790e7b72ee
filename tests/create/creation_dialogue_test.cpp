// The creation dialogue's choices and ways through: keeping, rolling
// again or typing the scores, the remaining races and classes, the way out
// when no class is offered, the gold of a second character, and odd
// replies at every prompt.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>

#include "create/dialogue_script.h"
#include "data/game_indexes.h"

namespace chargen::testing {
namespace {

using Rows = std::vector<std::string>;

// Builds the expected score screen. It has ten rows, 0 to 9, with the question last, so the
// answer's own output starts at row 10.
Rows scoreScreen(const std::array<int, 6>& s, int percentile = 0) {
  const char* names[] = {"STRENGTH            ", "INTELLIGENCE        ", "WISDOM              ",
                         "DEXTERITY           ", "CONSTITUTION        ", "CHARISMA            "};
  Rows rows = {"YOUR PLAYER CHARTERISTICS ARE:", ""};
  for (int a = 0; a < 6; ++a) {
    std::string row = std::string(names[a]) + " " + std::to_string(s[a]);
    // The percentile is shown only behind a strength of exactly 18.
    if (a == 0 && s[0] == 18) row += " / " + std::to_string(percentile);
    rows.push_back(row);
  }
  rows.push_back("");
  rows.push_back("DO YOU WISH TO TRY AGAIN?");
  return rows;
}

// The draw count tells whether the scores were rolled again. Six scores take 54 draws, and a
// strength of 18 takes one more for the percentile, so the second roll adds 55 and makes 109.
// Leading blanks and lower case do not change the choice, and a reply that starts with neither Y
// nor T keeps the scores.
TEST(TryAgain, TheFirstCharacterDecides) {
  const std::array<int, 6> first = {12, 11, 10, 9, 8, 7};
  const std::array<int, 6> second = {18, 17, 16, 15, 14, 13};
  struct Case {
    const char* reply;
    const char* nextPrompt;
    int draws;
  };
  // clang-format off
  const Case cases[] = {
      {"Y", "DO YOU WISH TO TRY AGAIN?", 54 + 55}, {"yes", "DO YOU WISH TO TRY AGAIN?", 109},
      {"  yes", "DO YOU WISH TO TRY AGAIN?", 109},  {"T", "STRENGTH =?", 54},
      {"try", "STRENGTH =?", 54},                   {"NO", "IS THIS CHARACTER (M)ALE OR (F)EMALE ?", 54},
      {"X", "IS THIS CHARACTER (M)ALE OR (F)EMALE ?", 54},
      {"", "IS THIS CHARACTER (M)ALE OR (F)EMALE ?", 54},
  };
  // clang-format on
  for (const Case& k : cases) {
    Harness h;
    pushRolledScores(h.random, first);
    pushRolledScores(h.random, second, 42);
    // The "N" only answers whatever prompt comes next; the input then runs out, which ends the
    // run.
    h.replies({"1", k.reply, "N"});
    ASSERT_EQ(h.run(), Outcome::InputEnded);
    // Prompts are counted from 0: the menu is 0, the first score screen 1 and the prompt after the
    // reply 2.
    EXPECT_EQ(h.promptRows(1), scoreScreen(first)) << k.reply;
    EXPECT_EQ(h.promptRows(2).back(), k.nextPrompt) << k.reply;
    EXPECT_EQ(h.random.draws, k.draws) << k.reply;
    if (k.draws > 54) {
      // Every score and the percentile renewed, on a cleared screen.
      EXPECT_EQ(h.promptRows(2), scoreScreen(second, 42)) << k.reply;
    } else if (std::string(k.nextPrompt) != "STRENGTH =?") {
      // Row 10 follows the ten rows of the score screen. It reads NO even for "X" or an empty
      // reply.
      EXPECT_EQ(h.promptRows(2)[10], "NO") << k.reply;
    }
  }
}

// The table's way of rolling changes the dice alone: 4d6 dropping the
// lowest takes four dice a score, and the screen and its question stay.
TEST(RollMethod, TheGameRollsByTheTablesMethod) {
  Harness h;
  h.program.rollMethod = RollMethod::FourDropLowest;
  const std::array<std::array<int, 4>, 6> dice = {
      {{6, 6, 6, 1}, {1, 2, 3, 4}, {5, 5, 5, 5}, {1, 1, 1, 1}, {2, 6, 3, 6}, {4, 1, 4, 4}}};
  for (const auto& score : dice) {
    for (const int face : score) h.random.push(faceOf(face, 6));
  }
  h.random.push(faceOf(42, 100));  // the 18's percentile, as after every method
  h.replies({"1", "T", "0", "0", "0", "0", "0", "0", "0"});
  h.run();
  EXPECT_EQ(h.promptRows(1), scoreScreen({18, 9, 15, 3, 15, 12}, 42));
}

TEST(TypedScores, AreTakenAsTypedWhateverTheStrength) {
  Harness h;
  pushRolledScores(h.random, {18, 3, 3, 3, 3, 3}, 77);
  // After the menu and the "t" come strength, its bonus and the other five scores, then the sex.
  // The empty reply is the charisma and counts as 0.
  h.replies({"1", "t", "17", "50", "0", "25", "12.5", "-3", "", "F"});
  ASSERT_EQ(h.run(), Outcome::InputEnded);
  const Character& c = h.program.character;
  // Abilities are numbered from 1, so slot 0 stays 0. Scores beyond the dice range, fractions and
  // negatives are kept as typed.
  EXPECT_EQ(c.abilities, (std::array<float, 7>{0, 17, 0, 25, 12.5f, -3, 0}));
  EXPECT_EQ(c.exceptionalStrength, 50);  // replaces the rolled 77, kept with a 17
  // Menu, score question and seven typed values are prompts 0 to 8, so 9 asks for the sex.
  const Rows rows = h.promptRows(9);
  EXPECT_EQ(Rows(rows.end() - 3, rows.end()),
            (Rows{"NO", "", "IS THIS CHARACTER (M)ALE OR (F)EMALE ?"}));
}

TEST(CreationStart, EveryRollEmptiesTheInventory) {
  Harness h;
  std::vector<float> ownedAtScores;
  // One sum over the three cells is enough, since each is only ever set to a positive count. It is
  // read before the next cell is set, so it shows what the preceding roll left.
  int prompt = 0;
  // Something owned before the creation and again before the second roll.
  h.terminal.source = [&](const Screen&) -> std::optional<std::string> {
    Character& c = h.program.character;
    const int n = prompt++;
    if (n == 0) {  // the menu
      c.owned[2][5] = 3;
      c.owned[10][10] = 1;
      return "1";
    }
    ownedAtScores.push_back(c.owned[2][5] + c.owned[10][10] + c.owned[6][1]);
    if (n == 1) {  // the first score screen: roll again
      c.owned[6][1] = 2;
      return "Y";
    }
    // Ends the input at the second score screen.
    return std::nullopt;
  };
  h.run();
  // Two entries also prove that the second score screen was reached.
  EXPECT_EQ(ownedAtScores, (std::vector<float>{0, 0}));
}

// One dialogue reduced to what it produced.
struct Walk {
  const char* what;
  std::array<int, 6> scores;
  int rolledPercentile;              // for a rolled 18
  std::vector<float> laterDraws;     // after the roll: a HALF-ORC percentile, then gold
  std::vector<const char*> replies;  // after the menu's "1"
  int race;
  int characterClass;
  int alignment;
  float strength;
  float percentile;
  float gold;
};

// Each row scripts the random draws and the replies of one creation and checks the character left
// at the end. The gold sums fit faces of 1 plus the whole part of draw times faces: 0.2 and 0.3 on
// 40 faces give 9 + 13, and 0.1, 0.2 and 0.3 on 60 give 7 + 13 + 19. A HALF-ORC raised from 17 to
// 18 uses up a percentile draw even as a CLERIC, who ends with 0.
TEST(CreationWalks, TheRemainingRacesAndClasses) {
  // clang-format off
  const Walk walks[] = {
      {"race first GNOME ILLUSIONIST", {10, 15, 10, 16, 10, 10}, 0, {0.2f, 0.3f},
       {"", "", "", "3", "7", "", "", "", ""}, race::kGnome, cls::kIllusionist, 6, 10, 0,
       9 + 13},
      {"class first CLERIC then HALF-ORC of strength 17", {17, 10, 10, 10, 13, 10}, 0,
       {faceOf(43, 100), 0.1f, 0.2f, 0.3f}, {"", "", "C", "1", "6", "", "", "", ""},
       race::kHalfOrc, cls::kCleric, 6, 18, 0, 7 + 13 + 19},
      {"class first FIGHTER then HALF-ORC of strength 17", {17, 10, 10, 10, 13, 10}, 0,
       {faceOf(100, 100), 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, {"", "", "C", "3", "6", "", "", "", ""},
       race::kHalfOrc, cls::kFighter, 6, 18, 99, 25},
      {"race first HALF-ORC left with the ASSASSIN alone", {14, 11, 10, 12, 13, 6}, 0,
       {0.5f, 0.5f}, {"", "", "", "6", "", "9", "7", "", "", ""}, race::kHalfOrc,
       cls::kAssassin, 7, 15, 0, 31 + 31},
      {"class first PALIDIN, HUMAN only", {13, 13, 14, 10, 14, 17}, 0, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
       {"", "", "C", "4", "", "1", "", "", ""}, race::kHuman, cls::kPaladin, 1, 13, 0, 105},
      {"class first RANGER then HALF-ELF", {13, 13, 14, 10, 14, 17}, 0, {0, 0, 0, 0, 0},
       {"", "", "C", "5", "4", "2", "", "", ""}, race::kHalfElf, cls::kRanger, 2, 13, 0, 5},
      {"race first male HALFLING keeps the percentile of a lost 18", {18, 18, 18, 18, 18, 18}, 40,
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {"", "", "", "5", "1", "3", "", "", "", ""},
       race::kHalfling, cls::kFighter, 6, 17, 40, 105},
  };
  // clang-format on
  for (const Walk& w : walks) {
    Harness h;
    // The draws are handed out in the order pushed, so the scores come first, then a HALF-ORC
    // percentile, then the gold.
    pushRolledScores(h.random, w.scores, w.rolledPercentile);
    for (float r : w.laterDraws) h.random.push(r);
    h.reply("1");
    for (const char* r : w.replies) h.reply(r);
    // Back at the menu, this leaves the program; a reply too many or too few above would shift it
    // to another prompt.
    h.reply("6");
    ASSERT_EQ(h.run(), Outcome::Exited) << w.what;
    const Character& c = h.program.character;
    EXPECT_EQ(c.race, w.race) << w.what;
    EXPECT_EQ(c.characterClass, w.characterClass) << w.what;
    EXPECT_EQ(c.alignment, w.alignment) << w.what;
    EXPECT_EQ(c.abilities[1], w.strength) << w.what;
    EXPECT_EQ(c.exceptionalStrength, w.percentile) << w.what;
    EXPECT_EQ(c.gold, w.gold) << w.what;
    // The percentile of a rolled 18 is not among laterDraws and is counted apart. The total then
    // shows that the dialogue drew exactly as often as the row says.
    const int percentileDraws = w.scores[0] == 18 ? 1 : 0;
    EXPECT_EQ(h.random.draws, 54 + percentileDraws + static_cast<int>(w.laterDraws.size()))
        << w.what;
  }
}

// The screen during the first pause of the given length.
Rows pauseScreen(const Harness& h, int counts) {
  for (std::size_t k = 0; k < h.pause.counts.size(); ++k) {
    if (h.pause.counts[k] == counts) return Harness::trimmedRows(h.pause.screens[k]);
  }
  // With no such pause the result is empty, so callers check the size before they step back six
  // rows from the end.
  return {};
}

TEST(NoClassOffered, SaysSoAndRollsAgainInsteadOfAskingForEver) {
  const std::array<int, 6> second = {12, 12, 12, 12, 12, 12};
  const struct {
    const char* what;
    std::array<int, 6> first;
    std::vector<std::string> replies;  // up to the list that offers no class
    const char* lastChoice;            // the line above the empty list
    std::size_t rollAgainPrompt;       // the prompt that shows the new roll
  } cases[] = {
      {"typed scores of 5, class first",
       {3, 3, 3, 3, 3, 3},
       {"1", "T", "5", "0", "5", "5", "5", "5", "5", "", "C"},
       "CLASS",
       11},
      {"rolled HALF-ORC whose charisma falls to 5, race first",
       {10, 10, 10, 10, 13, 7},
       {"1", "", "", "", "6"},
       "HALF-ORC",
       5},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Harness h;
    pushRolledScores(h.random, k.first);
    pushRolledScores(h.random, second);
    for (const std::string& reply : k.replies) h.reply(reply);
    for (int n = 0; n < 9; ++n) h.reply("");
    h.reply("6");
    ASSERT_EQ(h.run(), Outcome::Exited);
    const Rows during = pauseScreen(h, 2000);
    ASSERT_GE(during.size(), 6u);
    EXPECT_EQ(
        Rows(during.end() - 6, during.end()),
        (Rows{k.lastChoice, "", "CLASSES AVAILABLE TO THIS CHARACTER ARE:", "",
              "NO CLASS IS AVAILABLE TO THIS CHARACTER.", "THE ABILITIES WILL BE ROLLED AGAIN."}));
    EXPECT_EQ(h.promptRows(k.rollAgainPrompt), scoreScreen(second));
    // The new roll's FIGHTER, a HUMAN whose scores no race adjusted.
    const Character& c = h.program.character;
    EXPECT_EQ(c.characterClass, cls::kFighter);
    EXPECT_EQ(c.race, race::kHuman);
    for (int a = 1; a <= ability::kCount; ++a) EXPECT_EQ(c.abilities[a], 12) << a;
  }
}

// Each character takes ten prompts, the menu and nine more, so the last ones are 9 and 19. The
// second set of dice adds up to 1 + 1 + 1 + 1 + 2 = 6; gold carried over from the first would make
// it 206.
TEST(StartingGold, ASecondCharacterStartsFromNoGold) {
  Harness h;
  pushRolledScores(h.random, {12, 12, 12, 12, 12, 12});
  pushGoldDice(h.random, 4, {40, 40, 40, 40, 40});
  pushRolledScores(h.random, {12, 12, 12, 12, 12, 12});
  pushGoldDice(h.random, 4, {1, 1, 1, 1, 2});
  for (int character = 0; character < 2; ++character) {
    h.reply("1");
    for (int n = 0; n < 9; ++n) h.reply("");
  }
  h.reply("6");
  ASSERT_EQ(h.run(), Outcome::Exited);
  EXPECT_EQ(h.program.character.gold, 6);
  const Rows first = h.promptRows(9);
  const Rows second = h.promptRows(19);
  EXPECT_EQ(first[first.size() - 2], "SAVINGS =  200  GOLD PIECES");
  EXPECT_EQ(second[second.size() - 2], "SAVINGS =  6  GOLD PIECES");
}

// Answers every prompt of a creation sensibly, from what the screen shows:
// the first offered row of a list, a plain value elsewhere. One chosen
// prompt gets an odd reply the first time instead.
class Player {
 public:
  Player(std::string oddPrompt, std::string oddReply, bool typeScores)
      : oddPrompt_(std::move(oddPrompt)), oddReply_(std::move(oddReply)), typeScores_(typeScores) {}

  std::optional<std::string> answer(const Screen& screen) {
    // Running out of input makes the run end with something other than Exited, so an endless
    // dialogue fails the test instead of hanging it.
    if (++replies_ > 300) return std::nullopt;  // a dialogue that never ends
    const std::string prompt = screen.rowText(screen.cursorRow);
    // The odd reply goes before all normal answers but is given once. If the prompt comes back, it
    // gets a sensible answer.
    if (!oddGiven_ && prompt.rfind(oddPrompt_, 0) == 0) {
      oddGiven_ = true;
      return oddReply_;
    }
    // The menu starts a creation until a sheet has been counted, then leaves the program.
    if (starts(prompt, "ENTER 1-6")) return sheetsShown_ > 0 ? "6" : "1";
    // Typing is chosen at the first normal answer here; later score questions get an empty reply,
    // which keeps the scores.
    if (starts(prompt, "DO YOU WISH")) return typeScores_ && !typed_++ ? "T" : "";
    if (starts(prompt, "STRENGTH BONUS")) return "0";
    if (prompt.find(" =?") != std::string::npos) return "12";
    if (starts(prompt, "WHICH CLASS") || starts(prompt, "WHICH ALIGNMENT")) {
      return firstOfferedRow(screen);
    }
    // An odd reply at this prompt has already returned above, so that sheet is not counted. If it
    // ends the sheet, the menu starts a second creation, and the count still ends at 1.
    if (starts(prompt, "HIT RETURN")) ++sheetsShown_;
    return "";
  }

  int sheetsShown() const { return sheetsShown_; }
  bool oddGiven() const { return oddGiven_; }

 private:
  // rfind with position 0 can match only at the start, so this is a prefix test.
  static bool starts(const std::string& row, const char* text) { return row.rfind(text, 0) == 0; }

  // The list rows stand right above the empty line above the prompt.
  static std::string firstOfferedRow(const Screen& screen) {
    static const std::regex kRow(R"(^ (\d+) +\S.*)");
    std::string first;
    // Goes upward from the last list row and stops at the first row that is not a numbered entry.
    // The last match kept is therefore the topmost one; with no list the answer is empty.
    for (int row = screen.cursorRow - 2; row >= 0; --row) {
      std::smatch m;
      const std::string text = screen.rowText(row);
      if (!std::regex_match(text, m, kRow)) break;
      first = m[1];
    }
    return first;
  }

  std::string oddPrompt_;
  std::string oddReply_;
  bool typeScores_;
  bool oddGiven_ = false;
  int typed_ = 0;
  int replies_ = 0;
  int sheetsShown_ = 0;
};

TEST(OddReplies, NoReplyAtAnyPromptCrashesOrTrapsTheDialogue) {
  // None begins with T or Y: at the score question those only type the
  // scores or roll again, which the typed-score prompts below cover.
  // clang-format off
  const std::string odd[] = {
      "ABC", "12abc", "1,2", ",", "\"", "\"\"", "\"QUOTED, TEXT\"", "a,b,c",
      std::string(300, '9'), std::string(300, 'X'), std::string("\x01\x02\x1b[A\x7f"),
      "-7", "1E40", "-1E40", "1D3", "&HFFFF", "&O777777", "&", "\t \t", "9.5", "0.0001",
      "-0", "  12  ", "\b\b\bX", "\xC3\xA9\xE2\x82\xAC",
  };
  // clang-format on
  struct Prompt {
    const char* start;
    // Set for the prompts that appear only after "T" at the score question.
    bool typeScores;
  };
  // clang-format off
  const Prompt prompts[] = {
      {"DO YOU WISH", false},    {"STRENGTH =", true},      {"STRENGTH BONUS", true},
      {"INTELLIGENCE =", true},  {"CHARISMA =", true},      {"IS THIS CHARACTER", false},
      {"WHICH WOULD YOU", false}, {"WHICH RACE", false},    {"WHICH CLASS", false},
      {"WHICH ALIGNMENT", false}, {"WHAT NAME", false},     {"RETURN WHEN READY", false},
      {"HIT RETURN", false},
  };
  // clang-format on
  for (const Prompt& p : prompts) {
    for (const std::string& reply : odd) {
      Harness h;
      Player player(p.start, reply, p.typeScores);
      // No prompt screen is read back in this test, so none needs to be kept over the many runs.
      h.terminal.keepPrompts = false;
      h.terminal.source = [&player](const Screen& s) { return player.answer(s); };
      const Outcome outcome = h.run();
      const std::string what = std::string(p.start) + " <- '" + reply + "'";
      ASSERT_EQ(outcome, Outcome::Exited) << what;
      // Guards the table itself: a prompt start that never matches would otherwise let the run
      // pass without the odd reply.
      EXPECT_TRUE(player.oddGiven()) << what;
      EXPECT_EQ(player.sheetsShown(), 1) << what;
      const Character& c = h.program.character;
      // These numbers are checked for fractions as well as range, so that a reply like 9.5 or
      // 0.0001 cannot end up as a choice.
      EXPECT_TRUE(c.race >= 1 && c.race <= 7 && c.race == std::floor(c.race)) << what;
      EXPECT_TRUE(c.characterClass >= 1 && c.characterClass <= 10 &&
                  c.characterClass == std::floor(c.characterClass))
          << what;
      EXPECT_TRUE(c.alignment >= 1 && c.alignment <= 9 && c.alignment == std::floor(c.alignment))
          << what;
      // The player's normal answer to the name prompt is empty, and a name must still result.
      EXPECT_FALSE(c.name.empty()) << what;
    }
  }
}

}  // namespace
}  // namespace chargen::testing
