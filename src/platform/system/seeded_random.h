// The program's random source: a Mersenne twister from a seed. The C++
// standard fixes the twister's output for a seed, and the mapping of that
// output to fractions and dice is our own, so a seed gives the same rolls
// with every compiler and standard library.
#pragma once

#include <cstdint>
#include <random>

#include "rules/random_source.h"

namespace chargen {

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  // 24 random bits times 2^-24: every value is a float below 1, never 1.
  float next() override { return static_cast<float>(engine_() >> 8) * 0x1p-24f; }
  // The 2^32 outputs are cut into n equal runs, the side is the run an
  // output falls in, and an output past the last whole run is drawn again:
  // no side is more likely than another.
  int rollDie(int sides) override;

 private:
  std::mt19937 engine_;
};

}  // namespace chargen
