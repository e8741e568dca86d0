// The balloon's step: steering, the burner, tiles on both axes, water and invulnerability.
#include <algorithm>

#include "base/dice.h"
#include "data/game_numbers.h"
#include "data/tile_property.h"
#include "platform/sound.h"
#include "play/hero.h"
#include "play/weapons.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

constexpr float kInvulnerableSeconds = 1.8f;
constexpr int kBurnerSlot = 4, kSplashSlot = 1;

// Turns held controls into speed. DX steps by one toward plus or minus top (4 for kLightning, 3
// otherwise) and, off ice, drifts back to zero when released. DY is pushed between MaxRise and
// MaxFall.
void Steer(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  const int top = game.Play.ChosenBalloon == kLightning ? 4 : 3;
  const bool left = ControlHeld(game, kControlLeft), right = ControlHeld(game, kControlRight);
  // On ice the balloon cannot be braked against its motion.
  if (!p.OnIce || b.DX < 1) {
    if (left && b.DX > -top) --b.DX;
    if (!left && b.DX < 0 && !p.OnIce) ++b.DX;
  }
  if (!p.OnIce || b.DX >= 0) {
    if (right && b.DX < top) ++b.DX;
    if (!right && b.DX > 0 && !p.OnIce) --b.DX;
  }

  const bool up = ControlHeld(game, kControlUp);
  if (!p.InLiquid) {
    // In open air, Up lights the burner with a rolled flame and lifts toward MaxRise; otherwise
    // the balloon falls one faster each frame, up to MaxFall.
    if (up) {
      PlaySound(game.Main, "hiss", true, kBurnerSlot);
      b.Flame = Roll(game, 2);
      if (b.DY > p.MaxRise) --b.DY;
    } else if (b.DY < p.MaxFall) {
      ++b.DY;
    }
  } else if (IsLiquidAt(game, b.X + 10, b.Y + 8)) {
    // Under water it floats up, or sinks slowly while Down is held.
    if (ControlHeld(game, kControlDown)) {
      // Down settles DY at MaxFall - 1 from either side: with MaxFall 6, a DY of 3 climbs to 5 and
      // stays there.
      if (b.DY < p.MaxFall - 1) ++b.DY;
      if (b.DY > p.MaxFall - 1) --b.DY;
    } else if (b.DY > p.MaxRise) {
      --b.DY;
    }
  } else if (up) {
    if (b.DY > p.MaxRise) --b.DY;
  } else if (b.DY < p.MaxFall - 1) {
    ++b.DY;
  }
}

void MoveSideways(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  b.X = std::clamp(b.X + b.DX, 1, 619);
  for (bool leftSide : {true, false}) {
    auto probeX = [&] { return leftSide ? b.X + 3 : b.X + 17; };
    // Puts the probing edge just beyond the tile. A left probe at X 41 gives X 60, so X+3 sits at
    // 63; a right probe at X 45 gives X 40, so X+17 is 57.
    auto pushOut = [&] { b.X = leftSide ? ((b.X + 3) / 20 + 1) * 20 : (b.X + 17) / 20 * 20 - 20; };
    for (int dy : {0, 14, 28}) {
      if (IsDeadlyAt(game, probeX(), b.Y + dy)) {
        pushOut();
        // The fixed throw of 7 is given only once until Bounced is cleared. A solid tile's rebound
        // below is skipped when this frame has already hurt the balloon.
        if (!p.Bounced) {
          b.DX = leftSide ? 7 : -7;
          p.Bounced = true;
        }
        if (Hurt(p)) p.HurtNow = true;
      }
      if (IsSolidAt(game, probeX(), b.Y + dy)) {
        pushOut();
        if (!p.HurtNow) {
          const int speed = Roll(game, 2) + 2;
          b.DX = leftSide ? speed : -speed;
          PlaySound(game.Main, Roll(game, 2) == 1 ? "bounce1" : "bounce2");
        }
      }
    }
  }
}

