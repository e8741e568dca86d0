// The hero's bombs: they fly, splash into liquid and burst on walls and Deadly tiles.
#include "base/dice.h"
#include "platform/sound.h"
#include "play/weapons.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

bool Blocks(const Game& game, int x, int y) { return IsSolidAt(game, x, y) || IsDeadlyAt(game, x, y); }

void BurstSilently(Game& game, Bomb& bomb) {
  AddEffect(game, bomb.X - 6, bomb.Y - 6, kBlast);
  bomb.Live = 0;
}

void MoveBomb(Game& game, int i) {
  PlayState& p = game.Play;
  Bomb& bomb = p.Bombs[i];
  p.WallHit = false;
  bomb.X += bomb.DX;
  if (bomb.X < 0 || bomb.X > 633) return BurstSilently(game, bomb);
  // The bomb's centre probes one cell per axis; the last one probed is the one it bursts on.
  int cx = bomb.X + 3, cy = bomb.Y + 3;
  if (Blocks(game, cx, cy)) {
    p.WallHit = true;
    bomb.X = bomb.DX < 0 ? cx / 20 * 20 + 17 : cx / 20 * 20 - 5;
  }
  if (!p.WallHit) {
    bomb.Y += bomb.DY;
    if (bomb.Y < 0 || bomb.Y > 473) return BurstSilently(game, bomb);
    cy = bomb.Y + 3;
    if (Blocks(game, cx, cy)) {
      p.WallHit = true;
      bomb.Y = bomb.DY < 0 ? cy / 20 * 20 + 17 : cy / 20 * 20 - 5;
    }
  }
  const int column = cx / 20 + 1, row = cy / 20 + 1;
  if (IsLiquidAt(game, cx, cy)) {
    if (!p.BombInLiquid[i]) {
      AddEffect(game, bomb.X - 5, 20 * row - 29, kSplash);
      PlaySound(game.Main, "splish");
      p.BombInLiquid[i] = kTrue;
    }
  } else {
    p.BombInLiquid[i] = 0;
  }
  if (p.WallHit) {
    AddEffect(game, bomb.X - 6, bomb.Y - 6, kBlast);
    bomb.Live = 0;
    PlaySound(game.Main, RollDice(game.dice, 2) == 1 ? "b1" : "b2");
    BurstOnTile(game, column, row);
  }
  if (p.BombThrown[i]) {
    // A thrown bomb is heavier, and the air slows it every seventh frame.
    if (bomb.DY < 8) ++bomb.DY;
    if (p.DragTick == 1 && (bomb.DX < -1 || bomb.DX > 1)) bomb.DX += bomb.DX < 0 ? 1 : -1;
  } else if (bomb.DY < 6) {
    ++bomb.DY;
  }
}

}  // namespace

void MoveBombs(Game& game) {
  PlayState& p = game.Play;
  for (int i = 1; i <= kBombs; ++i)
    if (p.Bombs[i].Live) MoveBomb(game, i);
  p.DragTick = p.DragTick % 7 + 1;
}

}  // namespace nw
