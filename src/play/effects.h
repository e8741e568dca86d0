#pragma once
// Short animations without collision: dust, sparkles, blasts, blood, fireballs, splashes,
// portal bursts and the exit flash, and the boing of a ceiling hit.
#include "game.h"

namespace nw {

// Starts an effect of `type` (EffectType) at world point (x, y). A boing restarts the Boing
// record; any other type takes the first free slot, and when all are live only the hero's
// death gets one (slot 30, replacing what was there).
void AddEffect(Game& game, int x, int y, int type, int step = 1);

// The three drawing passes of a frame: blasts, deaths and fireballs (after the enemy shots);
// dust, sparkles, exit flashes, portal bursts and splashes (after the hero); the boing (after
// the front layer). Each effect drawn advances a step and ends at its last; the ends that act
// on the game (the exit flash taking the hero and deciding the outcome, the hero's death
// failing the Act) happen here.
enum class EffectPass { kUnderHero, kOverHero, kBoing };
void DrawEffects(Game& game, EffectPass pass);

}  // namespace nw
