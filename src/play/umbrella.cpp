// The thrown umbrella: it floats in liquid, bounces off walls, slides on ice, is blown about by
// blasts, and comes back to the balloon's vent or the walker's hands.
#include <algorithm>
#include <cstdlib>

#include "base/dice.h"
#include "platform/sound.h"
#include "play/weapons.h"
#include "world/combo.h"
#include "world/effects.h"
#include "world/hero_contact.h"
#include "world/tile_map.h"

namespace nw {
namespace {

bool Overlap(int aLeft, int aRight, int bLeft, int bRight) { return aLeft <= bRight && bLeft <= aRight; }

void FallAndFloat(Game& game) {
  PlayState& p = game.Play;
  UmbrellaRecord& u = p.Umbrella;
  int limit = 3;
  if (IsLiquidAt(game, u.X + 5, u.Y + 4)) {
    if (p.ComboGrace == 0) p.ComboGrace = 40;
    if (u.DY >= -1) --u.DY;
    limit = -3;
  }
  if (u.DY < limit) ++u.DY;
}

void HitCeilingOrFloor(Game& game) {
  PlayState& p = game.Play;
  UmbrellaRecord& u = p.Umbrella;
  if (u.DY < 1) {
    if (IsSolidAt(game, u.X + 3, u.Y) || IsSolidAt(game, u.X + 6, u.Y)) {
      p.WallHit = true;
      u.Y = (u.Y / 20 + 1) * 20;
      u.DY = 0;
    }
    return;
  }
  if (!IsSolidAt(game, u.X + 3, u.Y + 9) && !IsSolidAt(game, u.X + 6, u.Y + 9)) {
    if (!IsLiquidAt(game, u.X + 5, u.Y + 10)) p.ComboGrace = 0;
    return;
  }
  p.WallHit = true;
  u.Y = (u.Y + 9) / 20 * 20 - 10;
  u.DY = 0;
  if ((IsSlipperyAt(game, u.X + 3, u.Y + 10) || IsSlipperyAt(game, u.X + 6, u.Y + 10)) && u.DX != 0) {
    if (p.ComboGrace == 0) p.ComboGrace = 40;  // sliding on ice, the combo waits a little
  } else {
    u.DX = 0;
    EndCombo(p);
  }
}

void HitWalls(Game& game) {
  PlayState& p = game.Play;
  UmbrellaRecord& u = p.Umbrella;
  u.X = std::clamp(u.X + u.DX, 1, 629);
  bool hit = false;
  if (u.DX > 0 && (IsSolidAt(game, u.X + 6, u.Y) || IsSolidAt(game, u.X + 6, u.Y + 9))) {
    u.X = (u.X + 6) / 20 * 20 - 10;
    hit = true;
  } else if (u.DX < 0 && (IsSolidAt(game, u.X + 3, u.Y) || IsSolidAt(game, u.X + 3, u.Y + 9))) {
    u.X = ((u.X + 3) / 20 + 1) * 20;
    hit = true;
  }
  if (!hit) return;
  p.WallHit = true;
  u.DX = -u.DX;
  if (u.DX != 0) u.DX += u.DX > 0 ? -1 : 1;
  u.DY = u.DY > 0 ? 0 : u.DY / 2;
  if (IsSlipperyAt(game, u.X + 3, u.Y + 10) || IsSlipperyAt(game, u.X + 6, u.Y + 10))
    PlaySound(game.Main, "rebound");
}

// A blast, splash or boing at its second step whose box covers the umbrella's middle sends it
// flying away from the blast's centre: up (`down` false) or down.
bool Push(Game& game, const Effect& e, bool down) {
  UmbrellaRecord& u = game.Play.Umbrella;
  if (!e.Live || e.Step != 2 || !Overlap(e.X + 3, e.X + 16, u.X + 3, u.X + 6) ||
      !Overlap(e.Y + 3, e.Y + 16, u.Y + 3, u.Y + 6))
    return false;
  const int speed = Roll(game, 4) + 3;
  u.DY = down ? speed : -speed;
  const int middle = u.X + 5, side = middle < e.X + 10 ? -1 : middle > e.X + 10 ? 1 : 0;
  u.DX = side * Roll(game, 3);
  u.Y += down ? 1 : -1;
  return true;
}

void Catch(Game& game, int16_t& hasUmbrella) {
  UmbrellaRecord& u = game.Play.Umbrella;
  hasUmbrella = kTrue;
  u.Thrown = 0;
  AddEffect(game, u.X + 5, u.Y + 5, kSparkle);
  PlaySound(game.Main, "catch");
}

void TryCatch(Game& game) {
  PlayState& p = game.Play;
  UmbrellaRecord& u = p.Umbrella;
  if (u.DY < 0 || p.Walker.Riding) return;
  BalloonRecord& b = p.Balloon;
  WalkerRecord& w = p.Walker;
  // The balloon catches only in its vent, under the envelope.
  if (b.InPlay && Overlap(u.X, u.X + 10, b.X + 8, b.X + 12) && Overlap(u.Y, u.Y + 10, b.Y + 23, b.Y + 30)) {
    Catch(game, b.HasUmbrella);
    if (p.ComboKills > p.ComboAtCatch) {
      PlaySound(game.Main, "applause", true, 1);
      p.CatchTimer = 70;
      p.ComboAtCatch = p.ComboKills;
    } else {
      EndCombo(p);
    }
  } else if (w.InPlay && std::abs(u.X - w.X) <= 10 && std::abs(u.Y - w.Y) <= 10) {
    Catch(game, w.HasUmbrella);
    EndCombo(p);
  }
}

}  // namespace

void MoveUmbrella(Game& game) {
  PlayState& p = game.Play;
  UmbrellaRecord& u = p.Umbrella;
  if (!u.Thrown) return;
  p.WallHit = false;
  FallAndFloat(game);
  u.Y = std::max(u.Y + u.DY, 1);
  if (u.Y == 1) u.DY = 0;
  if (u.Y >= 470) {  // lost below the world
    u.Thrown = 0;
    AddEffect(game, u.X, u.Y, kBlast);
    EndCombo(p);
    p.Walker.Riding = 0;
    return;
  }
  HitCeilingOrFloor(game);
  HitWalls(game);
  if (p.WallHit && !p.ReboundPlayed) {
    p.ReboundPlayed = true;
    PlaySound(game.Main, "rebound");
  }
  for (const Effect& e : p.Effects)
    if (e.Type == kBlast || e.Type == kSplash) Push(game, e, false);
  Push(game, p.Boing, true);
  TryCatch(game);
  if (u.DY != 0) p.ReboundPlayed = false;
}

}  // namespace nw
