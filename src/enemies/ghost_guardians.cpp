// The guardians: the Guardian and the Cyborg Guardian crawl along walls and turn at every
// obstacle, the Mummified Guardian shambles about; all three fire in pairs.
#include "base/rounding.h"
#include "data/act_record.h"
#include "data/game_numbers.h"
#include "enemies/ghost_aim.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_rules.h"
#include "world/launches.h"

namespace nw {
namespace {

enum class Turn { kClockwise, kCounterClockwise, kEitherWay };

bool Clockwise(Game& game, Turn turn) {
  if (turn == Turn::kEitherWay) return GhostRoll(game, 2) == 1;  // the Cyborg chooses at every corner
  return turn == Turn::kClockwise;
}

// Against the edge it ran into along one axis: the cell edge behind it, or in front of it.
int16_t AgainstEdge(int pos, int speed, int size) {
  const int edge = speed < 0 ? IntFloor(pos / 20.0) * 20 + 20 : IntFloor((pos + size - 1) / 20.0) * 20 - size;
  return Clamp16(edge);
}

// One axis of the crawl: moves by its speed; out of the world, and again (from there) into a
// wall, it is put against the edge and turns a quarter onto the other axis.
template <class Turned>
void Crawl(Game& game, Ghost& g, int16_t Ghost::*pos, int16_t Ghost::*speed, int16_t Ghost::*size, int limit,
           Turned turned) {
  g.*pos = Clamp16(g.*pos + g.*speed);
  const auto putBack = [&] {
    g.*pos = AgainstEdge(g.*pos, g.*speed, g.*size);
    if (g.*speed == 0) return;
    turned();
    g.*speed = 0;
  };
  if (g.*pos < 0 || g.*pos > limit - g.*size) putBack();
  if (InnerBoxBlocked(game, g)) putBack();
}

void CrawlAlongWalls(Game& game, Ghost& g, Turn turn) {
  Crawl(game, g, &Ghost::X, &Ghost::DX, &Ghost::Width, kWorldWidth - 1,
        [&] { g.DY = Clamp16(Clockwise(game, turn) ? g.DX : -g.DX); });
  Crawl(game, g, &Ghost::Y, &Ghost::DY, &Ghost::Height, kWorldHeight - 1,
        [&] { g.DX = Clamp16(Clockwise(game, turn) ? -g.DY : g.DY); });
}

// Two shots side by side; on Hard and Suicide the second is aimed anew.
void FirePair(Game& game, const Ghost& g, int difficulty) {
  if (!HeroPresent(game)) return;
  const TargetSpot t = TargetPoint(game);
  const ShotSpeed first = FireAimedShot(game, g, g.X + 6, g.Y + 11, t, {}, HeroHidden(game));
  if (difficulty <= kNormal)
    AddShot(game, g.X + 17, g.Y + 11, first.dx, first.dy);
  else
    FireAimedShot(game, g, g.X + 17, g.Y + 11, t, first, HeroHidden(game));
}

}  // namespace

void GuardianStep(Game& game, Ghost& g, int difficulty, int) {
  CrawlAlongWalls(game, g, g.Mode == 0 ? Turn::kClockwise : Turn::kCounterClockwise);
  if (GhostRoll(game, 666 - 101 * difficulty) == 13) FirePair(game, g, difficulty);
}

void CyborgGuardianStep(Game& game, Ghost& g, int difficulty, int) {
  CrawlAlongWalls(game, g, Turn::kEitherWay);
  if (GhostRoll(game, 101 - 7 * difficulty) == 13) FirePair(game, g, difficulty);
}

void MummifiedGuardianStep(Game& game, Ghost& g, int difficulty, int slot) {
  g = MoveGhost(game, g, slot);
  if (g.DX == 0 && g.DY == 0 && GhostRoll(game, 3) == 2) {
    if (GhostRoll(game, 2) == 1) g.DY = static_cast<int16_t>(GhostRoll(game, 3));
    if (GhostRoll(game, 2) == 1) g.DX = static_cast<int16_t>(GhostRoll(game, 3));
    if (GhostRoll(game, 2) == 1) g.DX = Clamp16(-g.DX), g.DY = Clamp16(-g.DY);
  }
  if (GhostRoll(game, 26) == 13) g.DX = g.DY = 0;
  if (GhostRoll(game, 666 - 101 * difficulty) == 13) FirePair(game, g, difficulty);
}

}  // namespace nw
