// The simple movers: bouncers, drifters, wanderers, the moving target, free eggs and puppies.
#include "data/ghost_kinds.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_helpers.h"
#include "enemies/ghost_rules.h"

namespace nw {

namespace {
// 4 - roll(7) on each axis: a new heading of -3..3.
void NewHeading(Game& game, Ghost& g) {
  g.DY = static_cast<int16_t>(4 - GhostRoll(game, 7));
  g.DX = static_cast<int16_t>(4 - GhostRoll(game, 7));
}
}  // namespace

void BouncerStart(Game& game, Ghost& g, int) {
  g.DX = static_cast<int16_t>(SignedRoll(game, 4));
  g.DY = static_cast<int16_t>(SignedRoll(game, 4));
}

// DX is rolled before DY here, the other way round from NewHeading.
void RedSpookStart(Game& game, Ghost& g, int) {
  g.DX = static_cast<int16_t>(4 - GhostRoll(game, 7));
  g.DY = static_cast<int16_t>(4 - GhostRoll(game, 7));
}

void SideToSideStart(Game& game, Ghost& g, int) { g.DX = static_cast<int16_t>(RandomSign(game, 2)); }

void BouncerStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  ++g.Frame;
  if (g.Kind == kGiantSkull && GhostRoll(game, 2) == 1) --g.Frame;  // the Giant Skull lumbers
  if (g.Frame == 8 || g.Kind == kGreyBallrogCalf) g.Frame = 0;
}

void RoamingSpookStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  Roam(game, g);
  if (GhostRoll(game, 10) == 7) g.DX = g.DY = 0;
  Cycle(g, 8);
}

void RandomDrifterStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  if (GhostRoll(game, 13) == 7) NewHeading(game, g);
  Cycle(g, g.Kind == kPatrolRobo ? 4 : 8);
}

void MovingTargetStep(Game& game, Ghost& g, int, int slot) { g = MoveGhost(game, g, slot); }

void WandererStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  Wander(game, g);
  Cycle(g, 8);
}

// A Defender Egg still circling its Defender is moved by the Defender's rules.
void EggStep(Game& game, Ghost& g, int, int slot) {
  if (g.Mode == 0) g = MoveGhost(game, g, slot);
}

void PuppyStep(Game& game, Ghost& g, int, int slot) {
  if (g.Mode == 0) {
    if (GhostRoll(game, 111) == 13) g.Mode = 1;
  } else if (g.Mode == 1) {
    g = MoveGhost(game, g, slot);
    if (GhostRoll(game, 13) == 7) NewHeading(game, g);
  }
  Cycle(g, 4);
}

}  // namespace nw
