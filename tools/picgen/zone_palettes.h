#pragma once
// One palette per zone, shared by that zone's tileset, backdrops and realm picture so a
// zone reads as one place. Tileset numbers differ from zones for the first two: tileset 0
// is the Lava Ruins (zone 1) and tileset 1 the Training Pad (zone 0).
#include <string_view>

#include "draw/colour.h"

namespace nw::picgen {

struct ZonePalette {
  std::string_view place;
  Colour stone;   // the main solid material
  Colour trim;    // a second material: bricks, plates, bone, roots
  Colour accent;  // what glows or warns: lava, neon, hazard stripes, gold
  Colour liquid;  // water, slime, blood, lava pools
  Colour shadow;  // backdrop depths and the darkest tones
  Colour light;   // highlights, snow, mist
};

inline constexpr ZonePalette kZonePalettes[12] = {
    {"Training Pad", Rgb(120, 128, 124), Rgb(70, 150, 90), Rgb(120, 230, 120), Rgb(60, 140, 200), Rgb(24, 30, 30), Rgb(210, 230, 215)},
    {"Lava Ruins", Rgb(110, 80, 70), Rgb(150, 60, 40), Rgb(255, 150, 30), Rgb(255, 90, 20), Rgb(40, 12, 10), Rgb(255, 220, 150)},
    {"Ice Caverns", Rgb(120, 170, 210), Rgb(200, 225, 245), Rgb(150, 240, 255), Rgb(60, 130, 200), Rgb(14, 26, 50), Rgb(245, 252, 255)},
    {"Viridian Sewer", Rgb(90, 110, 80), Rgb(110, 95, 70), Rgb(160, 230, 60), Rgb(80, 170, 50), Rgb(12, 26, 14), Rgb(200, 240, 170)},
    {"Inner Organ", Rgb(200, 110, 120), Rgb(150, 50, 70), Rgb(255, 160, 170), Rgb(170, 20, 40), Rgb(40, 8, 16), Rgb(255, 210, 200)},
    {"Digital Chaos", Rgb(70, 40, 110), Rgb(30, 150, 170), Rgb(255, 60, 220), Rgb(40, 230, 240), Rgb(10, 6, 24), Rgb(230, 200, 255)},
    {"Flooded Ruins", Rgb(80, 110, 110), Rgb(60, 90, 80), Rgb(120, 220, 200), Rgb(30, 130, 170), Rgb(8, 24, 30), Rgb(190, 235, 225)},
    {"Ivory Temple", Rgb(215, 205, 180), Rgb(170, 150, 120), Rgb(240, 200, 120), Rgb(120, 110, 140), Rgb(36, 32, 34), Rgb(255, 250, 235)},
    {"Hidden Garden", Rgb(90, 100, 90), Rgb(110, 80, 50), Rgb(140, 200, 110), Rgb(60, 90, 110), Rgb(14, 20, 18), Rgb(200, 215, 200)},
    {"Desert Tomb", Rgb(205, 175, 110), Rgb(160, 110, 60), Rgb(250, 205, 60), Rgb(190, 150, 80), Rgb(40, 26, 12), Rgb(255, 240, 200)},
    {"Robo Factory", Rgb(120, 130, 145), Rgb(80, 88, 100), Rgb(250, 200, 30), Rgb(90, 160, 200), Rgb(18, 20, 26), Rgb(220, 228, 240)},
    {"The Keychambers", Rgb(100, 90, 130), Rgb(70, 60, 100), Rgb(255, 215, 120), Rgb(120, 80, 200), Rgb(14, 10, 24), Rgb(240, 230, 255)},
};

// The zone whose palette a tileset wears.
constexpr int ZoneOfTileset(int tileset) { return tileset == 0 ? 1 : tileset == 1 ? 0 : tileset; }

}  // namespace nw::picgen
