// Hurts the balloon takes, its destruction and the bail-out on foot.
#include "base/dice.h"
#include "data/game_numbers.h"
#include "data/save_data.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "play/hero.h"
#include "world/effects.h"
#include "world/tile_map.h"

namespace nw {
namespace {

// A player who has beaten this Act on Suicide may walk on when the balloon is lost (in the
// training courses, beating the last course on Suicide earns it everywhere there).
bool MayBailOut(const Game& game) {
  const PlayState& p = game.Play;
  if (p.zone >= kFinalQuestZone || !game.Unlocks.SuicideOpen) return false;
  const int act = p.zone == kTrainingZone ? 10 : p.act;
  return game.Save.Grade(p.zone, act, kSuicide) > 0;
}

void BailOut(Game& game) {
  PlayState& p = game.Play;
  const BalloonRecord& b = p.Balloon;
  WalkerRecord& w = p.Walker;
  w.X = b.X + 5;
  w.Y = b.Y + 20;
  w.InPlay = kTrue;
  p.OnFoot = true;
  w.HasUmbrella = b.HasUmbrella;
  p.BombsAllowed = p.UmbrellaAllowed = true;
  if (!w.HasUmbrella || p.InLiquid) return;
  // The umbrella opens at once and carries him down.
  w.HasUmbrella = 0;
  p.Umbrella.X = w.X;
  p.Umbrella.Y = w.Y;
  p.Umbrella.DX = 6 - Roll(game, 11);
  p.Umbrella.Thrown = kTrue;
  w.Riding = kTrue;
  p.DropLock = true;
}

void DestroyBalloon(Game& game) {
  PlayState& p = game.Play;
  BalloonRecord& b = p.Balloon;
  for (int i = 0; i < 8; ++i) {
    const int x = b.X + Roll(game, 18) - 6;
    const int y = b.Y + Roll(game, 28) - 6;
    AddEffect(game, x, y, kBlast);
  }
  AddEffect(game, b.X + 10, b.Y + 15, kHeroDeath);
  PlaySound(game.Main, "death");
  b.InPlay = 0;
  if (MayBailOut(game)) BailOut(game);
}

}  // namespace

bool ControlHeld(Game& game, Control control) { return IsKeyDown(game.Main, game.Save.Keys()[control]); }

void ResolveDamage(Game& game) {
  PlayState& p = game.Play;
  if (!p.HurtPending) return;
  p.HurtPending = false;
  --p.Hearts;
  PlaySound(game.Main, "heart");
  p.Invulnerable = true;
  p.InvulnerableSince = p.ActClock;
  p.WasHurt = true;
  if (p.Hearts < 0) DestroyBalloon(game);
}

}  // namespace nw
