#pragma once
// The thrown umbrella against an enemy: the enemy rules ask whether it hits and, when it
// does, the umbrella bounces off and a kill counts towards the combo.
#include "game.h"

namespace nw {

// Whether the thrown umbrella's point (X + 5, Y), swept from where it was last frame, hits the
// box x .. x + width - 1 by y .. y + height - 1.
bool UmbrellaHitsBox(const Game& game, int x, int y, int width, int height);
// After a hit: the umbrella flies off at random (the Pink Lace umbrella drops instead).
void DeflectUmbrella(Game& game);
// An enemy of `kind` killed by the umbrella: the combo and its mana (not for practice
// targets), and another umbrella-jump for a riding walker.
void UmbrellaKill(Game& game, int kind);

}  // namespace nw
