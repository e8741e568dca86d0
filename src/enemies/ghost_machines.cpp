// The mine, the Robomb and the teleporter that makes Hunter Robos.
#include "enemies/ghost_branches.h"
#include "enemies/ghost_helpers.h"
#include "enemies/ghost_rules.h"
#include "platform/sound.h"
#include "world/effects.h"
#include "world/launches.h"

namespace nw {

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
    SpawnGhost(game, 52, g.X + 3, g.Y + 3, difficulty, 0, dx, upward ? -dy : dy);
  }
}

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

void TeleporterStep(Game& game, Ghost& g, int difficulty, int) {
  ++g.Frame;
  if (g.Frame == 4 || g.Frame == 6) g.Frame = 0;
  if (GhostRoll(game, 666 - 101 * difficulty) == 13) {
    g.Frame = 4;
    SpawnGhost(game, 54, g.X + 19, g.Y + 4, difficulty, 0, 0, 0);
  }
}

}  // namespace nw
