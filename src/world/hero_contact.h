#pragma once
// What enemies and their shots do to the hero and his umbrella: the enemy rules and the shots
// ask whether the thrown umbrella hits, and touch, hurt or kill the hero through these.
#include "world/game.h"

namespace nw {

// A hurt, unless the hero cannot be hurt now or already is this frame; true when it counts.
bool Hurt(PlayState& p);
// An enemy shot hit the balloon, flying with (dx, dy): it is knocked away and hurt.
void ShotHitsBalloon(Game& game, int dx, int dy);
// An enemy touched the balloon: it bounces back (once a frame) and is hurt.
void GhostTouchesBalloon(Game& game);
// The walker's death: blood, a cry, and he is out of play; the Act fails when the blood has
// settled.
void KillWalker(Game& game);

// Whether the thrown umbrella's point (X + 5, Y), swept from where it was last frame, hits the
// box x .. x + width - 1 by y .. y + height - 1.
bool UmbrellaHitsBox(const Game& game, int x, int y, int width, int height);
// After a hit: the umbrella flies off at random (the Pink Lace umbrella drops instead).
void DeflectUmbrella(Game& game);
// An enemy of `kind` killed by the umbrella: the combo and its mana (not for practice
// targets), and another umbrella-jump for a riding walker.
void UmbrellaKill(Game& game, int kind);

}  // namespace nw
