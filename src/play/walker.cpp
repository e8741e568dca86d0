// The walker's step: walking, jumping, swimming, riding the umbrella, walls and spikes, and
// the picture he shows.
#include <algorithm>

#include "data/tile_property.h"
#include "platform/sound.h"
#include "play/hero.h"
#include "play/weapons.h"
#include "world/combo.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

constexpr int kSplashSlot = 1;
// DrainAir takes 2 per step, so from 40 the buzzer starts at the 18th step (Air 4) and the walker
// dies at the 21st (Air -2). Surfacing plays "breathe" only after at least 5 steps under, once Air
// is at 30 or below.
constexpr int kFullAir = 40, kBreathAir = 30;
// Vertical speeds in pixels per step. Negative is up, since Y grows downward.
constexpr int kJumpSpeed = -8, kTopFallSpeed = 5, kUmbrellaJumpSpeed = -15;

bool FacingRight(const WalkerRecord& w) { return w.FacingRight != 0; }

// The four corners of his box that meet the tiles.
template <class Test>
bool AnyCorner(const Game& game, const WalkerRecord& w, Test test) {
  // These points cover columns X+3 to X+6 and rows Y to Y+9 of his box.
  return test(game, w.X + 3, w.Y) || test(game, w.X + 6, w.Y) || test(game, w.X + 6, w.Y + 9) ||
         test(game, w.X + 3, w.Y + 9);
}
// The two points lie two rows below his feet, under the cell his landing snaps him onto.
bool OnIceUnderfoot(const Game& game, const WalkerRecord& w) {
  return IsSlipperyAt(game, w.X + 7, w.Y + 11) || IsSlipperyAt(game, w.X + 3, w.Y + 11);
}

// Speed beyond ±2 is eased back by 1 per step. A held direction pushes only while DX is at least
// -1 (left) or below 2 (right), so it tops out at ±2. A released direction eases back towards 0.
void Swim(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  const bool left = ControlHeld(game, kControlLeft), right = ControlHeld(game, kControlRight);
  if (w.DX < -2) ++w.DX;
  if (w.DX > 2) --w.DX;
  if (left && !right && w.DX >= -1) {
    --w.DX;
    w.FacingRight = 0;
  } else if (!left && w.DX < 0) {
    ++w.DX;
  }
  if (right && !left && w.DX < 2) {
    ++w.DX;
    w.FacingRight = kTrue;
  } else if (!right && w.DX > 0) {
    --w.DX;
  }
  if (IsLiquidAt(game, w.X + 5, w.Y + 4)) {
    // Head under water: he rises at 2, or sinks at 1 while Down is held.
    if (ControlHeld(game, kControlDown)) {
      // Holding Down draws DY to 1: 0 becomes 1, and 3 becomes 2 and then 1.
      if (w.DY <= 0) ++w.DY;
      if (w.DY >= 2) --w.DY;
    } else if (w.DY >= -1) {
      --w.DY;
    }
  } else {
    // Air refills on every step with his head out. Without Up, DY grows by 1 each step with no cap
    // here.
    if (p.Air <= kBreathAir) PlaySound(game.Main, "breathe");
    p.Air = kFullAir;
    if (ControlHeld(game, kControlUp)) {
      if (w.DY >= -1) --w.DY;
    } else {
      ++w.DY;
    }
  }
}

// Unlike swimming, on ice a released key keeps DX, so he slides.
void Walk(Game& game) {
  WalkerRecord& w = game.Play.Walker;
  const bool left = ControlHeld(game, kControlLeft), right = ControlHeld(game, kControlRight);
  const bool icy = OnIceUnderfoot(game, w);
  if (left && !right && w.DX >= -1) {
    --w.DX;
    w.FacingRight = 0;
    if (w.Frame < 8) w.Frame = 8;
  } else if (!left && w.DX < 0 && !icy) {
    ++w.DX;
  }
  if (right && !left && w.DX <= 1) {
    ++w.DX;
    w.FacingRight = kTrue;
    if (w.Frame > 7) w.Frame = 1;
  } else if (!right && w.DX > 0 && !icy) {
    --w.DX;
  }
  if (!right && !left && icy) w.Frame = w.Frame < 8 || w.Frame == 15 ? 0 : 8;
  if (ControlHeld(game, kControlUp) && w.OnGround) {
    w.DY = kJumpSpeed;
    PlaySound(game.Main, "jump");
  }
  if (w.DY < kTopFallSpeed && !w.Riding) ++w.DY;
}

