#include "data/whole_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chargen {

int roundToWhole(float value) {
  if (std::isnan(value)) return 0;
  constexpr double kHighest = std::numeric_limits<int>::max();
  constexpr double kLowest = std::numeric_limits<int>::min();
  const double x = value;
  if (x >= kHighest) return std::numeric_limits<int>::max();
  if (x <= kLowest) return std::numeric_limits<int>::min();
  // Truncate, then step away from zero for a half or more; exact in double
  // for every float, and without the maths library, whose pages alone
  // would cost the program a third of a mebibyte at start-up.
  const auto whole = static_cast<long long>(x);
  const double fraction = x - static_cast<double>(whole);
  long long rounded = whole;
  if (fraction >= 0.5) ++rounded;
  if (fraction <= -0.5) --rounded;
  return static_cast<int>(std::clamp<long long>(rounded, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int tableIndex(float value, int first, int last, IndexRule rule) {
  const int whole = roundToWhole(value);
  switch (rule) {
    case IndexRule::Exact:
      if (static_cast<float>(whole) != value) return 0;
      break;
    case IndexRule::RangeThenRound:
      // Written so that NaN, which compares false, is no entry either.
      if (!(value >= static_cast<float>(first) && value <= static_cast<float>(last))) return 0;
      break;
    case IndexRule::RoundThenRange: break;
  }
  return whole >= first && whole <= last ? whole : 0;
}

}  // namespace chargen
