#pragma once
// The painters of sheet B's animated tiles. Each draws frame f (0..7) of its tile into the
// cell on black; motions advance a whole period over the eight frames, so loops close.
#include <cstdint>

#include "art_tilesets_paint.h"

namespace nw::picgen::tiles {

constexpr double kTau = 6.283185307179586;
// Position of frame f in the loop, 0..1.
constexpr double Phase(int f) { return f / static_cast<double>(kFrames); }

// Outlines everything drawn in the cell in kOutline, the sprite convention.
void OutlineCell(const Cell& c);

// ---- liquids (art_tilesets_liquids.cpp)
struct LiquidLook {
  Ramp body;    // the liquid's shading
  Colour foam;  // the bright surface line
  enum Kind { kWater, kQuicksand, kData, kLava, kAcid } kind = kWater;
  bool floatingBits = false;  // ice floes or lily pads on the surface
  Colour bits = 0;
};
LiquidLook LiquidOfZone(const TileColours& k);
LiquidLook HazardOfZone(const TileColours& k);  // the deadly pool of zones with one
void LiquidSurface(const Cell& c, int f, const LiquidLook& l, uint32_t seed);
void LiquidDeep(const Cell& c, int f, const LiquidLook& l, uint32_t seed);
void LiquidFall(const Cell& c, int f, const LiquidLook& l, uint32_t seed);
void SeaUrchins(const Cell& c, int f, const TileColours& k);
void Jellyfish(const Cell& c, int f, const TileColours& k);
void BubblingWater(const Cell& c, int f, const TileColours& k);

// ---- hazards (art_tilesets_hazards.cpp)
enum class Facing { kUp, kDown, kLeft, kRight };
void Spikes(const Cell& c, int f, const TileColours& k, Facing facing);
void LaserFence(const Cell& c, int f, bool vertical);
void IceShards(const Cell& c, int f, const TileColours& k);
void IcicleCluster(const Cell& c, int f, const TileColours& k);
void SpinningBlade(const Cell& c, int f, bool temple);
void FlameJet(const Cell& c, int f, const TileColours& k);
void Bramble(const Cell& c, int f, const TileColours& k);
void SnappingPlant(const Cell& c, int f, const TileColours& k);
void SpearTrap(const Cell& c, int f, const TileColours& k);
void ElectricArc(const Cell& c, int f);

// ---- props that stand in the cell (art_tilesets_props.cpp)
void MaskedBreakable(const Cell& c, int f, const TileColours& k, bool broken);
void Organ(const Cell& c, int f, const TileColours& k, int stage);  // 3 intact .. 0 remains
void Blister(const Cell& c, int f, const TileColours& k);
void FloorDecor(const Cell& c, int f, const TileColours& k);

// ---- decoration (art_tilesets_decor.cpp)
void HangingDecor(const Cell& c, int f, const TileColours& k, bool second);
void LightSource(const Cell& c, int f, const TileColours& k);
void WallDecor(const Cell& c, int f, const TileColours& k);
void FrontCurtain(const Cell& c, int f, const TileColours& k);
void FrontPillar(const Cell& c, int f, const TileColours& k);
void Contraption(const Cell& c, int f, const TileColours& k);
void Motes(const Cell& c, int f, const TileColours& k);

}  // namespace nw::picgen::tiles
