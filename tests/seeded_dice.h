#pragma once

#include <cstdint>
#include <random>

#include "core/dice.h"

namespace valdara::test {

// Dice for random play: the same seed throws the same faces, so any game the soak tests play
// can be played again exactly from its seed. The soak tests also draw their own choices from
// dice like these.
class SeededDice final : public Dice {
 public:
  explicit SeededDice(std::uint64_t seed) : engine_(seed) {}

  int roll(int faces) override {
    if (faces < 1) return 1;
    return 1 + static_cast<int>(engine_() % static_cast<std::uint64_t>(faces));
  }

  // 0 to count - 1: an index into a list of choices.
  int below(int count) { return roll(count) - 1; }
  // True once in `times` throws.
  bool oneIn(int times) { return roll(times) == 1; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace valdara::test
