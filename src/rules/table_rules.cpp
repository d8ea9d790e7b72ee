/*
 * Turns comma-separated lists of names into arrays of flags and tests whether a class is still
 * possible under such flags. The three public readers differ only in the name table, words and
 * aliases they hand to one shared reader. That reader clears the flags, then lets each entry set
 * its own. Flag k belongs to name k - 1 of the table, because the indexes count from 1.
 */
#include "rules/table_rules.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "data/tables.h"
#include "rules/alignments.h"
#include "rules/race_and_class.h"

namespace chargen {

namespace {

// A name as a list gives it: lower case, a hyphen for each blank, the
// blanks around it left out.
std::string listForm(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::string form;
  for (const char ch : name) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char above 127 may have.
    form += ch == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return form;
}

// The entries between the commas, each in list form.
std::vector<std::string> entriesOf(std::string_view list) {
  // There is one entry more than there are commas, so an empty list gives one empty entry and
  // "elf,," gives "elf" and two empty ones.
  std::vector<std::string> entries;
  for (;;) {
    const std::size_t comma = list.find(',');
    entries.push_back(listForm(list.substr(0, comma)));
    if (comma == std::string_view::npos) return entries;
    list.remove_prefix(comma + 1);
  }
}

// Sets the flag of every name that the entry names: the name itself, or
// for a word of `words`, every name that holds it. False when none.
bool markNamed(const std::string& entry, NameList names, std::span<bool> allowed,
               std::span<const std::string_view> words) {
  bool named = false;
  // An entry counts as a word only when it equals one of `words`; any other entry must match a
  // whole name.
  const bool word = std::ranges::find(words, entry) != words.end();
  for (std::size_t k = 1; k < allowed.size(); ++k) {
    const std::string name = listForm(names[k - 1]);
    // The added hyphens restrict the match to whole words: "-lawful-good-" holds "-good-", but a
    // name with "good" inside a longer word would not match.
    const bool holds = word && ("-" + name + "-").find("-" + entry + "-") != std::string::npos;
    if (name == entry || holds) {
      allowed[k] = true;
      named = true;
    }
  }
  return named;
}

std::optional<std::string> readList(
    std::string_view list, NameList names, std::span<bool> allowed,
    std::span<const std::string_view> words = {},
    std::span<const std::pair<std::string_view, int>> aliases = {}) {
  // The flags may come in all true, so they are cleared first; otherwise a list could not narrow
  // anything. When an entry is refused, the flags of the entries before it stay set.
  std::ranges::fill(allowed, false);
  for (const std::string& entry : entriesOf(list)) {
    // Aliases are tried before the names, and each sets exactly one flag, so its index must lie
    // within `allowed`.
    const auto alias = std::ranges::find(aliases, entry, &std::pair<std::string_view, int>::first);
    if (alias != aliases.end()) {
      allowed[static_cast<std::size_t>(alias->second)] = true;
    } else if (entry.empty() || !markNamed(entry, names, allowed, words)) {
      // An empty entry is refused before it is compared with the names, so a doubled or trailing
      // comma fails the list.
      return entry;
    }
  }
  return std::nullopt;
}

constexpr std::string_view kAlignmentWords[] = {"good", "evil", "lawful", "chaotic"};
// The usual spelling beside the game's own.
constexpr std::pair<std::string_view, int> kClassAliases[] = {{"paladin", cls::kPaladin}};

}  // namespace

std::optional<std::string> readAlignmentList(std::string_view list,
                                             std::array<bool, kAlignmentCount + 1>& allowed) {
  return readList(list, kTables.names.alignmentNames, allowed, kAlignmentWords);
}

std::optional<std::string> readRaceList(std::string_view list,
                                        std::array<bool, race::kCount + 1>& allowed) {
  return readList(list, kTables.names.raceNames, allowed);
}

std::optional<std::string> readClassList(std::string_view list,
                                         std::array<bool, cls::kCount + 1>& allowed) {
  return readList(list, kTables.names.classNames, allowed, {}, kClassAliases);
}

// Race and alignment are searched separately, since neither test depends on the other's choice. If
// no race or no alignment is allowed, the answer is false. The index is not range-checked, and
// `distinct` plays no part here.
bool classPossible(const TableRules& rules, int classIndex) {
  if (!rules.classes[static_cast<std::size_t>(classIndex)]) return false;
  bool race = false;
  for (int r = 1; r <= race::kCount; ++r)
    race = race || (rules.races[r] && raceMayTakeClass(r, classIndex));
  bool alignment = false;
  for (int a = 1; a <= kAlignmentCount; ++a) {
    alignment = alignment || (rules.alignments[a] && classAllowsAlignment(classIndex, a));
  }
  return race && alignment;
}

}  // namespace chargen
