// The enemies' shots: they burst on walls, are stopped by the flying umbrella and hurt the hero.
#include "base/dice.h"
#include "platform/sound.h"
#include "play/hero.h"
#include "play/weapons.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

constexpr int kShotSize = 7;

void Impact(Game& game) { PlaySound(game.Main, RollDice(game.dice, 2) == 1 ? "impact1" : "impact2"); }

// The shot ends in a blast.
void Burst(Game& game, Bomb& shot) {
  AddEffect(game, shot.X - 6, shot.Y - 6, kBlast);
  shot.Live = 0;
}

bool Within(int v, int low, int high) { return low <= v && v <= high; }

void MoveShot(Game& game, Bomb& shot) {
  PlayState& p = game.Play;
  if (!Within(shot.X, -2, 636) || !Within(shot.Y, -2, 476)) {
    shot.Live = 0;
    return;
  }
  const int cx = shot.X + 3, cy = shot.Y + 3;
  if (IsSolidAt(game, cx, cy)) {
    AddEffect(game, shot.X - 6, shot.Y - 6, kBlast);
    Impact(game);
    shot.Live = 0;
    BurstOnTile(game, cx / 20 + 1, cy / 20 + 1);
  }
  // A shot bursting on a wall still reaches whatever it touched this frame.
  const UmbrellaRecord& u = p.Umbrella;
  const BalloonRecord& b = p.Balloon;
  const WalkerRecord& w = p.Walker;
  if (u.Thrown && shot.X <= u.X + 9 && u.X <= shot.X + kShotSize - 1 && shot.Y <= u.Y + 4 &&
      u.Y <= shot.Y + kShotSize - 1) {
    Impact(game);
    Burst(game, shot);
  } else if (b.InPlay && Within(cx, b.X + 4, b.X + 16) && Within(cy, b.Y, b.Y + 30)) {
    Impact(game);
    Burst(game, shot);
    ShotHitsBalloon(game, shot.DX, shot.DY);
  } else if (w.InPlay && Within(cx, w.X + 1, w.X + 9) && Within(cy, w.Y + 1, w.Y + 9)) {
    Burst(game, shot);
    Impact(game);
    KillWalker(game);
  } else if (shot.DX == 0 && shot.DY == 0) {
    Burst(game, shot);
  } else {
    shot.X += shot.DX;
    shot.Y += shot.DY;
  }
}

}  // namespace

void MoveShots(Game& game) {
  for (Bomb& shot : game.Play.Shots)
    if (shot.Live) MoveShot(game, shot);
}

}  // namespace nw