void MoveUpAndDown(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  p.OnIce = false;
  b.Y = std::clamp(b.Y + b.DY, 0, 449);
  if (b.Y == 449) {
    // The bottom of the world throws the balloon back up and hurts it.
    if (!p.Bounced) {
      b.DY = -7;
      p.Bounced = true;
    }
    Hurt(p);
  }
  if (b.Y == 0) b.DY = -b.DY;

  const bool rising = b.DY < 0;
  for (int dx : {6, 13}) {
    auto probeY = [&] { return rising ? b.Y : b.Y + 30; };
    if (IsDeadlyAt(game, b.X + dx, probeY())) {
      // Rising, Y snaps to the next row boundary. Falling, Y 55 becomes 50, so the bottom probe at
      // Y+30 rests on the boundary at 80.
      b.Y = rising ? (b.Y / 20 + 1) * 20 : b.Y / 20 * 20 + 10;
      if (!p.Bounced) {
        b.DY = rising ? 7 : -7;
        p.Bounced = true;
      }
      if (Hurt(p)) p.HurtNow = true;
    }
    if (!IsSolidAt(game, b.X + dx, probeY())) continue;
    if (rising) {
      b.Y = (b.Y / 20 + 1) * 20;
      PlaySound(game.Main, "boing");
      AddEffect(game, b.X - 4, b.Y - 10, kBoingEffect);
      // A ceiling sends the balloon back down one faster than it hit: a DY of -5 becomes 6.
      if (!p.HurtNow) b.DY = 1 - b.DY;
      if (p.ChosenBalloon == kLightning) ++b.DY;
    } else {
      b.Y = b.Y / 20 * 20 + 10;
      const bool icy = IsSlipperyAt(game, b.X + 4, b.Y + 30) || IsSlipperyAt(game, b.X + 16, b.Y + 30);
      if (b.DY > 1) {
        PlaySound(game.Main, "land");
        if (!icy && !p.InLiquid) AddEffect(game, b.X, b.Y + 20, kDust);
      }
      if (!p.HurtNow) b.DY = 0;
      // On ice, DX is kept, and OnIce lets the next frame's MoveSideways run even while the
      // balloon is perched.
      if (icy)
        p.OnIce = true;
      else
        b.DX = 0;
    }
  }
}

void EnterOrLeaveWater(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  // Entry is judged at the two bottom corners. The splash and its sound come only on the frame of
  // entry, and only if the balloon is sinking.
  if (IsLiquidAt(game, b.X, b.Y + 29) || IsLiquidAt(game, b.X + 20, b.Y + 29)) {
    if (p.InLiquid) return;
    p.InLiquid = true;
    if (b.DY >= 1) {
      AddEffect(game, b.X + 2, (b.Y + 30) / 20 * 20 - 9, kSplash);
      PlaySound(game.Main, "splash", true, kSplashSlot);
    }
  } else {
    p.InLiquid = false;
  }
}

}  // namespace

// Runs one frame for the balloon in this order: steering (unless controls are locked), weapons,
// sideways then vertical moves, water, then the countdowns.
void BalloonStep(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  b.Flame = 0;
  if (!p.ControlsLocked) Steer(game);
  BalloonWeapons(game);

  // HurtNow is cleared before the moves, so only this frame's hurts stop solid tiles from
  // rebounding the balloon. Perched is measured before MoveSideways, which a landed balloon skips
  // unless it is on ice.
  p.HurtNow = false;
  p.Perched = b.DY >= 0 && (IsSolidAt(game, b.X + 6, b.Y + 30) || IsSolidAt(game, b.X + 13, b.Y + 30));
  if (!p.Perched || p.OnIce) MoveSideways(game);
  MoveUpAndDown(game);
  EnterOrLeaveWater(game);

  if (b.BombDelay > 0) --b.BombDelay;
  if (p.WeaponDelay > 0) --p.WeaponDelay;
  if (p.Invulnerable && p.ActClock > p.InvulnerableSince + kInvulnerableSeconds) p.Invulnerable = false;
}

}  // namespace nw
