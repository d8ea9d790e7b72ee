/*
 * Scales one uniform fraction to a die face: 0.5 on 6 sides gives 4.
 */
#include "rules/random_source.h"

#include <cmath>

namespace chargen {

int RandomSource::rollDie(int sides) {
  return static_cast<int>(std::floor(static_cast<float>(sides) * next())) + 1;
}

}  // namespace chargen
