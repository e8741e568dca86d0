// The 22 backdrops behind the play field: 960 x 720, each in the colours of the zone it
// belongs to, darker, softer and greyer than the tiles so the play field reads on top.
#include <iterator>
#include <string>
#include <string_view>

#include "art.h"
#include "art_backdrops_paint.h"
#include "art_kit.h"

namespace nw::picgen {
namespace {

using namespace backdrops;

// The zones by number, for reading the table.
enum Zone : int {
  kTraining = 0,
  kLava,
  kIce,
  kSewer,
  kOrgan,
  kDigital,
  kFlooded,
  kTemple,
  kGarden,
  kDesert,
  kFactory,
  kKeychambers
};

struct Backdrop {
  std::string_view name;
  int zone;
  Canvas (*paint)(const Setting&);
  Finish finish;
};

// Backdrop 0 is what an empty Act shows (with the Lava Ruins tiles), so it is a neutral grey
// that sits behind any tileset; its palette is the Training Pad's.
constexpr Backdrop kBackdrops[] = {
    {"Dungeon Grey Bricks", kTraining, PaintDungeonBricks, {.saturation = 0.5f}},
    {"Bloodstained Bricks", kKeychambers, PaintBloodstainedBricks, {.saturation = 0.6f}},
    {"Rusted Metal Plates", kFactory, PaintRustedPlates, {.saturation = 0.6f}},
    {"Damaged Red Bricks", kLava, PaintDamagedRedBricks, {.saturation = 0.6f}},
    {"Lava-Ruined Brick Wall", kLava, PaintLavaRuinedBricks, {.saturation = 0.75f, .gain = 1.25f}},
    {"Ice Cube Wall", kIce, PaintIceCubeWall, {.saturation = 0.85f}},
    {"Patterned Ice Wall", kIce, PaintPatternedIce, {.saturation = 0.85f}},
    {"Ice Cave Wall", kIce, PaintIceCave, {.saturation = 0.85f}},
    {"Dark Ice Wall", kIce, PaintDarkIce, {.saturation = 0.8f, .gain = 1.15f}},
    {"Slime Stained Bricks", kSewer, PaintSlimeStainedBricks, {.saturation = 0.65f}},
    {"Stone Blocks", kFlooded, PaintStoneBlocks, {.saturation = 0.6f}},
    {"Algae-Coated Cobbles", kSewer, PaintAlgaeCobbles, {.saturation = 0.65f}},
    {"Ribbed Organ", kOrgan, PaintRibbedOrgan, {.saturation = 0.8f}},
    {"Crazy Vortex Wall", kDigital, PaintVortexWall, {.saturation = 0.7f, .gain = 1.3f}},
    {"Digital Mosaic", kDigital, PaintDigitalMosaic, {.saturation = 0.75f, .gain = 1.5f}},
    {"Black Tiles", kTemple, PaintBlackTiles, {.saturation = 0.6f}},
    {"Eroded Black Slate", kGarden, PaintErodedSlate, {.saturation = 0.6f, .gain = 1.2f}},
    {"Subterranean", kFlooded, PaintSubterranean, {.saturation = 0.6f, .gain = 1.15f}},
    {"Brown Stone Blocks", kDesert, PaintBrownStoneBlocks, {.saturation = 0.65f}},
    {"Techno Wall", kFactory, PaintTechnoWall, {.saturation = 0.6f}},
    {"Firestone Lava Flow", kLava, PaintLavaFlow, {.saturation = 0.8f}},
    {"Quorvik Software Logo", kKeychambers, PaintMakersLogo, {.saturation = 0.6f}},
};
static_assert(std::size(kBackdrops) == 22);

}  // namespace

void DrawBackdropArt(MainWindow&, const std::filesystem::path& adat) {
  for (int n = 0; n < static_cast<int>(std::size(kBackdrops)); ++n) {
    const Backdrop& b = kBackdrops[n];
    const uint32_t seed = 1000u + 97u * static_cast<uint32_t>(n);
    const Canvas canvas = b.paint(Setting{kZonePalettes[b.zone], seed, adat});
    SaveArt(FinishBackdrop(canvas, b.finish, seed), adat, "pxl/bgi/" + std::to_string(n) + ".dat");
  }
}

}  // namespace nw::picgen
