// Sheet B: the masked, animated tiles 21..40 of every zone, in the common numbering.
#include "art_tilesets_parts.h"
#include "art_tilesets_sheets.h"

namespace nw::picgen::tiles {
namespace {

// Paints frame f of one sheet-B tile. For example, zone 3 tile 26 gets seed 2000 + 120 + 26 =
// 2146. LiquidDeep is given seed - 1, which equals the seed used for the surface tile just before
// it (26 for 27, 34 for 35), so a surface and its depths come from the same noise.
void PaintFrame(const Cell& c, int f, int tile, const TileColours& k) {
  const int zone = k.zone;
  const uint32_t seed = 2000u + 40u * zone + tile;
  // In zone 4 these four tiles are replaced by Organ variants 0..3, ahead of the generic switch.
  if (zone == 4 && tile >= 22 && tile <= 25) return Organ(c, f, k, tile - 22);
  switch (tile) {
    case 21: return MaskedBreakable(c, f, k, true);
    case 22: return MaskedBreakable(c, f, k, false);
    case 23: return HangingDecor(c, f, k, false);
    case 24: return LightSource(c, f, k);
    case 25: return WallDecor(c, f, k);
    case 26: return LiquidSurface(c, f, LiquidOfZone(k), seed);
    case 27: return LiquidDeep(c, f, LiquidOfZone(k), seed - 1);
    case 28: return Spikes(c, f, k, Facing::kUp);
    case 29: return Spikes(c, f, k, Facing::kDown);
    case 30: return Spikes(c, f, k, Facing::kLeft);
    case 31: return Spikes(c, f, k, Facing::kRight);
    case 32: return FrontCurtain(c, f, k);
    case 33: return FrontPillar(c, f, k);
    case 34:
    case 35: {
      const bool second = tile == 35;
      switch (zone) {
        case 0: return LaserFence(c, f, second);
        case 2: return second ? IcicleCluster(c, f, k) : IceShards(c, f, k);
        case 6: return second ? Jellyfish(c, f, k) : SeaUrchins(c, f, k);
        case 7: return second ? FlameJet(c, f, k) : SpinningBlade(c, f, true);
        case 8: return second ? SnappingPlant(c, f, k) : Bramble(c, f, k);
        case 9: return second ? FlameJet(c, f, k) : SpearTrap(c, f, k);
        case 10: return second ? ElectricArc(c, f) : SpinningBlade(c, f, false);
        // Every zone not listed above (for example 1, 3, 4 and 5) gets a hazard pool in these two
        // slots.
        default: {
          // A deadly pool: its surface, then its depths.
          const LiquidLook l = HazardOfZone(k);
          return second ? LiquidDeep(c, f, l, seed - 1) : LiquidSurface(c, f, l, seed);
        }
      }
    }
    case 36: return LiquidFall(c, f, LiquidOfZone(k), seed);
    case 37: return HangingDecor(c, f, k, true);
    case 38: return FloorDecor(c, f, k);
    case 39: return zone == 6 ? BubblingWater(c, f, k) : Contraption(c, f, k);
    case 40: return Motes(c, f, k);
    // Any other tile number paints nothing and leaves the frame black.
    default: return;
  }
}

}  // namespace

void PaintSheetBTile(Picture& sheet, int columnX, int tile, const TileColours& k) {
  // Frames are stacked down the column, with frame f starting kTile * f pixels from the top.
  for (int f = 0; f < kFrames; ++f) PaintFrame(Cell(sheet, columnX, f * kTile), f, tile, k);
}

}  // namespace nw::picgen::tiles
