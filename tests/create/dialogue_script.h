// Helpers for scripted creation dialogues: random fractions that give
// chosen dice, and the screen that a transcript of lines leaves.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/harness.h"

namespace chargen::testing {

// The fraction that makes a die of `sides` show `face`.
inline float faceOf(int face, int sides) {
  return (static_cast<float>(face) - 0.5f) / static_cast<float>(sides);
}

// Fractions that make the roll give these six scores: for each ability the
// first sum is the score and the other two sums are 3. A strength of 18
// is followed by the fraction for its percentile.
inline void pushRolledScores(ScriptedRandom& random, const std::array<int, 6>& scores,
                             int percentile = 0) {
  for (int score : scores) {
    const int first = std::min(6, score - 2);
    const int second = std::min(6, score - first - 1);
    for (int face : {first, second, score - first - second}) random.push(faceOf(face, 6));
    for (int n = 0; n < 6; ++n) random.push(faceOf(1, 6));
  }
  if (scores[0] == 18) {
    if (percentile < 1 || percentile > 100) ADD_FAILURE() << "an 18 strength needs its percentile";
    random.push(faceOf(percentile, 100));
  }
}

// Fractions for starting-gold dice of factor s: each value 1 to 10 s.
inline void pushGoldDice(ScriptedRandom& random, float factor, std::initializer_list<int> dice) {
  for (int value : dice) random.push((static_cast<float>(value) - 0.5f) / (factor * 10.0f));
}

// The 25 rows a transcript leaves on the screen when its last line is the
// prompt now waiting: the reply typed there later is not on it yet.
inline std::vector<std::string> screenAt(const std::vector<std::string>& transcript,
                                         std::size_t promptLine) {
  const std::size_t first = promptLine >= 24 ? promptLine - 24 : 0;
  std::vector<std::string> rows(transcript.begin() + static_cast<long>(first),
                                transcript.begin() + static_cast<long>(promptLine) + 1);
  std::string& prompt = rows.back();
  const auto mark = prompt.rfind("? ");
  if (mark != std::string::npos) prompt.resize(mark + 1);
  return rows;
}

// The index of the first transcript line that starts with `text`.
inline std::size_t lineOf(const std::vector<std::string>& transcript, const std::string& text,
                          std::size_t from = 0) {
  for (std::size_t k = from; k < transcript.size(); ++k) {
    if (transcript[k].rfind(text, 0) == 0) return k;
  }
  return transcript.size();
}

}  // namespace chargen::testing
