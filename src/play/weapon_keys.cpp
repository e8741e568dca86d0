// What the Bomb and Umbrella keys launch from the balloon and on foot.
#include <array>
#include <cmath>

#include "base/dice.h"
#include "data/game_numbers.h"
#include "platform/sound.h"
#include "play/hero.h"
#include "play/weapons.h"
#include "world/launches.h"
#include "world/tile_map.h"

namespace nw {
namespace {

// What each balloon (1..10) launches with: frames between bombs and the umbrella's speed up
// through the vent (Collateral and Rocket fire their own weapon instead).
struct BalloonArms {
  int bombDelay;
  int throwSpeed;
};
constexpr std::array<BalloonArms, 10> kBalloonArms = {{
    {13, -16},  // Rainbow
    {10, -13},  // Autumn
    {28, -13},  // Lightning
    {14, -16},  // Heavy Metal
    {28, -16},  // Pink Lace
    {13, 0},    // Collateral
    {18, -13},  // Stealth
    {28, 0},    // Rocket
    {18, -13},  // Heart
    {14, -13},  // Impact
}};

// A balloon number outside 1..10 (a damaged replay) fights as the Rainbow.
const BalloonArms& ArmsOf(int balloon) {
  return kBalloonArms[static_cast<size_t>(balloon >= 1 && balloon <= 10 ? balloon - 1 : 0)];
}

void UmbrellaKey(Game& game) {
  PlayState& p = game.Play;
  const BalloonRecord& b = p.Balloon;
  if (p.ChosenBalloon == kCollateral) {
    if (p.WeaponDelay != 0) return;
    AddBomb(game, b.X + 7, b.Y + 20, b.DX, b.DY - 13, false);  // straight up, carried along
    p.WeaponDelay = 21;
    PlaySound(game.Main, "drop");
  } else if (p.ChosenBalloon == kRocket) {
    if (p.Rocket.Flying || p.WeaponDelay != 0) return;
    RocketRecord& r = p.Rocket;
    r.X = b.X + 5;
    r.Y = b.Y + 10;
    r.DY = b.DY;
    r.DX = b.DX;
    r.Flying = kTrue;
    PlaySound(game.Main, "rocket");
    p.WeaponDelay = 70;
  } else if (b.HasUmbrella && p.UmbrellaAllowed) {
    UmbrellaRecord& u = p.Umbrella;
    p.Balloon.HasUmbrella = 0;
    u.X = b.X + 5;
    u.Y = b.Y + 10;
    u.DY = b.DY + ArmsOf(p.ChosenBalloon).throwSpeed;
    u.DX = b.DX;
    u.Thrown = kTrue;
    PlaySound(game.Main, "umbrella");
    p.CatchTimer = 0;  // a throw soon after a rewarded catch keeps the combo going
  }
}

}  // namespace

void BalloonWeapons(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  if (ControlHeld(game, kControlUmbrella)) UmbrellaKey(game);
  if (!ControlHeld(game, kControlBomb) || !p.BombsAllowed || b.BombDelay != 0) return;
  if (p.ChosenBalloon == kCollateral) {
    AddBomb(game, b.X + 5 + Roll(game, 2), b.Y + 20, b.DX - 3, b.DY - 1, false);
    AddBomb(game, b.X + 5 + Roll(game, 2), b.Y + 20, b.DX + 3, b.DY - 1, false);
  } else {
    AddBomb(game, b.X + 5 + Roll(game, 2), b.Y + 20, b.DX, b.DY - 1, false);
  }
  b.BombDelay = ArmsOf(p.ChosenBalloon).bombDelay;
  PlaySound(game.Main, "drop");
}

void WalkerWeapons(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  if (w.BombDelay != 0 || !p.BombsAllowed) return;
  const bool right = w.FacingRight != 0;
  if (p.InLiquid) {
    if (right)
      AddBomb(game, w.X + 4, w.Y + 3, w.DX + 4, w.DY - 4, false);
    else
      AddBomb(game, w.X + 1, w.Y + 3, w.DX - 4, w.DY - 4, false);
  } else if (!ControlHeld(game, kControlDown)) {
    // At an angle: higher when he jumps, lower when he falls.
    AddBomb(game, w.X + 1, w.Y + 1, w.DX + (right ? 5 : -5), w.DY - 5, true);
  } else {
    AddBomb(game, w.X + 1, w.Y + 1, static_cast<int>(std::floor(w.DX * 1.5)), w.DY - 11, true);
  }
  PlaySound(game.Main, "drop");
  w.BombDelay = 13;
  w.PoseTime = 3;
}

}  // namespace nw
