#include "world/hero_contact.h"

#include <algorithm>

#include "base/dice.h"
#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "platform/sound.h"
#include "world/effects.h"

namespace nw {
namespace {

// Shooting practice neither counts towards a combo nor pays.
bool IsPracticeTarget(int kind) { return kind == kPracticeTarget || kind == kMovingTarget; }

}  // namespace

// A hurt, unless the hero cannot be hurt now or already is this frame.
bool Hurt(PlayState& p) {
  if (p.Invulnerable || p.HurtPending) return false;
  p.HurtPending = true;
  return true;
}

void ShotHitsBalloon(Game& game, int dx, int dy) {
  BalloonRecord& b = game.Play.Balloon;
  b.DX = (dx > 0) - (dx < 0);
  b.DX *= 7;
  b.DY = ((dy > 0) - (dy < 0)) * 7;
  Hurt(game.Play);
}

void GhostTouchesBalloon(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  if (!p.Bounced) {
    b.DX = ((b.DX > 0) - (b.DX < 0)) * -7;
    b.DY = ((b.DY > 0) - (b.DY < 0)) * -7;
    p.Bounced = true;
  }
  Hurt(p);
}

void KillWalker(Game& game) {
  WalkerRecord& w = game.Play.Walker;
  AddEffect(game, w.X + 5, w.Y + 5, kHeroDeath);
  PlaySound(game.Main, "argh");
  w.InPlay = 0;
}

bool UmbrellaHitsBox(const Game& game, int x, int y, int width, int height) {
  const UmbrellaRecord& u = game.Play.Umbrella;
  // The point may have passed right over a thin box between two frames.
  const auto hits = [](int now, int before, int low, int high) {
    return (low <= now && now <= high) || (before < low && now > high) || (before > high && now < low);
  };
  return hits(u.X + 5, u.X - u.DX + 5, x, x + width - 1) && hits(u.Y, u.Y - u.DY, y, y + height - 1);
}

void DeflectUmbrella(Game& game) {
  UmbrellaRecord& u = game.Play.Umbrella;
  if (game.Play.ChosenBalloon == kPinkLace && game.Play.difficulty < kSuicide) {
    u.DX = 0;
    u.DY = 0;
    return;
  }
  u.DX = Roll(game, 13) - 7;
  u.DY = Roll(game, 13) - 7;
}

void UmbrellaKill(Game& game, int kind) {
  PlayState& p = game.Play;
  if (!IsPracticeTarget(kind)) {
    ++p.ComboKills;
    p.ActMana = std::min(p.ActMana + p.ComboKills, kMaxMana);
  }
  if (p.Walker.Riding) {  // a kill during a ride earns another umbrella-jump
    p.RideUsed = false;
    p.Walker.BombDelay = 0;
  }
  if (p.ComboGrace > 0) p.ComboGrace = 70;
}

}  // namespace nw
