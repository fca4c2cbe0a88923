#pragma once

#include <cstdint>

namespace valdara {

// The only source of chance in the game. A die of N faces gives 1 to N.
struct Dice {
  virtual ~Dice() = default;
  virtual int roll(int faces) = 0;
};

// The dice of a real game: one generator, seeded once from the system's entropy and the
// clock. Re-seeding before every draw from the time of day would make two dice thrown in
// the same second equal, so every battle would be lost; we draw independent numbers instead.
class RandomDice final : public Dice {
 public:
  RandomDice();
  int roll(int faces) override;

 private:
  std::uint64_t state_[4];
  std::uint64_t next();
};

}  // namespace valdara
