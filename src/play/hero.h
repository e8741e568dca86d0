#pragma once
// The hero in his two forms: the balloon and the walker (who swims and rides his umbrella),
// how they are hurt and how the walker dies.
#include "world/game.h"
#include "world/hero_contact.h"

namespace nw {

// The balloon's and the walker's steps of a frame (each only while that form is in play).
void BalloonStep(Game& game);
void WalkerStep(Game& game);

// The end of a ride on the umbrella, by the Bomb key, landing or water.
void EndRide(Game& game);

// Once a second: the walker's air under water, with the buzzer near the end.
void DrainAir(Game& game);
// The end of the frame's simulation: a pending hurt costs a heart, perhaps the balloon, and
// the hero may go on on foot.
void ResolveDamage(Game& game);

// Whether a logical control's key is held down.
bool ControlHeld(Game& game, Control control);

}  // namespace nw
