#pragma once
// The camera, the picture of the play field in its layers, the ambience and the head-up
// display of one frame.
#include "world/game.h"

namespace nw {

// Points the camera at the hero (the walker when on foot, else the balloon), kept inside the
// world.
void PlaceCamera(Game& game);

// Sets up the 100 ambience particles of the zone at the start of an Act.
void PlaceAmbience(Game& game);
// Draws the ambience particles (when the Act shows them, DrawPlayField calls this) and moves
// them on by one frame.
void DrawAmbience(Game& game);

// Draws the play field into GFXPage in its fixed order, from the backdrop to the exit
// portal; advances AnimTick on the way.
void DrawPlayField(Game& game);

// Hearts, air, the enemy's health bar, mana, best combo, the perfect mark and the clock.
void DrawHud(Game& game);

}  // namespace nw
