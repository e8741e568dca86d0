#pragma once
// The colours of the stand-in pictures: dark, muted, one hue per family of pictures, so a
// glance at the screen tells what kind of picture is still missing its artwork.
#include "platform/colour.h"

namespace nw::picgen {

constexpr Colour kTitleHue = Rgb(70, 35, 90);  // the game's and the maker's logos
constexpr Colour kCloudHue = Rgb(80, 90, 110);
constexpr Colour kHeroHue = Rgb(35, 90, 45);     // the hero, his umbrella, bombs and rocket
constexpr Colour kEffectHue = Rgb(110, 65, 25);  // puffs, boings and blasts
constexpr Colour kGlowHue = Rgb(50, 60, 110);    // the additive sheets, drawn on black
constexpr Colour kRelicHue = Rgb(105, 85, 25);   // Keystone, Cruciform, runes, crosses
constexpr Colour kEditorHue = Rgb(30, 95, 105);  // the editor's pointer
constexpr Colour kEnemyHue = Rgb(100, 30, 35);
constexpr Colour kBackdropHue = Rgb(38, 42, 54);
constexpr Colour kVortexHue = Rgb(45, 30, 65);  // the exit, drawn with AND on white

// One colour per hero balloon style 1..10, shared by the balloon sheets and the magic balloons
// that stand for them.
constexpr Colour kBalloonStyleHues[10] = {
    Rgb(120, 45, 45),   // Rainbow
    Rgb(120, 75, 30),   // Autumn
    Rgb(110, 105, 30),  // Lightning
    Rgb(80, 85, 95),    // Heavy Metal
    Rgb(130, 65, 100),  // Pink Lace
    Rgb(65, 90, 40),    // Collateral
    Rgb(45, 45, 65),    // Stealth
    Rgb(105, 50, 30),   // Rocket
    Rgb(125, 35, 70),   // Heart
    Rgb(40, 80, 115),   // Impact
};

// One colour per tileset 0..10, after its zone's look; the realm pictures use them too.
constexpr int kTilesets = 11;
constexpr Colour kTilesetHues[kTilesets] = {
    Rgb(110, 40, 30),   // 0 lava ruins
    Rgb(40, 90, 45),    // 1 training pad
    Rgb(60, 100, 120),  // 2 ice caverns
    Rgb(70, 90, 40),    // 3 sewer
    Rgb(120, 60, 70),   // 4 inner organ
    Rgb(100, 40, 100),  // 5 digital chaos
    Rgb(30, 70, 110),   // 6 flooded ruins
    Rgb(110, 105, 90),  // 7 ivory temple
    Rgb(85, 60, 30),    // 8 hidden garden
    Rgb(120, 100, 55),  // 9 desert tomb
    Rgb(70, 75, 85),    // 10 robo factory
};

}  // namespace nw::picgen
