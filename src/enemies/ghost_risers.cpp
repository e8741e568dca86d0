// Enemies that rise out of the water or the ground to shoot and sink back: the devilfish, the
// slimes and the grave-flowers with their pixies.
#include "data/ghost_kinds.h"
#include "enemies/ghost_aim.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_rules.h"
#include "world/launches.h"

namespace nw {
namespace {

constexpr int kDevilfishRise = 20;
constexpr int kSlimeRisenFrame = 13, kSlimeLastFrame = 26;

// Up a unit, counting the height in DY.
void Rise(Ghost& g) {
  --g.Y;
  ++g.DY;
}

// Down a unit; true once back at the bottom.
bool Sink(Ghost& g) {
  ++g.Y;
  return --g.DY <= 0;
}

// An awake Pixie-Flower of one of the three kinds, over the flower at Y + yOffset and a roll
// of up to 7 more in the direction ySign.
void SpawnPixie(Game& game, const Ghost& g, int difficulty, int yOffset, int ySign) {
  const int kind = kPixieFlower1 - 1 + GhostRoll(game, 3);
  const int x = g.X + GhostRoll(game, g.Width - 10);
  SpawnGhost(game, kind, x, g.Y + yOffset + ySign * GhostRoll(game, 7), difficulty, 1, 0, 0);
}

}  // namespace

void DevilfishStep(Game& game, Ghost& g, int, int) {
  switch (g.Mode) {
    case 0:
      if (GhostRoll(game, 50) == 13) g.Mode = 1;
      break;
    case 1:
      Rise(g);
      if (g.DY < kDevilfishRise) break;
      g.Mode = 2;
      if (GhostRoll(game, 2) == 1 && HeroPresent(game)) AddShot(game, g.X + 7, g.Y + 3, 0, -5);  // the spout
      break;
    default:
      if (Sink(g)) g.Mode = 0;
      break;
  }
  Cycle(g, 9);
}

void SlimeStep(Game& game, Ghost& g, int, int) {
  switch (g.Mode) {
    case 0:  // under ground, harmless
      g.DY = 0;
      if (GhostRoll(game, 666) == 13) g.Mode = 4, g.Frame = kSlimeRisenFrame;
      if (GhostRoll(game, 366) == 13) g.Mode = 1;
      break;
    case 1:  // peeking up and back down
      Rise(g);
      if (g.DY >= 20 + GhostRoll(game, 10)) g.Mode = 3;
      break;
    case 2:
      if (Sink(g)) g.Mode = 0;
      break;
    case 3:
      if (GhostRoll(game, 33) == 13) g.Mode = 2;
      break;
    case 4:  // rising to fight
      Rise(g);
      if (g.DY >= 20) g.Mode = 6;
      break;
    case 5:
      if (Sink(g)) g.Mode = 0, g.Frame = 0;
      break;
    default:  // risen: it spits at a hero above it
      if (GhostRoll(game, 33) == 13) g.Mode = 5;
      if (GhostRoll(game, 21) == 13 && HeroPresent(game)) {
        const TargetSpot t = TargetPoint(game);
        if (t.y < g.Y + 20) FireAimedShot(game, g, g.X + 5, g.Y + 5, t, {}, HeroHidden(game));
      }
      break;
  }
  if (g.Mode <= 3)
    Cycle(g, kSlimeRisenFrame);
  else if (++g.Frame >= kSlimeLastFrame)
    g.Frame = kSlimeRisenFrame;
}

void GraveFlowerStep(Game& game, Ghost& g, int difficulty, int) {
  Cycle(g, 8);
  if (GhostRoll(game, 666) == 13) SpawnPixie(game, g, difficulty, -7, -1);
}

void RisingGraveFlowerStep(Game& game, Ghost& g, int difficulty, int) {
  Cycle(g, 8);
  switch (g.Mode) {
    case 0:
      if (GhostRoll(game, 101 - 10 * difficulty) == 13) SpawnPixie(game, g, difficulty, -10, 1);
      if (GhostRoll(game, 77) == 13 && HeroPresent(game))
        FireAimedShot(game, g, g.X + 6, g.Y + 10, TargetPoint(game), {}, HeroHidden(game));
      if (g.HitPoints < g.DY) {  // hurt: it hides and comes up elsewhere
        g.DY = g.HitPoints;
        g.Mode = 1;
      }
      break;
    case 1:  // DX is its home height
      if (++g.Y < g.DX + g.Height) break;
      g.X = static_cast<int16_t>(kGraveColumns[GhostRoll(game, 5) - 1]);
      g.Mode = 2;
      break;
    default:
      if (--g.Y <= g.DX) g.Mode = 0;
      break;
  }
}

}  // namespace nw
