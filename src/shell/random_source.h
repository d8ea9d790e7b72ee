// The program's one source of uniform fractions r, 0 <= r < 1.
#pragma once

#include <cstdint>
#include <random>

namespace chargen {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual float next() = 0;
};

// 24 random bits times 2^-24: every value is a float below 1, never 1.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  float next() override {
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
  }

 private:
  std::mt19937 engine_;
};

// A die of n sides: floor(n * r) + 1, computed in float.
int rollDie(RandomSource& random, int sides);

}  // namespace chargen
