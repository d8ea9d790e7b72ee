// Rule tables: lists of disjoint rows, each with a condition on one or two
// scores, read by one generic lookup. The comparisons are exact on the
// float scores, so a typed fraction between two single-value rows matches
// neither, and a row that matches nothing assigns nothing.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <span>

#include "data/character.h"

namespace chargen {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// One score's condition: strictly above `low` (or at least / anything when
// unbounded) and strictly below `high`, or exactly / at most one value.
struct Condition {
  enum class Kind { Range, Exactly, AtMost };
  Kind kind = Kind::Range;
  float low = -kUnbounded;  // Range: above this
  float high = kUnbounded;  // Range: below this; Exactly / AtMost: the value

  constexpr bool holds(float score) const {
    switch (kind) {
      case Kind::Exactly: return score == high;
      case Kind::AtMost: return score <= high;
      case Kind::Range: break;
    }
    return score > low && score < high;
  }
};

constexpr Condition any() { return {}; }
constexpr Condition below(float v) { return {Condition::Kind::Range, -kUnbounded, v}; }
constexpr Condition above(float v) { return {Condition::Kind::Range, v, kUnbounded}; }
// Strictly between the two bounds: aboveBelow(3, 6) holds for 4 and 5.
constexpr Condition aboveBelow(float low, float high) {
  return {Condition::Kind::Range, low, high};
}
constexpr Condition exactly(float v) { return {Condition::Kind::Exactly, -kUnbounded, v}; }
constexpr Condition atMost(float v) { return {Condition::Kind::AtMost, -kUnbounded, v}; }

// A row keyed by `Keys` scores that assigns `Fields` numbers.
template <std::size_t Keys, std::size_t Fields>
struct RuleRow {
  std::array<Condition, Keys> when;
  std::array<float, Fields> values;
};

// The fields a table assigns, in the order of its value columns.
template <std::size_t Fields>
using FieldList = std::array<float Character::*, Fields>;

// The first row whose every condition holds for the scores, or nullptr.
template <typename Row, std::size_t Keys>
const Row* firstMatchingRow(std::span<const Row> rows, const std::array<float, Keys>& scores) {
  for (const Row& row : rows) {
    bool all = true;
    for (std::size_t k = 0; k < Keys; ++k) all = all && row.when[k].holds(scores[k]);
    if (all) return &row;
  }
  return nullptr;
}

// Assigns the values of the matching row to the fields; true when a row
// applied.
template <std::size_t Keys, std::size_t Fields>
bool applyRuleTable(Character& c, std::span<const RuleRow<Keys, Fields>> rows,
                    const FieldList<Fields>& fields, const std::array<float, Keys>& scores) {
  const auto* row = firstMatchingRow(rows, scores);
  if (row == nullptr) return false;
  for (std::size_t f = 0; f < Fields; ++f) c.*fields[f] = row->values[f];
  return true;
}

}  // namespace chargen
