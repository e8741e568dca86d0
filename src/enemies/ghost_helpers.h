#pragma once
// Rules many enemy kinds share: dice, where the hero is, aiming, wandering and animation.
#include "data/ghost.h"
#include "world/game.h"

namespace nw {

int GhostRoll(Game& game, int sides);  // one roll 1..sides; 0 for a die without sides
// roll(n), negated when a further roll(2) gives 1.
int SignedRoll(Game& game, int sides);
// `value` negated when roll(2) gives 1.
int RandomSign(Game& game, int value);

bool HeroWalks(const Game& game);
bool HeroPresent(const Game& game);  // walking or flying the balloon
// With the Stealth balloon a flying hero cannot be aimed at.
bool HeroHidden(const Game& game);
// The point enemies aim at: the walker's corner, else the balloon's middle.
struct TargetSpot {
  int x, y;
};
TargetSpot TargetPoint(const Game& game);

// The speed along one axis toward target t from position pos with reach r; `kept` when
// none of the cases applies.
int AimAxis(int pos, int t, int reach, int forward, int backward, int centre, int kept);

void Wander(Game& game, Ghost& g);
void Roam(Game& game, Ghost& g);
// Frame += 1, wrapping to 0 at n.
void Cycle(Ghost& g, int n);

constexpr bool Overlaps(int ax, int ay, int aRight, int aBottom, int bx, int by, int bRight, int bBottom) {
  return aRight >= bx && bRight >= ax && aBottom >= by && bBottom >= ay;
}
constexpr bool BoxesOverlap(const Ghost& a, const Ghost& b) {
  return Overlaps(a.X, a.Y, a.X + a.Width - 1, a.Y + a.Height - 1, b.X, b.Y, b.X + b.Width - 1,
                  b.Y + b.Height - 1);
}
constexpr int16_t Clamp16(int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); }

// Whether the tile under (x, y) lets things through (any point, also outside the world).
bool PassableAt(const Game& game, int x, int y);
// Whether any of the eight outer box points lies on a solid tile.
bool OuterBoxBlocked(const Game& game, const Ghost& g);
// The same with the right and bottom points one unit inside the box.
bool InnerBoxBlocked(const Game& game, const Ghost& g);

}  // namespace nw
