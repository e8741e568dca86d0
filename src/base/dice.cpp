/*
 * Turns a 64-bit state into uniform doubles and sums whole die rolls from them; Seed restarts the
 * sequence.
 */
#include "base/dice.h"

#include <cmath>

namespace nw {

void Dice::Seed(uint32_t seed) { state_ = 0x9E3779B97F4A7C15ULL ^ seed; }

double Dice::Uniform() {
  // splitmix64: small, fast and the same on every machine.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits times 2^-53 give a double below 1.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int RollDice(Dice& dice, int sides, int count) {
  if (sides == 0 || count == 0) return 0;
  // A count of -2 rolls two dice and negates the sum.
  const int rolls = count < 0 ? -count : count;
  long long sum = 0;
  for (int i = 0; i < rolls; ++i) sum += static_cast<long long>(std::floor(sides * dice.Uniform())) + 1;
  return static_cast<int>(count < 0 ? -sum : sum);
}

}  // namespace nw
