/*
 * Builds a party with no player by drawing each choice from a random source. makePartyMember rolls
 * and draws until race and class are settled, then takes alignment, name and derived values in
 * that order. In makeParty dice and choices share one source, so moving a draw changes the
 * characters a given seed produces.
 */
#include "create/party_maker.h"

#include <algorithm>
#include <span>

#include "data/character_names.h"
#include "data/game_indexes.h"
#include "data/tables.h"
#include "rules/ability_rolls.h"
#include "rules/availability.h"
#include "rules/derived_values.h"

namespace chargen {

namespace {

// The index of one offered entry (flags by index from 1, true withheld),
// each as likely as another; 0 when none is offered.
int drawOffered(RandomSource& random, std::span<const bool> unavailable) {
  const auto offered = std::count(unavailable.begin() + 1, unavailable.end(), false);
  if (offered == 0) return 0;
  auto left = random.rollDie(static_cast<int>(offered));
  for (std::size_t k = 1; k < unavailable.size(); ++k) {
    // left counts down over the offered entries only, since a withheld one stops the test before
    // the decrement. With 2 withheld among 1 to 4, offered is 3, and a roll of 2 passes 1, skips 2
    // and returns 3.
    if (!unavailable[k] && --left == 0) return static_cast<int>(k);
  }
  return 0;
}

bool taken(const std::vector<Character>& party, const std::string& name) {
  return std::ranges::any_of(party, [&](const Character& c) { return c.name == name; });
}

}  // namespace

int DrawnChoices::sex() { return random_.rollDie(2); }

SelectionOrder DrawnChoices::selectionOrder() {
  return random_.rollDie(2) == 1 ? SelectionOrder::RaceFirst : SelectionOrder::ClassFirst;
}

int DrawnChoices::chooseRace(const Character& /*c*/, const CreationState& state) {
  return drawOffered(random_, state.raceUnavailable);
}

int DrawnChoices::chooseClass(const Character& /*c*/, const CreationState& state) {
  return drawOffered(random_, state.classUnavailable);
}

int DrawnChoices::chooseAlignment(const Character& /*c*/, const CreationState& state) {
  return drawOffered(random_, state.alignmentUnavailable);
}

std::string DrawnChoices::chooseName(int raceIndex, int sexIndex,
                                     const std::vector<Character>& party) {
  const std::vector<std::string_view> names = characterNames(raceIndex, sexIndex);
  std::vector<std::string_view> free;
  for (const std::string_view name : names) {
    if (!taken(party, std::string(name))) free.push_back(name);
  }
  if (!free.empty()) {
    return std::string(
        free[static_cast<std::size_t>(random_.rollDie(static_cast<int>(free.size()))) - 1]);
  }
  // Reached when the party holds every name of the list. The race and sex must have a list, as an
  // empty one leaves nothing to pick from.
  const std::string name(
      names[static_cast<std::size_t>(random_.rollDie(static_cast<int>(names.size()))) - 1]);
  // The party is finite, so a free number turns up: with Tobin and Tobin 2 taken, the result is
  // Tobin 3.
  for (int number = 2;; ++number) {
    std::string numbered = name + " " + std::to_string(number);
    if (!taken(party, numbered)) return numbered;
  }
}

Character makePartyMember(RandomSource& dice, DrawnChoices& choices,
                          const std::vector<Character>& party) {
  Character c;
  CreationState state;
  // As the dialogue does: a roll that leaves no class is rolled again.
  do {
    // A fresh state drops the flags left by the attempt that failed.
    state = CreationState{};
    resetOwned(c, kTables.catalog);
    rollAbilities(c, dice);
    c.sex = static_cast<float>(choices.sex());
    state.selectionOrder = choices.selectionOrder();
  } while (!takeRaceAndClass(c, state, dice, choices));
  // Sets the flags chooseAlignment draws from, so it must come before that call and after race and
  // class are settled.
  findAvailableAlignments(c, state);
  c.alignment = static_cast<float>(choices.chooseAlignment(c, state));
  c.name = choices.chooseName(raceIndexOf(c.race), static_cast<int>(c.sex), party);
  deriveCharacterValues(c, dice);
  return c;
}

std::vector<Character> makeParty(int count, RandomSource& random) {
  std::vector<Character> party;
  party.reserve(static_cast<std::size_t>(count));
  DrawnChoices choices(random);
  // Each member joins the party before the next is made, which lets chooseName see the names
  // already used.
  for (int n = 0; n < count; ++n) party.push_back(makePartyMember(random, choices, party));
  return party;
}

}  // namespace chargen
