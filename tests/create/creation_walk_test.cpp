// Whole creation dialogues on a scripted keyboard and exact dice, compared
// screen by screen: the scores, the lists with their refusals, both pages
// of the sheet.
#include <gtest/gtest.h>

#include "create/dialogue_script.h"

namespace chargen::testing {
namespace {

using Rows = std::vector<std::string>;

// Joins the blocks in order, blank strings included. Row positions matter: screenAt keeps at most
// 25 rows ending at the prompt, so one missing blank shifts what a scrolled screen is expected to
// show.
Rows concat(std::initializer_list<Rows> parts) {
  Rows all;
  for (const Rows& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Shown once, when the races are first listed: a refused race brings back the rows but not this
// notice. The comparison is character by character, so spelling and blank rows count.
const Rows kRaceNotice = {
    "RACES OTHER THAT HUMAN MAY REQUIRE DOWNWARD ADJUSTMENT OF CHARACTER ABILITIES",
    "DUE TO RACE MAXIMUMS OF LESS THAN 18",
    "",
    "RACES AVAILABLE TO THIS CHARACTER ARE:",
    "",
};

// Holds no question mark, so expectPromptScreens passes over it. Each walk adds the question
// itself, with its own reply after it.
const Rows kOrderQuestion = {
    "",
    "RACE AND CLASS SELECTION INTERACT",
    "THEREFORE YOU MUST DECIDE WHICH IS MORE IMPORTANT TO YOU",
    "",
};

const Rows kClassHeading = {"", "CLASSES AVAILABLE TO THIS CHARACTER ARE:", ""};
// Unlike the class heading, this one comes back after a refusal, so a walk with a refused
// alignment lists it twice.
const Rows kAlignmentHeading = {"", "THE ALIGNMENTS AVAILABLE TO THIS CHARACTER ARE:", ""};

// Checks the screen at each prompt against the transcript line that holds it.
void expectPromptScreens(const Harness& h, const Rows& transcript, std::size_t firstPrompt,
                         std::size_t lastPrompt) {
  // Runs on from one prompt to the next without a reset, so replies and prompt lines pair up in
  // order. A line with a question mark anywhere counts as a prompt, so a plain message in a
  // transcript must not hold one.
  std::size_t line = 0;
  for (std::size_t n = firstPrompt; n <= lastPrompt; ++n) {
    while (line < transcript.size() && transcript[line].find('?') == std::string::npos) ++line;
    // Stops before screenAt would read past the end when the transcript has fewer prompts than
    // replies. An ASSERT in a void helper leaves only the helper: the calling test goes on with
    // its later checks.
    ASSERT_LT(line, transcript.size()) << "no prompt line for reply " << n;
    EXPECT_EQ(h.promptRows(n), screenAt(transcript, line)) << "at reply " << n;
    // Steps off the prompt just compared; otherwise the search would stop on the same line for the
    // next reply.
    ++line;
  }
}

// Race first, with a refused class and a refused alignment that scroll the screen past 25 rows.
// The 18 strength brings a percentile, shown as 18 / 100 both in the score list and on the sheet.
TEST(CreationWalk, HumanFighterRaceFirstWithTopExceptionalStrength) {
  Harness h;
  // Each score takes nine fractions, three sums of three dice. For the 12, the first sum is 6 + 5
  // + 1 and the other two are 3. Scores are queued before gold because they are drawn first.
  pushRolledScores(h.random, {18, 12, 10, 14, 17, 16}, 100);
  // Five dice of 1 to 40: 7 + 13 + 22 + 35 + 40 makes the 117 gold pieces on the second page of
  // the sheet.
  pushGoldDice(h.random, 4, {7, 13, 22, 35, 40});
  // Reply n answers prompt n, counted from 0. Reply 0 is the main menu, 1 to 3 settle scores, sex
  // and order, 4 to 9 race, class, alignment and name, 10 and 11 leave the sheet's pages, and 12
  // leaves the program. The empty reply 6 takes FIGHTER after class 2 was refused.
  h.replies({"1", "", "M", "RACE", "7", "2", "", "5", "1", "ARNO", "", "", "6"});
  // A run that ended in another way may lack the prompts compared below, so the test stops here
  // instead of going on.
  ASSERT_EQ(h.run(), Outcome::Exited);
  // Six scores of nine dice, one percentile for the 18 strength, and five gold dice.
  EXPECT_EQ(h.random.draws, 54 + 1 + 5);

  // An empty reply to the first question counts as no, and the program prints the NO itself.
  const Rows scores = {
      "YOUR PLAYER CHARTERISTICS ARE:",
      "",
      "STRENGTH             18 / 100",
      "INTELLIGENCE         12",
      "WISDOM               10",
      "DEXTERITY            14",
      "CONSTITUTION         17",
      "CHARISMA             16",
      "",
      "DO YOU WISH TO TRY AGAIN?",
      "NO",
      "",
      "IS THIS CHARACTER (M)ALE OR (F)EMALE ? M",
      "MALE",
  };
  // The last of these prompts is row 18, counted from 0, so nothing has scrolled and the three
  // screens all begin at the scores' heading. Choosing the race first then clears the screen,
  // which is why the next transcript starts afresh.
  const Rows beforeRaces =
      concat({scores, kOrderQuestion, {"WHICH WOULD YOU LIKE TO CHOOSE FIRST? RACE"}});
  expectPromptScreens(h, beforeRaces, 1, 3);

  // Number 2 is not offered, so typing it is refused and these rows, closing blank included, are
  // printed again without their heading. The first class prompt is row 24 and fills the 25 rows
  // exactly; the second is row 32, and its screen shows rows 8 to 32.
  const Rows offeredClasses = {" 1  CLERIC", " 3  FIGHTER",  " 6  MAGIC USER",
                               " 8  THIEF",  " 9  ASSASSIN", ""};
  // Number 5 is withheld, which makes the typed 5 a refusal. The second alignment prompt falls on
  // row 60, so its screen starts at row 36.
  const Rows fighterAlignments = {" 1 LAWFUL GOOD",    " 2 NEUTRAL GOOD",    " 3 CHAOTIC GOOD",
                                  " 4 LAWFUL NEUTRAL", " 6 CHAOTIC NEUTRAL", " 7 LAWFUL EVIL",
                                  " 8 NEUTRAL EVIL",   " 9 CHAOTIC EVIL",    ""};
  // clang-format off
  const Rows choices = concat({
      kRaceNotice,
      {" 1 DWARF", " 2 ELF", " 3 GNOME", " 4 HALF-ELF", " 5 HALFLING", " 6 HALF-ORC",
       " 7 HUMAN", "", "WHICH RACE DO YOU PREFER (1-7)? 7", "HUMAN"},
      kClassHeading,
      offeredClasses,
      {"WHICH CLASS DO YOU PREFER (1-10)? 2",
       "THAT CLASS IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN"},
      offeredClasses,
      {"WHICH CLASS DO YOU PREFER (1-10)?", " FIGHTER"},
      kAlignmentHeading,
      fighterAlignments,
      {"WHICH ALIGNMENT WOULD YOU PREFER? 5",
       "THAT ALIGNMENT IS NOT AVAILABLE TO THIS CHARACTER, TRY AGAIN."},
      kAlignmentHeading,
      fighterAlignments,
      {"WHICH ALIGNMENT WOULD YOU PREFER? 1", "LAWFUL GOOD", "",
       "WHAT NAME WILL THIS CHARACTER GO BY? ARNO"},
  });
  // clang-format on
  expectPromptScreens(h, choices, 4, 9);

  // clang-format off
  EXPECT_EQ(h.promptRows(10), (Rows{
      "                           CHARACTER NAME:   ARNO",
      "",
      "ABILITIES:",
      "",
      "STRENGTH             18 / 100",
      "INTELLIGENCE         12",
      "WISDOM               10",
      "DEXTERITY            14",
      "CONSTITUTION         17",
      "CHARISMA             16",
      "",
      "RACE: HUMAN",
      "",
      "CLASS:  FIGHTER",
      "",
      "SEX: MALE",
      "",
      "ALIGNMENT: LAWFUL GOOD",
      "",
      "",
      "RETURN WHEN READY TO CONTINUE?",
  }));
  // clang-format on
  // clang-format off
  EXPECT_EQ(h.promptRows(11), (Rows{
      "ABILITY ADJUSTMENTS",
      "",
      "HIT PROBILITY                3",
      "DAMAGE ADJUSTMENT            6",
      "WEIGHT ALLOWANCE             3000 #",
      "OPEN DOORS ON A          1-  5",
      "BEND BARS/ LIFT GATES        40 %",
      "MAGICAL ATTACK ADJUSTMENT    0",
      "",
      "HIT POINT ADJUSTMENT         3  /HIT DIE",
      "SYSTEM SHOCK SURVIVAL        97 %",
      "RESURUCTION SURVIVAL         98 %",
      "",
      "MAX NUMBER OF HENCHMEN       8",
      "LOYALTY BASE                 20 %",
      "REACTION ADJUSTMENT          25 %",
      "",
      "SAVINGS =  117  GOLD PIECES",
      "HIT RETURN TO CONTINUE",
  }));
  // clang-format on
  // After the sheet, the main menu from a cleared screen.
  EXPECT_EQ(h.promptRows(12).front(), "               MAIN MENU");
}

// The class list goes on below the earlier rows; here the clearing comes only with the race
// notice. ELF raises dexterity from 12.5 to 13.5, keeping the fraction, and lowers constitution
// from 13 to 12, with the 13 shown beside it.
TEST(CreationWalk, TypedMagicUserOfIntelligence19ClassFirstThenElf) {
  Harness h;
  // The roll comes before the question that lets the player type scores, so its dice are needed
  // although none of these scores is kept.
  pushRolledScores(h.random, {3, 3, 3, 3, 3, 3});
  // Two dice where the FIGHTER had five, with the same range: 33 + 40 makes 73 gold pieces.
  pushGoldDice(h.random, 4, {33, 40});
  // T opens the typed scores. The strength bonus is asked for even at strength 9, so the 0 answers
  // it; without it the later replies would reach the wrong prompts. After race 2, the empty
  // replies give CHAOTIC NEUTRAL, the name MR. E and the two returns at the sheet.
  h.replies({"1", "T", "9", "0", "19", "12", "12.5", "13", "14", "F", "CLASS", "6", "1", "2", "",
             "", "", "", "6"});
  ASSERT_EQ(h.run(), Outcome::Exited);
  // Typing scores draws no dice, and a rolled strength of 3 needs no percentile.
  EXPECT_EQ(h.random.draws, 54 + 2);

  // The typed scores are not shown again: "NO", and the sex question.
  // clang-format off
  const Rows dialogue = concat({
      {"YOUR PLAYER CHARTERISTICS ARE:", "", "STRENGTH             3",
       "INTELLIGENCE         3", "WISDOM               3", "DEXTERITY            3",
       "CONSTITUTION         3", "CHARISMA             3", "", "DO YOU WISH TO TRY AGAIN? T",
       "STRENGTH =? 9", "STRENGTH BONUS? 0", "INTELLIGENCE =? 19", "WISDOM =? 12",
       "DEXTERITY =? 12.5", "CONSTITUTION =? 13", "CHARISMA =? 14", "NO", "",
       "IS THIS CHARACTER (M)ALE OR (F)EMALE ? F", "FEMALE"},
      kOrderQuestion,
      {"WHICH WOULD YOU LIKE TO CHOOSE FIRST? CLASS", "CLASS"},
      kClassHeading,
      {" 1  CLERIC", " 3  FIGHTER", " 6  MAGIC USER", " 8  THIEF", "",
       "WHICH CLASS DO YOU PREFER (1-10)? 6"},
  });
  // clang-format on
  expectPromptScreens(h, dialogue, 1, 11);

  // Class first: only the races a MAGIC USER may be.
  // clang-format off
  const Rows races = concat({
      kRaceNotice,
      {" 2 ELF", " 4 HALF-ELF", " 7 HUMAN", "", "WHICH RACE DO YOU PREFER (1-7)? 1",
       "THAT RACE IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN", " 2 ELF", " 4 HALF-ELF",
       " 7 HUMAN", "", "WHICH RACE DO YOU PREFER (1-7)? 2", "ELF"},
      kAlignmentHeading,
      {" 1 LAWFUL GOOD", " 2 NEUTRAL GOOD", " 3 CHAOTIC GOOD", " 4 LAWFUL NEUTRAL",
       " 6 CHAOTIC NEUTRAL", " 7 LAWFUL EVIL", " 8 NEUTRAL EVIL", " 9 CHAOTIC EVIL", "",
       "WHICH ALIGNMENT WOULD YOU PREFER?", "CHAOTIC NEUTRAL", "",
       "WHAT NAME WILL THIS CHARACTER GO BY?"},
  });
  // clang-format on
  expectPromptScreens(h, races, 12, 15);

  // clang-format off
  EXPECT_EQ(h.promptRows(16), (Rows{
      "                           CHARACTER NAME:   MR. E",
      "",
      "ABILITIES:",
      "",
      "STRENGTH             9",
      "INTELLIGENCE         19",
      "WISDOM               12",
      "DEXTERITY            13.5",
      "CONSTITUTION         12    ( 13 )",
      "CHARISMA             14",
      "",
      "RACE: ELF",
      "",
      "CLASS:  MAGIC USER",
      "",
      "SEX: FEMALE",
      "",
      "ALIGNMENT: CHAOTIC NEUTRAL",
      "",
      "",
      "RETURN WHEN READY TO CONTINUE?",
  }));
  // clang-format on
  // clang-format off
  EXPECT_EQ(h.promptRows(17), (Rows{
      "ABILITY ADJUSTMENTS",
      "",
      "HIT PROBILITY                0",
      "DAMAGE ADJUSTMENT            0",
      "WEIGHT ALLOWANCE             0 #",
      "OPEN DOORS ON A          1-  2",
      "BEND BARS/ LIFT GATES        1 %",
      "",
      "CHANCE TO KNOW EACH LISTED SPELL           95 %",
      "MINIMUM NUMBER OF SPELLS/LEVEL             10",
      "MAXIMUM NUMBER OF SPELLS/LEVEL            ALL",
      "MAGICAL ATTACK ADJUSTMENT    0",
      "",
      "HIT POINT ADJUSTMENT         0  /HIT DIE",
      "SYSTEM SHOCK SURVIVAL        80 %",
      "RESURUCTION SURVIVAL         85 %",
      "",
      "MAX NUMBER OF HENCHMEN       6",
      "LOYALTY BASE                 5 %",
      "REACTION ADJUSTMENT          10 %",
      "",
      "SAVINGS =  73  GOLD PIECES",
      "HIT RETURN TO CONTINUE",
  }));
  // clang-format on
}

// HALF-ELF leaves the six scores as rolled, so the sheet shows no base values in brackets. For
// this DRUID the second page adds a spell bonus and a chance of spell failure.
TEST(CreationWalk, HalfElfDruidWithRefusedRacesAndTheOneNeutralRow) {
  Harness h;
  pushRolledScores(h.random, {13, 10, 14, 11, 9, 15});
  // Three dice of 1 to 60: 7 + 33 + 60 makes 100 gold pieces.
  pushGoldDice(h.random, 6, {7, 33, 60});
  // A single lower-case letter is enough for the first three questions. The empty alignment reply
  // stands for CHAOTIC NEUTRAL, which a DRUID may not have, so the default is refused like a typed
  // number and 5 has to follow.
  h.replies({"1", "n", "f", "r", "1", "1", "4", "2", "", "5", "WILLOW", "", "", "6"});
  ASSERT_EQ(h.run(), Outcome::Exited);

  // Printed three times, these rows put the third race prompt on row 24, the last row at which the
  // whole notice is still on the screen.
  const Rows races = {" 2 ELF", " 3 GNOME", " 4 HALF-ELF", " 7 HUMAN", ""};
  const Rows refusal = {"THAT RACE IS UNAVAILABLE TO THIS CHARACTER, TRY AGAIN"};
  // A single offer is still asked for and is not taken by itself.
  const Rows neutral = {" 5 NEUTRAL", ""};
  // Two refusals: the message twice, the rows three times, the heading once.
  // clang-format off
  const Rows dialogue = concat({
      kRaceNotice, races, {"WHICH RACE DO YOU PREFER (1-7)? 1"}, refusal, races,
      {"WHICH RACE DO YOU PREFER (1-7)? 1"}, refusal, races,
      {"WHICH RACE DO YOU PREFER (1-7)? 4", "HALF-ELF"},
      kClassHeading,
      {" 1  CLERIC", " 2  DRUID", " 3  FIGHTER", " 6  MAGIC USER", " 8  THIEF", "",
       "WHICH CLASS DO YOU PREFER (1-10)? 2", " DRUID"},
      kAlignmentHeading, neutral,
      {"WHICH ALIGNMENT WOULD YOU PREFER?",
       "THAT ALIGNMENT IS NOT AVAILABLE TO THIS CHARACTER, TRY AGAIN."},
      kAlignmentHeading, neutral,
      {"WHICH ALIGNMENT WOULD YOU PREFER? 5", "NEUTRAL", "",
       "WHAT NAME WILL THIS CHARACTER GO BY? WILLOW"},
  });
  // clang-format on
  expectPromptScreens(h, dialogue, 4, 10);

  // clang-format off
  EXPECT_EQ(h.promptRows(11), (Rows{
      "                           CHARACTER NAME:   WILLOW",
      "",
      "ABILITIES:",
      "",
      "STRENGTH             13",
      "INTELLIGENCE         10",
      "WISDOM               14",
      "DEXTERITY            11",
      "CONSTITUTION         9",
      "CHARISMA             15",
      "",
      "RACE: HALF-ELF",
      "",
      "CLASS:  DRUID",
      "",
      "SEX: FEMALE",
      "",
      "ALIGNMENT: NEUTRAL",
      "",
      "",
      "RETURN WHEN READY TO CONTINUE?",
  }));
  // clang-format on
  // clang-format off
  EXPECT_EQ(h.promptRows(12), (Rows{
      "ABILITY ADJUSTMENTS",
      "",
      "HIT PROBILITY                0",
      "DAMAGE ADJUSTMENT            0",
      "WEIGHT ALLOWANCE             100 #",
      "OPEN DOORS ON A          1-  2",
      "BEND BARS/ LIFT GATES        4 %",
      "MAGICAL ATTACK ADJUSTMENT    0",
      "",
      "SPELL BONUS   2 1st level",
      "CHANCE OF SPELL FAILURE      0 %",
      "",
      "HIT POINT ADJUSTMENT         0  /HIT DIE",
      "SYSTEM SHOCK SURVIVAL        65 %",
      "RESURUCTION SURVIVAL         70 %",
      "",
      "MAX NUMBER OF HENCHMEN       7",
      "LOYALTY BASE                 15 %",
      "REACTION ADJUSTMENT          15 %",
      "",
      "SAVINGS =  100  GOLD PIECES",
      "HIT RETURN TO CONTINUE",
  }));
  // clang-format on
}

// DWARF turns constitution 18 into 19 and charisma 18 into 16, and the sheet keeps the rolled 18
// in brackets beside each. The second page follows the changed scores: henchmen, loyalty and
// reaction match those of the human fighter with charisma 16. The MONK walk has only three skill
// lines, without PICKING POCKETS.
TEST(CreationWalk, DwarfThiefShowsBaseValuesAndAllFourThiefLines) {
  Harness h;
  pushRolledScores(h.random, {17, 9, 8, 9, 18, 18});
  // Two dice of 1 to 60: 1 + 59 makes 60 gold pieces.
  pushGoldDice(h.random, 6, {1, 59});
  // The first three empty replies keep the scores, choose MALE and put the race first. The one
  // after class 8 takes CHAOTIC NEUTRAL, which a THIEF may have, so here the default is accepted.
  h.replies({"1", "", "", "", "1", "8", "", "GRIMSBY", "", "", "6"});
  ASSERT_EQ(h.run(), Outcome::Exited);

  // clang-format off
  const Rows dialogue = concat({
      kRaceNotice,
      {" 1 DWARF", " 2 ELF", " 3 GNOME", " 4 HALF-ELF", " 5 HALFLING", " 6 HALF-ORC",
       " 7 HUMAN", "", "WHICH RACE DO YOU PREFER (1-7)? 1", "DWARF"},
      kClassHeading,
      {" 3  FIGHTER", " 8  THIEF", "", "WHICH CLASS DO YOU PREFER (1-10)? 8", " THIEF"},
      kAlignmentHeading,
      {" 2 NEUTRAL GOOD", " 4 LAWFUL NEUTRAL", " 6 CHAOTIC NEUTRAL", " 7 LAWFUL EVIL",
       " 8 NEUTRAL EVIL", " 9 CHAOTIC EVIL", "", "WHICH ALIGNMENT WOULD YOU PREFER?",
       "CHAOTIC NEUTRAL", "", "WHAT NAME WILL THIS CHARACTER GO BY? GRIMSBY"},
  });
  // clang-format on
  expectPromptScreens(h, dialogue, 4, 7);

  // clang-format off
  EXPECT_EQ(h.promptRows(8), (Rows{
      "                           CHARACTER NAME:   GRIMSBY",
      "",
      "ABILITIES:",
      "",
      "STRENGTH             17",
      "INTELLIGENCE         9",
      "WISDOM               8",
      "DEXTERITY            9",
      "CONSTITUTION         19    ( 18 )",
      "CHARISMA             16    ( 18 )",
      "",
      "RACE: DWARF",
      "",
      "CLASS:  THIEF",
      "",
      "SEX: MALE",
      "",
      "ALIGNMENT: CHAOTIC NEUTRAL",
      "",
      "",
      "RETURN WHEN READY TO CONTINUE?",
  }));
  // clang-format on
  // clang-format off
  EXPECT_EQ(h.promptRows(9), (Rows{
      "ABILITY ADJUSTMENTS",
      "",
      "HIT PROBILITY                1",
      "DAMAGE ADJUSTMENT            1",
      "WEIGHT ALLOWANCE             500 #",
      "OPEN DOORS ON A          1-  3",
      "BEND BARS/ LIFT GATES        13 %",
      "MAGICAL ATTACK ADJUSTMENT    0",
      "",
      "HIT POINT ADJUSTMENT         2  /HIT DIE",
      "SYSTEM SHOCK SURVIVAL        99 %",
      "RESURUCTION SURVIVAL         100 %",
      "",
      "MAX NUMBER OF HENCHMEN       8",
      "LOYALTY BASE                 20 %",
      "REACTION ADJUSTMENT          25 %",
      "",
      "CLIMBING WALLS              -10 %         OPENING LOCKS    0 %",
      "LOCATING/REMOVING TRAPS      5 %          MOVING SILENTLY -20 %",
      "HIDING IN SHADOWS           -10 %         HEAR NOISE       0 %",
      "PICKING POCKETS             -15 %         READ LANGUAGES  -5 %",
      "",
      "SAVINGS =  60  GOLD PIECES",
      "HIT RETURN TO CONTINUE",
  }));
  // clang-format on
}

// The sheet has one space after CLASS: for MONK and two for the other classes walked here, because
// their table names begin with a space.
TEST(CreationWalk, HumanMonkClassFirstFromAFractionalEntry) {
  Harness h;
  pushRolledScores(h.random, {16, 10, 15, 15, 11, 10});
  // A factor of 0.4 gives dice of 1 to 4, so 1 + 2 + 3 + 4 + 4 makes 14 gold pieces. The fraction
  // for a 4 is 3.5 / 4, or 0.875.
  pushGoldDice(h.random, 0.4f, {1, 2, 3, 4, 4});
  // Lower-case words and letters are both accepted. The empty race reply gives HUMAN, the one race
  // offered.
  h.replies({"1", "no", "m", "c", "9.6", "", "3", "7", "ZEN", "", "", "6"});
  ASSERT_EQ(h.run(), Outcome::Exited);

  // The rows keep their own numbers and are not counted afresh, so 7 picks LAWFUL EVIL and 3 is
  // refused.
  const Rows monkAlignments = {" 1 LAWFUL GOOD", " 4 LAWFUL NEUTRAL", " 7 LAWFUL EVIL", ""};
  // 9.6 rounds to 10: the MONK. A MONK may only be HUMAN.
  // clang-format off
  const Rows classes = concat({
      {"YOUR PLAYER CHARTERISTICS ARE:", "", "STRENGTH             16",
       "INTELLIGENCE         10", "WISDOM               15", "DEXTERITY            15",
       "CONSTITUTION         11", "CHARISMA             10", "", "DO YOU WISH TO TRY AGAIN? no",
       "NO", "", "IS THIS CHARACTER (M)ALE OR (F)EMALE ? m", "MALE"},
      kOrderQuestion,
      {"WHICH WOULD YOU LIKE TO CHOOSE FIRST? c", "CLASS"},
      kClassHeading,
      {" 1  CLERIC", " 3  FIGHTER", " 6  MAGIC USER", " 8  THIEF", " 10 MONK", "",
       "WHICH CLASS DO YOU PREFER (1-10)? 9.6"},
  });
  // clang-format on
  expectPromptScreens(h, classes, 1, 4);
  // clang-format off
  const Rows races = concat({
      kRaceNotice,
      {" 7 HUMAN", "", "WHICH RACE DO YOU PREFER (1-7)?", "HUMAN"},
      kAlignmentHeading, monkAlignments,
      {"WHICH ALIGNMENT WOULD YOU PREFER? 3",
       "THAT ALIGNMENT IS NOT AVAILABLE TO THIS CHARACTER, TRY AGAIN."},
      kAlignmentHeading, monkAlignments,
      {"WHICH ALIGNMENT WOULD YOU PREFER? 7", "LAWFUL EVIL", "",
       "WHAT NAME WILL THIS CHARACTER GO BY? ZEN"},
  });
  // clang-format on
  expectPromptScreens(h, races, 5, 8);

  // clang-format off
  EXPECT_EQ(h.promptRows(9), (Rows{
      "                           CHARACTER NAME:   ZEN",
      "",
      "ABILITIES:",
      "",
      "STRENGTH             16",
      "INTELLIGENCE         10",
      "WISDOM               15",
      "DEXTERITY            15",
      "CONSTITUTION         11",
      "CHARISMA             10",
      "",
      "RACE: HUMAN",
      "",
      "CLASS: MONK",
      "",
      "SEX: MALE",
      "",
      "ALIGNMENT: LAWFUL EVIL",
      "",
      "",
      "RETURN WHEN READY TO CONTINUE?",
  }));
  // clang-format on
  // clang-format off
  EXPECT_EQ(h.promptRows(10), (Rows{
      "ABILITY ADJUSTMENTS",
      "",
      "HIT PROBILITY                0",
      "DAMAGE ADJUSTMENT            0",
      "WEIGHT ALLOWANCE             350 #",
      "OPEN DOORS ON A          1-  3",
      "BEND BARS/ LIFT GATES        10 %",
      "MAGICAL ATTACK ADJUSTMENT    1",
      "",
      "HIT POINT ADJUSTMENT         0  /HIT DIE",
      "SYSTEM SHOCK SURVIVAL        75 %",
      "RESURUCTION SURVIVAL         80 %",
      "",
      "MAX NUMBER OF HENCHMEN       4",
      "LOYALTY BASE                 0 %",
      "REACTION ADJUSTMENT          0 %",
      "",
      "CLIMBING WALLS               0 %          OPENING LOCKS    0 %",
      "LOCATING/REMOVING TRAPS      0 %          MOVING SILENTLY  0 %",
      "HIDING IN SHADOWS            0 %          HEAR NOISE       0 %",
      "",
      "SAVINGS =  14  GOLD PIECES",
      "HIT RETURN TO CONTINUE",
  }));
  // clang-format on
}

}  // namespace
}  // namespace chargen::testing
