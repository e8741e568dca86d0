// The wraiths that stop to attack: the Grey Wraith's volley, the Black Wraith's skull, the
// Djin's aimed fire and teleport, and the Puppetmaster that hides until it is alone.
#include "base/rounding.h"
#include "data/act_record.h"
#include "data/ghost_kinds.h"
#include "enemies/ghost_aim.h"
#include "enemies/ghost_branches.h"
#include "enemies/ghost_rules.h"
#include "world/effects.h"
#include "world/launches.h"

namespace nw {
namespace {

constexpr int kAttackFrame = 8, kFireFrame = 13, kLastFrame = 16;

// Wanders through frames 0..7; at frame 8 it may stop and attack (frames 8..15), doing
// `fire` at frame 13. Returns true on the step that ends the attack.
template <class StartsAttack, class Fire>
bool WraithTurn(Game& game, Ghost& g, int slot, StartsAttack startsAttack, Fire fire) {
  g = MoveGhost(game, g, slot);
  if (g.Frame < kAttackFrame) {
    Wander(game, g);
    if (++g.Frame < kAttackFrame) return false;
    if (startsAttack()) {
      g.DX = g.DY = 0;
    } else {
      g.Frame = 0;
    }
    return false;
  }
  ++g.Frame;
  if (g.Frame == kFireFrame) fire();
  return g.Frame >= kLastFrame;
}

// Several aimed shots from one point; later shots keep what an open case leaves them.
void AimedVolley(Game& game, const Ghost& g, int x, int y, int shots) {
  if (!HeroPresent(game)) return;
  const TargetSpot t = TargetPoint(game);
  ShotSpeed speed;
  for (int k = 0; k < shots; ++k) speed = FireAimedShot(game, g, x, y, t, speed, HeroHidden(game));
}

// Somewhere on an empty cell of the map, with a burst where it left and where it lands.
void Teleport(Game& game, Ghost& g) {
  bool anyEmpty = false;
  for (int16_t cell : game.Act.Tiles) anyEmpty = anyEmpty || cell == 0;
  if (!anyEmpty) return;  // a player-made Act may have no empty cell at all
  int column, row;
  do {
    column = GhostRoll(game, kMapColumns);
    row = GhostRoll(game, kMapRows);
  } while (game.Act.Tile(column, row) != 0);
  AddEffect(game, g.X + 10, g.Y + 10, kPortalBurst);
  g.X = static_cast<int16_t>(kTileSize * (column - 1) + 1);
  g.Y = static_cast<int16_t>(kTileSize * (row - 1) + 1);
  AddEffect(game, g.X + 10, g.Y + 10, kPortalBurst);
}

bool OneInTwenty(Game& game) { return GhostRoll(game, 20) == 13; }

}  // namespace

void GreyWraithStep(Game& game, Ghost& g, int, int slot) {
  const bool ended = WraithTurn(game, g, slot, [&] { return OneInTwenty(game); }, [&] {
    if (!HeroPresent(game)) return;
    for (int k = 0; k < 3; ++k) {
      const int dx = RandomSign(game, GhostRoll(game, 6));
      AddShot(game, g.X + 7, g.Y + 10, dx, RandomSign(game, GhostRoll(game, 6)));
    }
  });
  if (ended) g.Frame = g.Mode = 0;
}

void BlackWraithStep(Game& game, Ghost& g, int difficulty, int slot) {
  const bool ended = WraithTurn(game, g, slot, [&] { return OneInTwenty(game); },
                                [&] { SpawnGhost(game, kSkull, g.X + 6, g.Y + 10, difficulty, 0, 0, 0); });
  if (ended) g.Frame = g.Mode = 0;
}

void WraithDjinStep(Game& game, Ghost& g, int difficulty, int slot) {
  const bool ended = WraithTurn(game, g, slot, [&] { return GhostRoll(game, 7) == 3; }, [&] {
    if (GhostRoll(game, 7) == 3)
      Teleport(game, g);
    else
      AimedVolley(game, g, g.X + 6, g.Y + 6, difficulty);
  });
  if (ended) g.Frame = 0;
}

void WraithPuppetmasterStep(Game& game, Ghost& g, int difficulty, int slot) {
  if (g.Mode == 0) {
    g.Frame = kLastFrame;  // hidden
    for (int i = 1; i <= kActGhosts; ++i)
      if (i != slot && game.Act.Ghosts[i].Active) return;
    // Alone now, it comes out where an enemy died, the highest record winning. The records are
    // read as they were, since each burst it leaves may take the slot of one further on.
    const auto records = game.Play.Effects;
    for (const Effect& e : records) {
      if (e.Type != kEnemyDeath) continue;
      AddEffect(game, e.X, e.Y, kPortalBurst);
      g.X = static_cast<int16_t>(e.X - 10);
      g.Y = static_cast<int16_t>(e.Y - 10);
      g.Frame = 0;
      g.Mode = 1;
    }
    return;
  }
  const bool ended = WraithTurn(game, g, slot, [&] { return OneInTwenty(game); },
                                [&] { AimedVolley(game, g, g.X + 7, g.Y + 10, difficulty + 2); });
  if (ended) g.Frame = 0;
}

}  // namespace nw
