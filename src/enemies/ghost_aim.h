#pragma once
// Aimed shots: how each shooting kind sets the two speeds of a shot toward the hero, as one
// table row per kind instead of a copy of the aiming in every behaviour.
#include "data/ghost.h"
#include "data/ghost_kinds.h"
#include "enemies/ghost_helpers.h"
#include "world/game.h"

namespace nw {

// A speed from the dice: sign * roll(sides) + offset. `sides` 0 marks a case the kind does
// not have.
struct DiceSpeed {
  int sign = 1, sides = 0, offset = 0;
};

// Aiming along one axis from the enemy's X (or Y) + offset toward the target: `forward` when
// the target lies beyond the reach, `backward` when it lies behind, `centre` in between.
struct AxisAim {
  int offset, reach;
  DiceSpeed forward, backward, centre;
};

struct ShotAim {
  GhostKindId kind;
  AxisAim across, down;
  DiceSpeed stealth;  // each speed when the shot does not aim
};

// The aiming row of a shooting kind; null for a kind that does not aim.
const ShotAim* AimOf(int kind);

struct ShotSpeed {
  int dx = 0, dy = 0;
};

// The speeds of one shot of g's kind toward t. A case the row leaves open keeps `kept`: 0 for
// a step's first shot, the previous shot's speeds for a later one. `random` (the Stealth
// balloon) draws both from the kind's random range instead.
ShotSpeed AimedSpeed(Game& game, const Ghost& g, TargetSpot t, ShotSpeed kept, bool random);

// Fires one aimed shot from (x, y) and returns its speeds; the caller has made sure the hero
// is present.
ShotSpeed FireAimedShot(Game& game, const Ghost& g, int x, int y, TargetSpot t, ShotSpeed kept, bool random);

}  // namespace nw