void ReadControls(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  if (w.Riding) {
    w.DX = p.Umbrella.DX;
    w.DY = p.Umbrella.DY;
    w.PoseTime = 2;
  } else if (p.InLiquid) {
    Swim(game);
  } else {
    Walk(game);
  }
  if (!ControlHeld(game, kControlBomb)) return;
  if (w.Riding) {
    // Right after a bail-out the umbrella is his parachute: Bomb cannot drop him off.
    if (p.DropLock) return;
    EndRide(game);
    // WalkerWeapons and UmbrellaJump both wait for BombDelay to reach 0, so a held Bomb key cannot
    // fire straight after the drop.
    w.BombDelay = 4;
  } else {
    WalkerWeapons(game);
  }
}

void EnterOrLeaveWater(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  // Water is tested at his feet. The splash Y is snapped to the water cell's top: with Y 95, (104
  // / 20) * 20 - 9 = 91.
  if (IsLiquidAt(game, w.X + 3, w.Y + 9) || IsLiquidAt(game, w.X + 8, w.Y + 9)) {
    if (p.InLiquid) return;
    p.InLiquid = true;
    p.Air = kFullAir;
    // Clearing RideUsed allows another umbrella jump from the water.
    p.RideUsed = false;
    if (w.HasUmbrella) EndCombo(p);
    if (w.DY >= 1) {
      AddEffect(game, w.X - 1, (w.Y + 9) / 20 * 20 - 9, kSplash);
      PlaySound(game.Main, "splash", true, kSplashSlot);
    }
    if (w.Riding) {
      EndRide(game);
      w.BombDelay = 4;
      EndCombo(p);
    }
  } else {
    if (p.InLiquid && p.Air <= kBreathAir) PlaySound(game.Main, "breathe");
    p.InLiquid = false;
  }
}

void StandOrFall(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  if (w.Riding) {
    if ((IsSolidAt(game, w.X + 3, w.Y + 9) || IsSolidAt(game, w.X + 6, w.Y + 9)) && w.DY >= 0) {
      // He lands only while moving down. The same snap as a floor landing (see below) puts his
      // feet just above the cell.
      w.Y = (w.Y + 9) / 20 * 20 - 10;
      if (IsLiquidAt(game, w.X + 13, w.Y + 9)) p.InLiquid = true;
      EndRide(game);
      w.OnGround = kTrue;
    }
    return;
  }
  if (!AnyCorner(game, w, IsSolidAt)) {
    w.OnGround = 0;
    // FallFrames counts only downward steps. It picks the landing sound, the dust and the falling
    // pictures.
    if (w.DY > 0) ++p.FallFrames;
    return;
  }
  if (w.DY < 0) {
    // For example, Y 43 becomes 60, the top of the next cell down.
    w.Y = w.Y / 20 * 20 + 20;  // head against a ceiling
  } else {
    // For example, Y 55 becomes (64 / 20) * 20 - 10 = 50, so his feet at row 59 rest on the cell
    // starting at 60.
    w.Y = (w.Y + 9) / 20 * 20 - 10;
    if (!w.OnGround) {
      // Short hops and the first touch-down of an Act land quietly.
      if ((!p.Landed && p.FallFrames < 14) || p.InLiquid)
        p.Landed = true;
      else
        PlaySound(game.Main, "land2");
      if (!OnIceUnderfoot(game, w) && p.FallFrames > 21 && !p.InLiquid)
        AddEffect(game, w.X - 5, w.Y + 2, kDust);
    }
    w.OnGround = kTrue;
    if (w.HasUmbrella) EndCombo(p);
    p.DropLock = false;
    p.FallFrames = 0;
    p.RideUsed = false;
  }
  w.DY = 0;
}

void UmbrellaJump(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  if (w.Riding || p.ControlsLocked || !ControlHeld(game, kControlUmbrella) || !w.HasUmbrella ||
      !p.UmbrellaAllowed || p.RideUsed || w.BombDelay != 0)
    return;
  UmbrellaRecord& u = p.Umbrella;
  w.HasUmbrella = 0;
  u.X = w.X;
  // The umbrella goes 7 above his Y. If that spot is solid, it goes to the top of the next cell
  // down instead: Y 65 gives ((58 / 20) + 1) * 20 = 60.
  u.Y = !IsSolidAt(game, w.X + 3, w.Y - 7) && !IsSolidAt(game, w.X + 6, w.Y - 7) ? w.Y - 7
                                                                                 : ((w.Y - 7) / 20 + 1) * 20;
  u.DX = w.DX;
  u.DY = kUmbrellaJumpSpeed;
  u.Thrown = kTrue;
  PlaySound(game.Main, "umbrella");
  w.PoseTime = 3;
  w.BombDelay = 7;
  w.OnGround = 0;
  w.Riding = kTrue;
  w.DY = kUmbrellaJumpSpeed;
  // RideUsed blocks a second jump until he lands or enters water, both of which clear it.
  p.RideUsed = true;
  p.FallFrames = 0;
}

