// The Rocket balloon's rocket: it speeds upward and bursts into shrapnel on what it strikes.
#include "base/dice.h"
#include "platform/sound.h"
#include "play/weapons.h"
#include "world/effects.h"
#include "world/launches.h"
#include "world/tile_map.h"

namespace nw {
namespace {

void Fireball(Game& game) {
  RocketRecord& r = game.Play.Rocket;
  PlaySound(game.Main, "break");
  AddEffect(game, r.X + 5, r.Y + 10, kFireball);
  r.Flying = 0;
}

}  // namespace

void MoveRocket(Game& game) {
  RocketRecord& r = game.Play.Rocket;
  if (!r.Flying) return;
  r.X += r.DX;
  r.Y += r.DY;
  if (r.DY >= -12) --r.DY;
  r.Flame = RollDice(game.dice, 2);
  if (r.X + 5 >= 1 && r.X + 5 <= 639 && r.Y >= 1) {
    if (IsSolidAt(game, r.X + 5, r.Y)) BurstRocket(game);
  } else {
    Fireball(game);  // out of the world: no shrapnel
  }
}

void BurstRocket(Game& game) {
  Fireball(game);
  const RocketRecord& r = game.Play.Rocket;
  for (int i = 0; i < 5; ++i) {
    const int dx = RollDice(game.dice, 11) - 6;
    const int dy = RollDice(game.dice, 7) - 1;
    AddBomb(game, r.X + 1, r.Y + 10, dx, dy, false);
  }
}

}  // namespace nw
