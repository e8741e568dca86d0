#pragma once
// Where the hero can get to in an Act: the balloon by free flight, the walker by walking,
// jumping, falling, swimming and riding the umbrella, each move made by the same rules of
// motion as the play engine's.
#include <cstdint>
#include <vector>

#include "data/act_record.h"
#include "data/tile_props.h"

namespace nw::actcheck {

// A box in world units, both edges included.
struct Box {
  int x0, y0, x1, y1;
};
constexpr bool Overlaps(const Box& a, const Box& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The map as the hero meets it. Blocks that bombs can take away count as gone where bombs
// are allowed: the player can always clear the way first.
class Terrain {
 public:
  Terrain(const ActRecord& act, const TilePropertyTable& props, bool bombsAllowed);

  // Points outside the world read the nearest edge cell, as in play.
  bool Solid(int x, int y) const { return Cell(x, y) & kSolidBit; }
  bool Deadly(int x, int y) const { return Cell(x, y) & kDeadlyBit; }
  bool Liquid(int x, int y) const { return Cell(x, y) & kLiquidBit; }
  bool Slippery(int x, int y) const { return Cell(x, y) & kSlipperyBit; }
  // Whether any cell under the box is solid or deadly.
  bool Blocked(const Box& box) const;
  bool AnySolid(const Box& box) const;

 private:
  static constexpr uint8_t kSolidBit = 1, kDeadlyBit = 2, kLiquidBit = 4, kSlipperyBit = 8;
  uint8_t Cell(int x, int y) const;
  uint8_t cells_[kMapCells] = {};
};

// Every spot the search got to: the hero's top-left corner at the end of a frame, and for
// the walker also the umbrella's striking point (its middle top) while he rides it.
class ReachMap {
 public:
  ReachMap() : bits_(kWorldWidth * kWorldHeight, 0) {}
  void Mark(int x, int y, uint8_t bit) {
    if (x >= 0 && x < kWorldWidth && y >= 0 && y < kWorldHeight) bits_[y * kWorldWidth + x] |= bit;
  }
  bool Has(int x, int y, uint8_t bit) const {
    return x >= 0 && x < kWorldWidth && y >= 0 && y < kWorldHeight && (bits_[y * kWorldWidth + x] & bit);
  }
  // Whether any marked spot lies in the box (edges included).
  bool AnyIn(const Box& box, uint8_t bit) const;

  static constexpr uint8_t kBody = 1, kUmbrella = 2;

 private:
  std::vector<uint8_t> bits_;
};

struct Reach {
  ReachMap map;
  bool exitReached = false;
  long states = 0;  // positions (balloon) or motion states (walker) visited
};

// The balloon's body meets tiles over X+3..X+17 and Y..Y+29; it can hover and steer any
// way, so every free position joined to the start by free positions is reachable. The
// bottom of the world hurts it, so it is left out.
Reach FlyBalloon(const Terrain& terrain, int startX, int startY, const Box& exitInner);

struct WalkerRules {
  bool umbrellaAllowed = true;
  // Where a riding umbrella strikes an enemy: a kill on a ride earns another umbrella-jump.
  std::vector<Box> enemies;
};
// The walker (on Suicide) by the engine's own steps, under every useful choice of keys each
// frame, until no new motion state turns up.
Reach WalkOnFoot(const Terrain& terrain, int startX, int startY, const Box& exitInner, const WalkerRules& rules);

}  // namespace nw::actcheck
