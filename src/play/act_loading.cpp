#include "play/act_loading.h"

#include <algorithm>
#include <string>

#include "data/act_file.h"
#include "data/tile_props.h"
#include "platform/files.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

// The play field shows this much of a backdrop; a smaller picture is padded with black so
// nothing outside it is ever read.
constexpr int kBackdropWidth = 960, kBackdropHeight = 720;

std::string Number(int n) { return std::to_string(n); }

}  // namespace

void LoadTileset(Game& game, int tileset) {
  Sheets& sheets = game.Main.sheets;
  const GamePaths& paths = game.Main.paths;
  sheets.TilePics[0] = LoadPicture(DataFile(paths, "pxl/til/" + Number(tileset) + "a.dat"));
  sheets.TilePics[1] = LoadPicture(DataFile(paths, "pxl/til/" + Number(tileset) + "b.dat"));
  game.TileProps = BuildTileProps(sheets.TilePics[0], sheets.TilePics[1]);
}

void LoadAct(Game& game, int actNumber, bool forEditing) {
  const GamePaths& paths = game.Main.paths;
  game.Act = ReadActFile(paths, actNumber);
  ActRecord& act = game.Act;

  Picture backdrop = LoadPicture(DataFile(paths, "pxl/bgi/" + Number(act.Backdrop) + ".dat"));
  if (backdrop.Width() < kBackdropWidth || backdrop.Height() < kBackdropHeight) {
    Picture padded(std::max(backdrop.Width(), kBackdropWidth), std::max(backdrop.Height(), kBackdropHeight),
                   kBlack);
    for (int y = 0; y < backdrop.Height(); ++y)
      std::copy(backdrop.Row(y), backdrop.Row(y) + backdrop.Width(), padded.Row(y));
    backdrop = std::move(padded);
  }
  game.Main.sheets.BGBox = std::move(backdrop);
  LoadTileset(game, act.Tileset);

  if (forEditing) return;
  // Milestone walls seal off places the player opens by completing 240 and perfecting 180
  // Act grades; the 240 wall wins when a tile carries both.
  for (int16_t& cell : act.Tiles) {
    if (game.TileProps.Has(cell, kCompletedMilestone)) {
      if (game.Unlocks.Completed240) cell = 0;
    } else if (game.TileProps.Has(cell, kPerfectedMilestone)) {
      if (game.Unlocks.Perfected180) cell = 0;
    }
  }
}

}  // namespace nw
