#include "core/dice.h"

#include <chrono>
#include <random>

namespace valdara {

namespace {

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// splitmix64 spreads a seed over the generator's state.
std::uint64_t splitmix(std::uint64_t& seed) {
  std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

RandomDice::RandomDice() {
  std::random_device entropy;
  std::uint64_t seed = (std::uint64_t{entropy()} << 32) ^ entropy() ^
                       static_cast<std::uint64_t>(
                           std::chrono::steady_clock::now().time_since_epoch().count()) ^
                       static_cast<std::uint64_t>(
                           std::chrono::system_clock::now().time_since_epoch().count());
  for (auto& word : state_) word = splitmix(seed);
}

// xoshiro256**: small, fast and with no bias worth speaking of for dice.
std::uint64_t RandomDice::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int RandomDice::roll(int faces) {
  if (faces < 1) return 1;
  // r uniform in [0, 1) from the top 53 bits, then 1 + whole part of r * N.
  const double r = static_cast<double>(next() >> 11) * 0x1.0p-53;
  const int face = 1 + static_cast<int>(r * faces);
  return face > faces ? faces : face;
}

}  // namespace valdara
