#pragma once
// The decoration the menu screens share: stars, drifting clouds, the menu background and
// the glowing red band under the dialogs.
#include <span>

#include "world/game.h"

namespace nw {

constexpr Colour Grey(int level) { return Rgb(level, level, level); }

// A star drawn by its target level: the dimmest as a 2 x 2 square, the middle ones as
// twinkling crosses, the brightest as single pixels.
void DrawStar(Game& game, const Star& star, int x, int y);

// Sends a cloud in again from either side at a random height.
void PlaceCloud(Game& game, Cloud& cloud);
void PlaceClouds(Game& game);
// Moves every cloud by its speed (re-placing those that left), drawing them masked; rise
// lifts each by a pixel one frame in ten, as over the menus.
void MoveAndDrawClouds(Game& game, bool rise);

// The background of ListMenu and TextEntry: the daytime sky, or after the final quest the
// night sky with stars. PlaceMenuStars sets up those stars.
void PlaceMenuStars(Game& game);
void DrawMenuBackground(Game& game);

// Stars that fall as single grey pixels and come back in above the top (the dialogs').
void PlaceFallingStars(Game& game, std::span<Star> stars);
void DrawFallingStars(Game& game, std::span<Star> stars);

// The glow along the bottom of the dialogs: 101 red lines merged into the page.
void DrawRedBand(Game& game);

// The version line at the bottom right of the title and the menus.
void DrawVersionText(Game& game);

}  // namespace nw
