#pragma once
// Drawing the short animations of the Act in play, and what their ends do to the run.
#include "world/effects.h"
#include "world/game.h"

namespace nw {

// The three drawing passes of a frame: blasts, deaths and fireballs (after the enemy shots);
// dust, sparkles, exit flashes, portal bursts and splashes (after the hero); the boing (after
// the front layer). Each effect drawn advances a step and ends at its last; the ends that act
// on the game (the exit flash taking the hero and deciding the outcome, the hero's death
// failing the Act) happen here.
enum class EffectPass { kUnderHero, kOverHero, kBoing };
void DrawEffects(Game& game, EffectPass pass);

}  // namespace nw
