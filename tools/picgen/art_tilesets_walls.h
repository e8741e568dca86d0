#pragma once
// The solid materials the tiles are built from: walls that repeat without seams, big single
// blocks, and the lit surfaces laid on top of floors.
#include <cstdint>

#include "art_tilesets_paint.h"

namespace nw::picgen::tiles {

enum class Wall {
  kAshlar,     // two courses of big dressed stones
  kBricks,     // four courses of small bricks
  kTiles,      // small square tiles
  kPlates,     // a riveted metal panel
  kIce,        // faceted ice
  kFlesh,      // puffy cells and veins
  kMuscle,     // ribbed fibres
  kCircuit,    // a board with traces
  kMosaic,     // coloured squares
  kCobbles,    // round stones
  kGrating,    // metal bars over a dark gap
  kEarth,      // packed earth with roots and pebbles
  kSandstone,  // dressed stones with strata
  kPlanks,     // wooden boards
};

// The wall of `style` in the colours of `r` over the whole cell. `k` gives the zone's other
// colours for details (moss, traces, veins).
void PaintWall(const Cell& c, Wall style, const Ramp& r, const TileColours& k, uint32_t seed);

// Weathering a zone lays over its walls: moss, algae, soot, frost.
void Weather(const Cell& c, const TileColours& k, uint32_t seed, double amount);

// The surface laid over the top of a floor tile (grass, snow, moss, a rim).
void TopSurface(const Cell& c, const TileColours& k, uint32_t seed);

// A horizontal cylinder shading of columns x0..x1 of ramp r: lit on the left, dark right.
Colour CylinderTone(const Ramp& r, int x, int x0, int x1);

}  // namespace nw::picgen::tiles
