#pragma once
// The painters of the 22 backdrops, one per backdrop, grouped by material. Each paints the
// whole 480 x 360 fat-pixel canvas in its zone's colours; the finishing pass quietens it.
#include <cstdint>
#include <filesystem>

#include "art_backdrops_kit.h"
#include "zone_palettes.h"

namespace nw::picgen::backdrops {

struct Setting {
  const ZonePalette& zone;
  uint32_t seed;
  const std::filesystem::path& adat;  // where the other pictures were already written
};

// Masonry (art_backdrops_masonry.cpp).
Canvas PaintDungeonBricks(const Setting& s);
Canvas PaintBloodstainedBricks(const Setting& s);
Canvas PaintDamagedRedBricks(const Setting& s);
Canvas PaintLavaRuinedBricks(const Setting& s);
Canvas PaintSlimeStainedBricks(const Setting& s);
Canvas PaintStoneBlocks(const Setting& s);
Canvas PaintBrownStoneBlocks(const Setting& s);

// Stone that is not laid in courses (art_backdrops_stone.cpp).
Canvas PaintAlgaeCobbles(const Setting& s);
Canvas PaintBlackTiles(const Setting& s);
Canvas PaintErodedSlate(const Setting& s);
Canvas PaintSubterranean(const Setting& s);
Canvas PaintLavaFlow(const Setting& s);

// Ice (art_backdrops_ice.cpp).
Canvas PaintIceCubeWall(const Setting& s);
Canvas PaintPatternedIce(const Setting& s);
Canvas PaintIceCave(const Setting& s);
Canvas PaintDarkIce(const Setting& s);

// Flesh, machines and screens (art_backdrops_strange.cpp).
Canvas PaintRibbedOrgan(const Setting& s);
Canvas PaintRustedPlates(const Setting& s);
Canvas PaintTechnoWall(const Setting& s);
Canvas PaintVortexWall(const Setting& s);
Canvas PaintDigitalMosaic(const Setting& s);
Canvas PaintMakersLogo(const Setting& s);

}  // namespace nw::picgen::backdrops
