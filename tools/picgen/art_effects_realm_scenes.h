#pragma once
// The scenes of the realm pictures, one painter per zone. Each paints a 160 x 120 layer in
// its zone's palette and returns the few extra colours (beyond the palette) it uses.
#include <vector>

#include "art_effects_scene.h"

namespace nw::picgen::fx {

constexpr int kRealmWidth = 160, kRealmHeight = 120;

using RealmPainter = std::vector<Colour> (*)(Layer& l, const ZonePalette& zone);

std::vector<Colour> PaintTrainingPad(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintLavaRuins(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintIceCaverns(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintViridianSewer(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintInnerOrgan(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintDigitalChaos(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintFloodedRuins(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintIvoryTemple(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintHiddenGarden(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintDesertTomb(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintRoboFactory(Layer& l, const ZonePalette& zone);
std::vector<Colour> PaintKeychambers(Layer& l, const ZonePalette& zone);

}  // namespace nw::picgen::fx
