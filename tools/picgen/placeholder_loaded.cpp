// Stand-ins for the pictures that have no artwork yet: the enemy sheets.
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

}  // namespace

void DrawEnemySheets(MainWindow& m, const std::filesystem::path& adat) {
  for (const EnemyArtSize& e : kEnemyArtSizes)
    Save(DrawEnemySheet(m, e), adat / "pxl" / "gst" / (std::to_string(e.kind) + ".dat"));
}

}  // namespace nw::picgen
