/*
 * Draws every decision that createByRules asks for, and repeats that creation until the party is
 * full. makeParty first checks that the table leaves some class possible, then gives each member a
 * fresh DrawnChoices that refers to the growing party, so later members avoid the names, and under
 * `distinct` the classes, of earlier ones. Dice and choices share one random source, so adding,
 * dropping or reordering a draw changes what a seed produces from there on.
 */
#include "rules/party_maker.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/character_names.h"
#include "data/game_indexes.h"

namespace chargen {

namespace {

// The index of one offered entry (flags by index from 1, true withheld),
// each as likely as another; 0 when none is offered.
int drawOffered(RandomSource& random, std::span<const bool> unavailable) {
  const auto offered = std::count(unavailable.begin() + 1, unavailable.end(), false);
  if (offered == 0) return 0;
  auto left = random.rollDie(static_cast<int>(offered));
  for (std::size_t k = 1; k < unavailable.size(); ++k) {
    // A withheld entry leaves the count alone. With entries 2 and 4 of four offered and a die of
    // 2, entry 2 brings `left` to 1 and entry 4 brings it to 0, so 4 is returned.
    if (!unavailable[k] && --left == 0) return static_cast<int>(k);
  }
  return 0;
}

// The offered entries that the table allows too.
template <std::size_t N>
std::array<bool, N> withheldOrRefused(const std::array<bool, N>& unavailable,
                                      const std::array<bool, N>& allowed) {
  std::array<bool, N> withheld{};
  for (std::size_t k = 0; k < N; ++k) withheld[k] = unavailable[k] || !allowed[k];
  return withheld;
}

bool taken(const std::vector<Character>& party, const std::string& name) {
  return std::ranges::any_of(party, [&](const Character& c) { return c.name == name; });
}

}  // namespace

DrawnChoices::DrawnChoices(RandomSource& random, const std::vector<Character>& party,
                           TableRules rules)
    : random_(random), party_(party), rules_(rules) {}

ScoresDecision DrawnChoices::decideScores(Character& /*c*/) {
  // Counted before the comparison, so roll 100000 is still kept and the next call gives up.
  return ++rolls_ > kRollLimit ? ScoresDecision::GiveUp : ScoresDecision::Keep;
}

int DrawnChoices::chooseSex() { return random_.rollDie(2); }

SelectionOrder DrawnChoices::chooseSelectionOrder() {
  return random_.rollDie(2) == 1 ? SelectionOrder::RaceFirst : SelectionOrder::ClassFirst;
}

int DrawnChoices::chooseRace(const Character& /*c*/, const CreationState& state) {
  return drawOffered(random_, withheldOrRefused(state.raceUnavailable, rules_.races));
}

int DrawnChoices::chooseClass(const Character& /*c*/, const CreationState& state) {
  std::array<bool, cls::kCount + 1> withheld =
      withheldOrRefused(state.classUnavailable, rules_.classes);
  if (rules_.distinct) {
    // The possible classes that no one has yet; while one is left, only
    // those.
    std::array<bool, cls::kCount + 1> open{};
    bool anyOpen = false;
    for (int k = 1; k <= cls::kCount; ++k) {
      open[k] =
          classPossible(rules_, k) && std::ranges::none_of(party_, [k](const Character& member) {
            return classIndexOf(member.characterClass) == k;
          });
      anyOpen = anyOpen || open[k];
    }
    // An open class is judged by the table, not by this roll: if the scores withhold every open
    // one, the draw gives 0 instead of repeating a held class. Once all possible classes are held,
    // repeats are allowed.
    if (anyOpen) {
      for (int k = 1; k <= cls::kCount; ++k) withheld[k] = withheld[k] || !open[k];
    }
  }
  return drawOffered(random_, withheld);
}

int DrawnChoices::chooseAlignment(const Character& /*c*/, const CreationState& state) {
  return drawOffered(random_, withheldOrRefused(state.alignmentUnavailable, rules_.alignments));
}

std::string DrawnChoices::chooseName(const Character& c) {
  const std::vector<std::string_view> names =
      characterNames(raceIndexOf(c.race), static_cast<int>(c.sex));
  std::vector<std::string_view> free;
  for (const std::string_view name : names) {
    if (!taken(party_, std::string(name))) free.push_back(name);
  }
  if (!free.empty()) {
    return std::string(
        free[static_cast<std::size_t>(random_.rollDie(static_cast<int>(free.size()))) - 1]);
  }
  const std::string name(
      names[static_cast<std::size_t>(random_.rollDie(static_cast<int>(names.size()))) - 1]);
  // When the plain name and its form with 2 are both held, the form with 3 is returned; the party
  // is finite, so the search ends.
  for (int number = 2;; ++number) {
    std::string numbered = name + " " + std::to_string(number);
    if (!taken(party_, numbered)) return numbered;
  }
}

Character makePartyMember(RandomSource& dice, RollMethod method, DrawnChoices& choices) {
  Character c;
  if (!createByRules(c, dice, method, choices)) {
    throw PartyNotMade("no character met the table's rules in " + std::to_string(kRollLimit) +
                       " rolls");
  }
  return c;
}

std::vector<Character> makeParty(int count, RandomSource& random, const TableRules& rules,
                                 RollMethod method) {
  // Without this check, impossible rules would fail only after a first member had used up all its
  // rolls.
  bool anyClass = false;
  for (int k = 1; k <= cls::kCount; ++k) anyClass = anyClass || classPossible(rules, k);
  if (!anyClass) {
    throw PartyNotMade("no class the table allows may be of a race and an alignment it allows");
  }
  std::vector<Character> party;
  party.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    // Made anew for each member so that its roll count starts at zero.
    DrawnChoices choices(random, party, rules);
    party.push_back(makePartyMember(random, method, choices));
  }
  return party;
}

}  // namespace chargen
