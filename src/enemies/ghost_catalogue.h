#pragma once
// What each enemy kind does, beside what it is (data/ghost_kinds.h).
#include "data/ghost_kinds.h"
#include "enemies/ghost_branches.h"

namespace nw {

// A kind's behaviour; an empty entry means it has none of that: no starting speeds or mode,
// standing still on its turn, leaving nothing behind.
struct GhostBehaviour {
  GhostKindId kind;
  GhostStart start = nullptr;
  GhostStep step = nullptr;
  GhostDeath death = nullptr;
};

// The behaviour of `kind`; an empty one outside the catalogue (a player-made Act may hold such).
const GhostBehaviour& BehaviourOf(int kind);

}  // namespace nw
