// The realm sheet: slot 0 is scratch space the selection screen draws the mini-map into;
// slot s holds zone s - 1. Pieces are copied 161 wide, so column 160 repeats column 159.
#include "art_effects.h"
#include "art_effects_realm_scenes.h"
#include "draw/raster.h"

namespace nw::picgen::fx {
namespace {

constexpr int kRealmPitch = 121, kRealmSlots = 13;

constexpr RealmPainter kRealmPainters[12] = {
    PaintTrainingPad,  PaintLavaRuins,    PaintIceCaverns,   PaintViridianSewer,
    PaintInnerOrgan,   PaintDigitalChaos, PaintFloodedRuins, PaintIvoryTemple,
    PaintHiddenGarden, PaintDesertTomb,   PaintRoboFactory,  PaintKeychambers,
};

}  // namespace

Picture DrawRealmSheet() {
  Picture p(kRealmWidth + 1, kRealmPitch * kRealmSlots, kBlack);
  for (int zone = 0; zone < 12; ++zone) {
    const int y = kRealmPitch * (zone + 1);
    Layer layer(kRealmWidth, kRealmHeight);
    const std::vector<Colour> extra = kRealmPainters[zone](layer, kZonePalettes[zone]);
    Quantize(layer, p, 0, y, RealmColours(kZonePalettes[zone], extra));
    Blit(p, kRealmWidth, y, 1, kRealmHeight, p, kRealmWidth - 1, y, kSrcCopy);
  }
  return p;
}

}  // namespace nw::picgen::fx
