/*
 * Checks the hero against an Act's goals each frame: magic balloons popped by walker, balloon or
 * thrown umbrella; the relic, where a Cruciform is picked up and a Keystone set back; the clearing
 * of the Act once ghosts and objective tiles are gone; and entry into the exit portal. Shared
 * PlayState flags tie these together. AllItemsTaken and WasHurt decide OutcomeAtExit, Cleared
 * opens the portal, and ControlsLocked stops a second entry once the exit flash has started.
 */
#include "play/goals.h"

#include <algorithm>

#include "data/game_numbers.h"
#include "platform/sound.h"
#include "world/combo.h"
#include "world/effects.h"

namespace nw {
namespace {

constexpr int kFullAir = 40;
constexpr int kAirPerBalloon = 13;
constexpr int kClearBannerSeconds = 4;
// Tilesets whose Acts are won by destroying certain tiles as well as the enemies.
constexpr int kOrganTileset = 4, kMachineTileset = 5;

// Whether the boxes a0..a1 x b0..b1 and c0..c1 x d0..d1 overlap, edges included.
bool Overlap(int ax0, int ax1, int ay0, int ay1, int bx0, int bx1, int by0, int by1) {
  // The intervals are closed, so boxes that share only an edge pixel count as touching.
  return ax0 <= bx1 && bx0 <= ax1 && ay0 <= by1 && by0 <= ay1;
}

// Air is capped at 40: from 30, one pop gives 40, not 43.
void GiveAir(PlayState& p) { p.Air = std::min(p.Air + kAirPerBalloon, kFullAir); }

bool AnyItemShown(const Game& game) {
  for (const Item& item : game.Act.Items)
    if (item.Shown) return true;
  return false;
}

bool HeroInPlay(const PlayState& p) { return p.Balloon.InPlay || p.Walker.InPlay; }

// Tileset 4 is won only when no tile 23 to 25 remains, and tileset 5 only when no tile 22 does;
// any other tileset passes.
bool TileObjectiveMet(const Game& game) {
  for (int16_t t : game.Act.Tiles) {
    if (game.Act.Tileset == kOrganTileset && t >= 23 && t <= 25) return false;
    if (game.Act.Tileset == kMachineTileset && t == 22) return false;
  }
  return true;
}

void PopMagicBalloon(Game& game, Item& item) {
  PlayState& p = game.Play;
  AddEffect(game, item.X + 5, item.Y + 5, kSparkle);
  item.Shown = 0;
  PlaySound(game.Main, "pop");
  if (p.InLiquid) GiveAir(p);
  p.ActMana = std::min(p.ActMana + 1, kMaxMana);
  // Recomputed from the Items still shown, so it turns true only with the last pop.
  p.AllItemsTaken = !AnyItemShown(game);
  if (!p.AllItemsTaken) return;
  PlaySound(game.Main, "applause", true, 2);
  if (p.Balloon.InPlay) {
    // The last one is worth a heart, but only to a balloon.
    ++p.Hearts;
    p.Invulnerable = true;
    p.InvulnerableSince = p.ActClock;
    PlaySound(game.Main, "portal2");
  }
}

}  // namespace

void TouchMagicBalloons(Game& game) {
  PlayState& p = game.Play;
  for (Item& item : game.Act.Items) {
    if (!item.Shown) continue;
    bool touched = false;
    const WalkerRecord& w = p.Walker;
    if (w.InPlay && Overlap(item.X, item.X + 10, item.Y, item.Y + 10, w.X, w.X + 9, w.Y, w.Y + 9)) {
      touched = true;
      if (p.InLiquid) GiveAir(p);
    }
    const BalloonRecord& b = p.Balloon;
    if (b.InPlay && Overlap(item.X, item.X + 10, item.Y, item.Y + 10, b.X + 4, b.X + 16, b.Y, b.Y + 30))
      touched = true;
    const UmbrellaRecord& u = p.Umbrella;
    // The umbrella counts only when its point (X+5, Y) lies strictly inside the balloon's box.
    if (u.Thrown && item.X < u.X + 5 && u.X + 5 < item.X + 10 && item.Y < u.Y && u.Y < item.Y + 10)
      touched = true;
    if (touched) PopMagicBalloon(game, item);
  }
}

void TouchRelic(Game& game) {
  PlayState& p = game.Play;
  Item& relic = game.Act.Relic;
  if (!relic.Shown) return;
  const BalloonRecord& b = p.Balloon;
  const WalkerRecord& w = p.Walker;
  // A Cruciform is picked up by either hero touching its 10 by 20 box.
  if (relic.RelicKind() == kCruciform) {
    const bool byBalloon =
        b.InPlay && Overlap(relic.X, relic.X + 9, relic.Y, relic.Y + 19, b.X + 4, b.X + 15, b.Y, b.Y + 29);
    const bool byWalker =
        w.InPlay && Overlap(relic.X, relic.X + 9, relic.Y, relic.Y + 19, w.X, w.X + 9, w.Y, w.Y + 9);
    if (!byBalloon && !byWalker) return;
    AddEffect(game, relic.X + 5, relic.Y + 5, kSparkle);
    relic.Shown = 0;
    p.RelicTaken = true;
    p.relicFound = kTrue;
  } else {
    // A Keystone is set back in its wall by hand: the balloon cannot do it.
    if (relic.Restored() != 0 || !w.InPlay ||
        !Overlap(relic.X, relic.X + 28, relic.Y, relic.Y + 29, w.X, w.X + 9, w.Y, w.Y + 9))
      return;
    AddEffect(game, relic.X + 15, relic.Y + 15, kPortalBurst);
    relic.Restored() = 1;
    p.RelicTaken = true;
    p.relicFound = 0;
  }
  PlaySound(game.Main, "cruciform", true, 2);
}

void TestObjective(Game& game) {
  PlayState& p = game.Play;
  // Clearing happens only once and never in the final quest zone. It needs a hero in play, no
  // ghosts alive and the tile objective met.
  if (p.Cleared || p.zone == kFinalQuestZone || !HeroInPlay(p) || p.GhostsAlive || !TileObjectiveMet(game))
    return;
  p.Cleared = true;
  p.ClearBanner = kClearBannerSeconds;
  if (p.HadGhosts) PlaySound(game.Main, "applause", true, 3);
  AddEffect(game, game.Act.ExitX[p.difficulty] + 14, game.Act.ExitY[p.difficulty] + 15, kPortalBurst);
  // Magic balloons left over vanish: this run can no longer be perfect.
  for (Item& item : game.Act.Items) {
    if (!item.Shown) continue;
    AddEffect(game, item.X - 5, item.Y - 5, kBlast);
    item.Shown = 0;
  }
}

void EnterExitPortal(Game& game) {
  PlayState& p = game.Play;
  if (!p.Cleared || p.ControlsLocked) return;
  const int ex = game.Act.ExitX[p.difficulty], ey = game.Act.ExitY[p.difficulty];
  BalloonRecord& b = p.Balloon;
  WalkerRecord& w = p.Walker;
  // Either hero must overlap the portal's inner square, offsets 4 to 26. The balloon is tested
  // first, and its entry locks controls, so the walker is not tested again in that frame.
  if (b.InPlay && Overlap(b.X, b.X + 19, b.Y, b.Y + 29, ex + 4, ex + 26, ey + 4, ey + 26)) {
    b.DX = b.DY = 0;
    p.ControlsLocked = true;
    AddEffect(game, b.X - 5, b.Y, kExitFlash);
    AddEffect(game, ex, ey, kExitFlash);
    PlaySound(game.Main, "portal1");
    EndCombo(p);
  }
  if (w.InPlay && !p.ControlsLocked &&
      Overlap(w.X, w.X + 9, w.Y, w.Y + 9, ex + 4, ex + 26, ey + 4, ey + 26)) {
    w.DX = w.DY = 0;
    // A walker riding the umbrella gets off and takes it back, ending the combo.
    if (w.Riding) {
      w.Riding = 0;
      w.HasUmbrella = kTrue;
      p.Umbrella.Thrown = 0;
      AddEffect(game, p.Umbrella.X + 5, p.Umbrella.Y + 5, kSparkle);
      PlaySound(game.Main, "catch");
      EndCombo(p);
    }
    p.ControlsLocked = true;
    AddEffect(game, ex, ey, kExitFlash);
    AddEffect(game, w.X + 5, w.Y + 5, kSparkle);
    PlaySound(game.Main, "portal2");
  }
}

// Bob acts as a speed pulled one step toward BaseY each frame, so the balloons swing. From Y at
// BaseY with Bob 1, Y goes to BaseY+1, holds, returns, goes to BaseY-1, holds and returns.
void BobMagicBalloons(Game& game) {
  for (Item& item : game.Act.Items) {
    if (!item.Shown) continue;
    item.Y += item.Bob;
    if (item.Y > item.BaseY) --item.Bob;
    if (item.Y < item.BaseY) ++item.Bob;
  }
}

// Suicide ignores hurts: all balloons popped is Perfect, otherwise Complete. Elsewhere, Perfect
// also needs WasHurt to be false. A Keystone present on this difficulty and not restored turns any
// result into Failure.
int OutcomeAtExit(const Game& game) {
  const PlayState& p = game.Play;
  int outcome;
  if (p.difficulty == kSuicide)
    outcome = p.AllItemsTaken ? kPerfect : kComplete;
  else
    outcome = p.WasHurt || !p.AllItemsTaken ? kComplete : kPerfect;
  const Item& relic = game.Act.Relic;
  if (relic.RelicKind() == kKeystone && relic.OnDifficulty[p.difficulty] == kTrue && relic.Restored() == 0)
    outcome = kFailure;
  return outcome;
}

}  // namespace nw
