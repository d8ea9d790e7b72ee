// The program's one source of chance: uniform fractions r, 0 <= r < 1,
// and dice.
#pragma once

namespace chargen {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
  // A die of n sides (n >= 1): floor(n * r) + 1, computed in float. A
  // source that holds more than a float fraction's 2^24 values, which do
  // not split evenly into n, gives every side the same chance instead.
  virtual int rollDie(int sides);
};

}  // namespace chargen
