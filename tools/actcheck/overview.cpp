#include "actcheck/overview.h"

#include "data/game_numbers.h"
#include "draw/primitives.h"
#include "draw/raster.h"
#include "platform/headless_platform.h"
#include "platform/picture_file.h"
#include "platform/sheet_loading.h"
#include "play/act_loading.h"
#include "play/play_field.h"

namespace nw::actcheck {
namespace {

constexpr int kRainbow = 1;
constexpr int kViewWidth = kWorldWidth / 2, kViewHeight = kWorldHeight / 2;  // a window's worth
constexpr int kMagicBalloonColours = 10;

// Puts the Act's things in play as they start on the difficulty.
void SetTheStage(Game& game, int difficulty) {
  PlayState& p = game.Play;
  ActRecord& act = game.Act;
  p.difficulty = difficulty;
  p.Cleared = true;  // show the portal open
  p.ExitFrame = 1;
  p.AnimTick = 1;
  const int x = act.StartX[difficulty], y = act.StartY[difficulty];
  if (difficulty == kSuicide) {
    p.Walker = {};
    p.Walker.X = static_cast<int16_t>(x), p.Walker.Y = static_cast<int16_t>(y);
    p.Walker.Frame = 1;
    p.Walker.FacingRight = kTrue;
    p.Walker.InPlay = x > 0 ? kTrue : 0;
  } else {
    p.Balloon = {};
    p.Balloon.X = static_cast<int16_t>(x), p.Balloon.Y = static_cast<int16_t>(y);
    p.Balloon.InPlay = x > 0 ? kTrue : 0;
  }
  act.Relic.Shown = act.Relic.Placed == kTrue ? kTrue : 0;
  int colour = 0;
  for (Item& item : act.Items) {
    item.Shown = item.Placed == kTrue && item.OnDifficulty[difficulty] == kTrue ? kTrue : 0;
    item.Colour = static_cast<int16_t>(colour++ % kMagicBalloonColours + 1);
    item.Bob = 0;
  }
  for (Ghost& g : act.Ghosts) {
    g.Active = g.Placed == kTrue && g.OnDifficulty[difficulty] == kTrue ? kTrue : 0;
    g.Frame = 0;
  }
}

// Halves a page of screen pixels into world units, each pixel the mean of four.
Picture Halve(const Picture& big) {
  Picture small(big.Width() / 2, big.Height() / 2);
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      uint32_t r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        const Colour c = big.GetPixel(2 * x + k % 2, 2 * y + k / 2);
        r += c & 0xFF, g += (c >> 8) & 0xFF, b += (c >> 16) & 0xFF;
      }
      small.SetPixel(x, y, (r / 4) | (g / 4) << 8 | (b / 4) << 16);
    }
  }
  return small;
}

}  // namespace

Picture DrawOverview(const ActRecord& act, int difficulty, const std::filesystem::path& dataFolder) {
  HeadlessPlatform platform;
  Game game(platform);
  MainWindow& m = game.Main;
  m.paths.adat = dataFolder;
  m.paths.user = dataFolder;
  LoadShippedSheets(m);
  LoadEnemySheets(m);
  LoadBalloonSheet(m, kRainbow);
  game.Act = act;
  LoadTileset(game, act.Tileset);
  SetTheStage(game, difficulty);

  // In play the backdrop scrolls at half speed; here it is spread once over the whole world.
  const Picture backdrop = LoadPicture(DataFile(m.paths, "pxl/bgi/" + std::to_string(act.Backdrop) + ".dat"));
  Picture stretched(2 * kWorldWidth, 2 * kWorldHeight);
  StretchBlit(stretched, 0, 0, stretched.Width(), stretched.Height(), backdrop, 0, 0, backdrop.Width(),
              backdrop.Height(), kSrcCopy);

  // The field is drawn a window at a time, with the camera on each quarter of the world.
  Picture whole(2 * kWorldWidth, 2 * kWorldHeight);
  for (int cy = 0; cy < kWorldHeight; cy += kViewHeight) {
    for (int cx = 0; cx < kWorldWidth; cx += kViewWidth) {
      m.sheets.BGBox = Picture(kPageWidth + cx, kPageHeight + cy);
      Blit(m.sheets.BGBox, cx, cy, kPageWidth, kPageHeight, stretched, 2 * cx, 2 * cy, kSrcCopy);
      game.Play.CameraX = cx, game.Play.CameraY = cy;
      game.Play.AnimTick = 1;
      game.Play.ExitFrame = 1;
      DrawPlayField(game);
      Blit(whole, 2 * cx, 2 * cy, kPageWidth, kPageHeight, m.GFXPage, 0, 0, kSrcCopy);
    }
  }
  Picture overview = Halve(whole);
  // The walker is small at this size: a box shows where he starts.
  if (difficulty == kSuicide && act.StartX[kSuicide] > 0)
    DrawBox(overview, act.StartX[4] - 1, act.StartY[4] - 1, act.StartX[4] + 10, act.StartY[4] + 10, kWhite);
  return overview;
}

}  // namespace nw::actcheck
