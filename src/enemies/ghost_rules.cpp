#include "enemies/ghost_rules.h"

#include "data/ghost_kinds.h"

namespace nw {

bool StartGhosts(Game& game) {
  const int difficulty = game.Play.difficulty;
  bool any = false;
  for (Ghost& g : game.Act.Ghosts) {
    if (g.OnDifficulty[difficulty] != kTrue || g.Placed != kTrue) continue;
    const Ghost t = GhostTemplate(g.Kind);
    g.Width = t.Width;
    g.Height = t.Height;
    g.Active = kTrue;
    g.DX = g.DY = g.Mode = g.Frame = 0;
    g.HitPoints = MaxHitPoints(g.Kind, difficulty);
    any = true;
  }
  return any;
}

void RunGhosts(Game& game) {
  // Each kind's behaviour, contact and damage come with the enemies themselves; until then
  // the live ones simply stand where they were placed.
  game.Play.GhostsAlive = false;
  for (const Ghost& g : game.Act.Ghosts)
    if (g.Active) game.Play.GhostsAlive = true;
}

bool BalloonOverlapsGhost(const Game& game) {
  const BalloonRecord& b = game.Play.Balloon;
  for (const Ghost& g : game.Act.Ghosts) {
    if (!g.Active || g.Kind == 3 || g.Kind == 4) continue;
    if (b.X + 16 >= g.X && g.X + g.Width - 1 >= b.X + 4 && b.Y + 30 >= g.Y && g.Y + g.Height - 1 >= b.Y)
      return true;
  }
  return false;
}

}  // namespace nw
