// Spooks that swing about and skulls and robots that hunt the hero.
#include "data/ghost_kinds.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_helpers.h"
#include "enemies/ghost_rules.h"
#include "platform/sound.h"

namespace nw {

namespace {

// One axis of steering toward `target`, the speed kept within -limit..limit.
void Steer(int16_t pos, int target, int limit, int16_t& speed) {
  if (pos < target && speed < limit) ++speed;
  if (speed > -limit && target < pos) --speed;
}

// Where the hunters head: the walker's corner, else the balloon's.
TargetSpot HeroCorner(const Game& game) {
  const PlayState& p = game.Play;
  return HeroWalks(game) ? TargetSpot{p.Walker.X, p.Walker.Y} : TargetSpot{p.Balloon.X, p.Balloon.Y};
}

}  // namespace

void HomingStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  if (GhostRoll(game, 2) == 1) {
    if (HeroHidden(game)) {
      g.DX = static_cast<int16_t>(GhostRoll(game, 5) - 3);
      g.DY = static_cast<int16_t>(GhostRoll(game, 5) - 3);
    } else {
      // A wounded hunter is a slower one.
      const TargetSpot t = HeroCorner(game);
      Steer(g.X, t.x, g.HitPoints, g.DX);
      Steer(g.Y, t.y, g.HitPoints, g.DY);
    }
  }
  Cycle(g, g.Kind == kHunterRobo ? 5 : 8);
}

void SkullAmbusherStep(Game& game, Ghost& g, int, int slot) {
  if (g.Mode == 0) {
    if (g.Frame >= 1) ++g.Frame;
    const TargetSpot t = TargetPoint(game);
    if (g.Frame == 0 && t.x > g.X - 66 && t.x < g.X + 66 && t.y > g.Y - 66 && t.y < g.Y + 66 &&
        !HeroHidden(game))
      g.Frame = 1;
    if (g.Frame == 8) {
      g.Mode = 1;
      PlaySound(game.Main, "hunter");
    }
    return;
  }
  if (g.Mode != 1) return;
  g = MoveGhost(game, g, slot);
  if (GhostRoll(game, 2) == 1) {
    const TargetSpot t = HeroCorner(game);
    Steer(g.X, t.x, 2, g.DX);
    Steer(g.Y, t.y, 2, g.DY);
  }
  if (++g.Frame == 16) g.Frame = 8;
}

void DivingSpookStart(Game& game, Ghost& g, int) {
  g.DX = static_cast<int16_t>(RandomSign(game, 1));
  g.DY = static_cast<int16_t>(RandomSign(game, 5));
}

void DivingSpookStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  // Modes 0 and 1 swing down and up, 2 and 3 right and left; a rare roll at the start of a
  // swing changes the axis.
  const bool vertical = g.Mode == 0 || g.Mode == 1;
  int16_t& speed = vertical ? g.DY : g.DX;
  switch (g.Mode) {
    case 0:
    case 2:
      if (speed < 4)
        ++speed;
      else
        g.Mode = g.Mode == 0 ? 1 : 3;
      if (GhostRoll(game, 27) == 13 && speed == 1) g.Mode = vertical ? 2 : 0;
      break;
    case 1:
    case 3:
      if (speed >= -3)
        --speed;
      else
        g.Mode = g.Mode == 1 ? 0 : 2;
      if (GhostRoll(game, 27) == 13 && speed == -1) g.Mode = vertical ? 3 : 1;
      break;
    default: break;
  }
}

// The puppies' vertical offset is drawn from the width as well.
void GreenSpookDeath(Game& game, const Ghost& dead, int difficulty) {
  for (int k = difficulty == 1 ? 2 : 3; k > 0; --k) {
    const int x = dead.X + GhostRoll(game, dead.Width - 10);
    SpawnGhost(game, kSpookPuppy, x, dead.Y + GhostRoll(game, dead.Width - 10), difficulty, 0, 0, 0);
  }
}

}  // namespace nw
