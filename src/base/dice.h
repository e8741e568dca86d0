#pragma once
#include <cstdint>

namespace nw {

// The game's one source of chance. Seeded once at start (a fixed seed makes a headless run
// repeatable); every random decision goes through RollDice.
class Dice {
 public:
  explicit Dice(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  // A uniform number in [0, 1).
  double Uniform();

 private:
  uint64_t state_ = 0;
};

// The sum of `count` rolls of a die with `sides` sides (each 1..sides); a negative count
// gives minus the sum of -count rolls; 0 when sides or count is 0.
int RollDice(Dice& dice, int sides, int count = 1);

}  // namespace nw
