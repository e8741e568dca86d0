// The machines: the mine, the Robomb and the teleporter that makes Hunter Robos, how the
// Guardians and autoguns start, and the Constructor's tiles falling when it dies.
#include "data/ghost_kinds.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_helpers.h"
#include "enemies/ghost_rules.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/launches.h"

namespace nw {

void GuardianStart(Game& game, Ghost& g, int) {
  if (GhostRoll(game, 2) == 1)
    g.DX = static_cast<int16_t>(SignedRoll(game, 3));
  else
    g.DY = static_cast<int16_t>(SignedRoll(game, 3));
  g.Mode = static_cast<int16_t>(GhostRoll(game, 2) - 1);
}

void AutogunStart(Game& game, Ghost& g, int difficulty) {
  g.Mode = static_cast<int16_t>(GhostRoll(game, 70 - 13 * difficulty));
}

void MineStart(Game& game, Ghost& g, int) {
  g.DX = g.Y;
  g.DY = static_cast<int16_t>(SignedRoll(game, 3));
}

void MineStep(Game& game, Ghost& g, int difficulty, int) {
  g.Y = Clamp16(g.Y + g.DY);  // it bobs about its home height, kept in DX
  if (g.DX < g.Y) --g.DY;
  if (g.Y < g.DX) ++g.DY;
  const TargetSpot t = TargetPoint(game);  // a mine goes off even at a dead hero's balloon
  if (t.x <= g.X - 77 || t.x >= g.X + 77 || t.y <= g.Y - 77 || t.y >= g.Y + 77) return;
  for (int k = 0; k < 5; ++k) {
    const int x = g.X + GhostRoll(game, g.Width) - 10;
    AddEffect(game, x, g.Y + GhostRoll(game, g.Height) - 10, kBlast);
  }
  g.Active = 0;
  PlaySound(game.Main, "death");
  for (int k = difficulty + 2; k > 0; --k) {
    const int dx = RandomSign(game, GhostRoll(game, 7));
    const bool upward = GhostRoll(game, 2) == 1;
    const int dy = GhostRoll(game, 7);
    SpawnGhost(game, kSpikeball, g.X + 3, g.Y + 3, difficulty, 0, dx, upward ? -dy : dy);
  }
}

void RobombStart(Game& game, Ghost& g, int) { g.Mode = static_cast<int16_t>(GhostRoll(game, 101)); }

void RobombStep(Game& game, Ghost& g, int, int slot) {
  g = MoveGhost(game, g, slot);
  if (++g.Mode == 101) {
    g.Mode = 0;
    if (HeroPresent(game)) AddShot(game, g.X + 7, g.Y - 5, 0, -6);
  }
  if (GhostRoll(game, 2) == 2 && ++g.Frame == 4) g.Frame = 0;
  if (g.DX == 0) g.DX = static_cast<int16_t>(RandomSign(game, 2));
  g.DY = 4;  // always pressing down, so it walks along floors
}

// Its shots fly up and the Hunter Robo inside gets out.
void RobombDeath(Game& game, const Ghost& dead, int difficulty) {
  for (int k = difficulty + 2; k > 0; --k) {
    const int dx = GhostRoll(game, 11) - 6;
    AddShot(game, dead.X + 7, dead.Y, dx, -GhostRoll(game, 7));
  }
  SpawnGhost(game, kHunterRobo, dead.X + 7, dead.Y, difficulty, 0, 0, 0);
}

void TeleporterStep(Game& game, Ghost& g, int difficulty, int) {
  ++g.Frame;
  if (g.Frame == 4 || g.Frame == 6) g.Frame = 0;
  if (GhostRoll(game, 666 - 101 * difficulty) == 13) {
    g.Frame = 4;
    SpawnGhost(game, kHunterRobo, g.X + 19, g.Y + 4, difficulty, 0, 0, 0);
  }
}

// The Constructor's tiles (15 and 16) go with it.
void ConstructorDeath(Game& game, const Ghost&, int) {
  for (int row = 1; row <= kMapRows; ++row)
    for (int column = 1; column <= kMapColumns; ++column) {
      int16_t& cell = game.Act.Tile(column, row);
      if (cell != 15 && cell != 16) continue;
      cell = 0;
      for (int k = 0; k < 2; ++k) {
        const int x = 20 * (column - 1) + GhostRoll(game, 10) - 5;
        AddEffect(game, x, 20 * (row - 1) + GhostRoll(game, 10) - 5, kFireball);
      }
    }
}

}  // namespace nw
