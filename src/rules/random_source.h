// The program's one source of uniform fractions r, 0 <= r < 1.
#pragma once

namespace chargen {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
};

// A die of n sides: floor(n * r) + 1, computed in float.
int rollDie(RandomSource& random, int sides);

}  // namespace chargen
