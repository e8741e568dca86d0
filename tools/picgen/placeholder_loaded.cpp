// Stand-ins for the pictures that have no artwork yet: the enemy sheets and the backdrops.
#include <string>

#include "enemies/enemy_art_sizes.h"
#include "placeholder_cells.h"
#include "placeholder_palette.h"
#include "placeholder_sheets.h"
#include "platform/primitives.h"

namespace nw::picgen {
namespace {

// ---------------------------------------------------------------------------------------
// Enemy sheets, sized from the art size table: frame f at x = f * (2W + 2), mask 2H + 2 below.

// Frames shown while the enemy is meant to be out of sight: left blank.
struct EnemyFrame {
  int kind, frame;
};
constexpr EnemyFrame kHiddenEnemyFrames[] = {{43, 16}};

bool IsHidden(int kind, int frame) {
  for (const EnemyFrame& h : kHiddenEnemyFrames)
    if (h.kind == kind && h.frame == frame) return true;
  return false;
}

Label EnemyLabel(int kind, int frame) {
  const std::string k = std::to_string(kind), f = std::to_string(frame);
  return {"Enemy " + k + "\nframe " + f, "Enemy " + k + "\n" + f, "E" + k + "\n" + f, f};
}

Picture DrawEnemySheet(MainWindow& m, const EnemyArtSize& e) {
  Picture p(EnemySheetMinWidth(e), EnemySheetMinHeight(e), kBlack);
  FillBox(p, 0, EnemyMaskY(e), p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int f = 0; f < e.frames; ++f) {
    if (IsHidden(e.kind, f)) continue;
    const Box frame{f * EnemyFramePitch(e), 0, EnemyFrameWidth(e), EnemyFrameHeight(e)};
    DrawFrame(m, p, frame, kEnemyHue, EnemyLabel(e.kind, f));
    DrawMask(p, frame, frame.x, EnemyMaskY(e));
  }
  return p;
}

// ---------------------------------------------------------------------------------------
// Backdrops: 960 x 720, opaque. The play field shows a 640 x 480 part of it and the editor's
// chooser a 280 x 210 part, so the label repeats across it and a grid shows the scrolling.

constexpr int kBackdrops = 22;
constexpr int kBackdropWidth = 960, kBackdropHeight = 720;
constexpr int kBackdropGrid = 80;
constexpr int kLabelRepeatX = 320, kLabelRepeatY = 240;

Picture DrawBackdrop(MainWindow& m, int n) {
  Picture p(kBackdropWidth, kBackdropHeight, kBackdropHue);
  const Colour grid = Mix(kBackdropHue, kWhite, 1, 10);
  for (int x = kBackdropGrid; x < kBackdropWidth; x += kBackdropGrid)
    DrawLine(p, x, 0, x, kBackdropHeight - 1, grid, kPenCopy);
  for (int y = kBackdropGrid; y < kBackdropHeight; y += kBackdropGrid)
    DrawLine(p, 0, y, kBackdropWidth - 1, y, grid, kPenCopy);
  DrawBox(p, 0, 0, kBackdropWidth - 1, kBackdropHeight - 1, Lighter(kBackdropHue), kPenCopy);
  for (int y = 0; y < kBackdropHeight; y += kLabelRepeatY)
    for (int x = 0; x < kBackdropWidth; x += kLabelRepeatX)
      DrawLabel(m, p, {x, y, kLabelRepeatX, kLabelRepeatY}, {"Backdrop " + std::to_string(n)});
  return p;
}

}  // namespace

void DrawEnemySheets(MainWindow& m, const std::filesystem::path& adat) {
  for (const EnemyArtSize& e : kEnemyArtSizes)
    Save(DrawEnemySheet(m, e), adat / "pxl" / "gst" / (std::to_string(e.kind) + ".dat"));
}

void DrawBackdrops(MainWindow& m, const std::filesystem::path& adat) {
  for (int n = 0; n < kBackdrops; ++n)
    Save(DrawBackdrop(m, n), adat / "pxl" / "bgi" / (std::to_string(n) + ".dat"));
}

}  // namespace nw::picgen
