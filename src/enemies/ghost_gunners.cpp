// Enemies that stand or roam and fire: the Snowman, the bull spooks, the Cyclops and the
// autoguns.
#include "base/rounding.h"
#include "data/game_numbers.h"
#include "data/ghost_kinds.h"
#include "enemies/ghost_aim.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_rules.h"
#include "world/effects.h"
#include "world/launches.h"

namespace nw {
namespace {

constexpr int kSnowmanThrowFrame = 6;

// One aimed shot from (x, y) when the hero is there to be shot at.
void AimedShot(Game& game, const Ghost& g, int x, int y) {
  if (HeroPresent(game)) FireAimedShot(game, g, x, y, TargetPoint(game), {}, HeroHidden(game));
}

// A Snowman mends himself now and then, up to half as many hit points again as he had on Easy
// (on Suicide only while he is nearly gone).
bool SnowmanHeals(Game& game, const Ghost& g, int difficulty) {
  const bool lucky = GhostRoll(game, 7) == 7;
  return lucky && g.HitPoints < IntFloor((difficulty + 1) * 1.5) && (difficulty != kSuicide || g.HitPoints < 3);
}

}  // namespace

void SnowmanStep(Game& game, Ghost& g, int difficulty, int) {
  switch (g.Mode) {
    case 0:
      g.Frame = 0;
      if (GhostRoll(game, 100) == 13) g.Mode = 1;
      break;
    case 1:
      if (++g.Frame < kSnowmanThrowFrame) break;
      if (SnowmanHeals(game, g, difficulty)) {
        AddEffect(game, g.X + 13, g.Y + 4, kPortalBurst);
        ++g.HitPoints;
      } else if (HeroPresent(game)) {
        const TargetSpot t = TargetPoint(game);
        // The first snowball goes astray whenever the Stealth balloon is flown, even by a
        // walking hero; the second only as every shot does.
        const ShotSpeed first =
            FireAimedShot(game, g, g.X, g.Y + 7, t, {}, game.Play.ChosenBalloon == kStealth);
        FireAimedShot(game, g, g.X + 18, g.Y + 7, t, first, HeroHidden(game));
      }
      g.Mode = 2;
      break;
    default:
      if (--g.Frame <= 0) g.Mode = 0;
      break;
  }
}

// Both bull spooks; each aims by its own row.
void BullSpookStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  Roam(game, g);
  if (GhostRoll(game, 77) == 13) AimedShot(game, g, g.X + 6, g.Y + 10);
  if (GhostRoll(game, 21) == 7) g.DX = g.DY = 0;
  Cycle(g, 8);
}

void CyclopsStep(Game& game, Ghost& g, int, int) {
  if (GhostRoll(game, 101) == 13) AimedShot(game, g, g.X + 5, g.Y + 5);
  Cycle(g, 8);
}

void AutogunStep(Game& game, Ghost& g, int difficulty, int) {
  if (g.Frame >= 1 && ++g.Frame >= 4) g.Frame = 0;  // the recoil
  if (++g.Mode < 77 - 13 * difficulty) return;
  g.Frame = 1;
  g.Mode = 0;
  if (!HeroPresent(game)) return;
  const int speed = 6 + difficulty;
  if (g.Kind == kAutogunLeft)
    AddShot(game, g.X - 7, g.Y + 2, -speed, 0);
  else
    AddShot(game, g.X + 28, g.Y + 2, speed, 0);
}

}  // namespace nw
