#include "rules/random_source.h"

#include <cmath>

namespace chargen {

int rollDie(RandomSource& random, int sides) {
  return static_cast<int>(std::floor(static_cast<float>(sides) * random.next())) + 1;
}

}  // namespace chargen
