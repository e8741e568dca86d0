/*
 * Each function scans a one-based table for the first slot whose Live is 0, fills it and returns
 * at once. When every slot is live, the request is silently dropped. AddBomb also writes the
 * thrown and in-liquid flags into parallel tables at the same index.
 */
#include "world/launches.h"

#include "base/dice.h"
#include "platform/sound.h"
#include "world/tile_map.h"

namespace nw {

void AddBomb(Game& game, int x, int y, int dx, int dy, bool thrown) {
  PlayState& p = game.Play;
  for (int i = 1; i <= kBombs; ++i) {
    Bomb& bomb = p.Bombs[i];
    if (bomb.Live) continue;
    bomb.Live = kTrue;
    bomb.X = x;
    bomb.Y = y;
    bomb.Frame = 1;
    bomb.DX = dx;
    bomb.DY = dy;
    p.BombThrown[i] = thrown ? kTrue : 0;
    // Liquid is sampled at (x + 4, y + 6), inside the bomb's 7 x 7 body rather than at its corner.
    p.BombInLiquid[i] = IsLiquidAt(game, x + 4, y + 6) ? kTrue : 0;
    return;
  }
}

void AddShot(Game& game, int x, int y, int dx, int dy) {
  for (Bomb& shot : game.Play.Shots) {
    if (shot.Live) continue;
    shot.Live = kTrue;
    shot.X = x;
    shot.Y = y;
    shot.Frame = 1;
    shot.DX = dx;
    shot.DY = dy;
    PlaySound(game.Main, Roll(game, 2) == 1 ? "shot1" : "shot2");
    return;
  }
}

}  // namespace nw