// Pictures 1..24 of BarnabyPics: each pair is facing right, facing left.
int Facing(const WalkerRecord& w, int right, int left) { return FacingRight(w) ? right : left; }

// The checks run in order: swimming, then a held pose, then running, then airborne. The airborne
// picture overrides the running one.
void ChoosePicture(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  const bool evenTick = p.AnimTick % 2 == 0;
  if (p.InLiquid && !w.Riding) {
    const bool stroking = ControlHeld(game, kControlUp) || ControlHeld(game, kControlDown) ||
                          ControlHeld(game, kControlLeft) || ControlHeld(game, kControlRight);
    w.Frame = stroking && evenTick ? Facing(w, 23, 24) : Facing(w, 21, 22);
    return;
  }
  if (w.PoseTime >= 1) {
    w.Frame = Facing(w, 15, 16);
    --w.PoseTime;
    return;
  }
  if (w.DX != 0) {
    ++w.Frame;
    // Running right cycles pictures 1 to 7 and running left 8 to 14, each wrapping within its own
    // range.
    if (w.Frame == 8) w.Frame = 1;
    if (w.Frame == 15) w.Frame = 8;
  }
  if (w.DX == 0 || w.Frame >= 16) w.Frame = Facing(w, 1, 14);
  if (w.OnGround) return;
  // Up to 13 fall frames shows 17/18, 14 to 21 shows 19/20, and beyond that it alternates the
  // swimming pair each tick.
  if (p.FallFrames > 21)
    w.Frame = evenTick ? Facing(w, 23, 24) : Facing(w, 21, 22);
  else if (p.FallFrames > 13)
    w.Frame = Facing(w, 19, 20);
  else
    w.Frame = Facing(w, 17, 18);
}

}  // namespace

// Order matters here. He moves sideways and is pushed out of walls before he moves vertically, and
// deadly tiles are tested both before and after that vertical move.
void WalkerStep(Game& game) {
  PlayState& p = game.Play;
  WalkerRecord& w = p.Walker;
  if (!p.ControlsLocked) ReadControls(game);
  if (w.BombDelay > 0) --w.BombDelay;
  w.X = w.Riding ? p.Umbrella.X : std::clamp(w.X + w.DX, 1, 630);
  EnterOrLeaveWater(game);
  if (!w.Riding && AnyCorner(game, w, IsSolidAt)) {
    // Moving right, X 55 becomes 53, leaving X+6 at 59 just left of the wall cell. Moving left, X
    // 38 becomes 57, putting X+3 at 60, the next cell's start.
    w.X = w.DX >= 0 ? (w.X + 6) / 20 * 20 - 7 : (w.X + 3) / 20 * 20 + 17;
    w.DX = 0;
  }
  if (AnyCorner(game, w, IsDeadlyAt)) return KillWalker(game);
  if (w.Riding) {
    w.Y = p.Umbrella.Y + 7;
  } else {
    w.Y = std::max(w.Y + w.DY, 1);
    if (w.Y == 1) w.DY = 0;
  }
  if (w.Y >= 469 || AnyCorner(game, w, IsDeadlyAt)) return KillWalker(game);
  StandOrFall(game);
  UmbrellaJump(game);
  ChoosePicture(game);
}

// Gives the umbrella back to the walker and stops its flight. ReadControls, EnterOrLeaveWater and
// StandOrFall all end a ride this way.
void EndRide(Game& game) {
  PlayState& p = game.Play;
  p.Walker.Riding = 0;
  AddEffect(game, p.Umbrella.X + 5, p.Umbrella.Y + 5, kSparkle);
  PlaySound(game.Main, "catch");
  p.Walker.HasUmbrella = kTrue;
  p.Umbrella.Thrown = 0;
}

void DrainAir(Game& game) {
  PlayState& p = game.Play;
  if (!p.Walker.InPlay || !p.InLiquid) return;
  p.Air -= 2;
  if (p.Air < 0)
    KillWalker(game);
  else if (p.Air <= 4)
    PlaySound(game.Main, "buzzer");
}

}  // namespace nw
