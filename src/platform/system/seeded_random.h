// The program's random source: a seeded Mersenne twister.
#pragma once

#include <cstdint>
#include <random>

#include "rules/random_source.h"

namespace chargen {

// 24 random bits times 2^-24: every value is a float below 1, never 1.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  float next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937 engine_;
};

}  // namespace chargen
