/*
 * Builds an enemy sheet by painting each frame on its own black canvas, copying it into its slot
 * at the top and deriving its mask at EnemyMaskY below, then saves the sheet.
 */
#include "art_enemies.h"

#include <string>

#include "art.h"
#include "draw/raster.h"

namespace nw::picgen {

void SaveEnemySheet(const std::filesystem::path& adat, int kind, const EnemyFramePainter& paint) {
  const GhostKind& e = kGhostKinds[kind];
  Picture sheet(EnemySheetMinWidth(e), EnemySheetMinHeight(e));
  for (int frame = 0; frame < e.frames; ++frame) {
    Picture canvas(EnemyFrameWidth(e), EnemyFrameHeight(e));
    // Kind 3, frame 2 seeds 3002.
    Rng rng(static_cast<uint64_t>(kind) * 1000 + frame);
    paint(canvas, frame, rng);
    const int x = frame * EnemyFramePitch(e);
    Blit(sheet, x, 0, canvas.Width(), canvas.Height(), canvas, 0, 0, kSrcCopy);
    MaskFromImage(sheet, x, 0, canvas.Width(), canvas.Height(), x, EnemyMaskY(e));
  }
  SaveArt(sheet, adat, "pxl/gst/" + std::to_string(kind) + ".dat");
}

void DrawEnemyArt(MainWindow&, const std::filesystem::path& adat) {
  DrawSpiritEnemies(adat);
  DrawBeastEnemies(adat);
  DrawMonumentEnemies(adat);
  DrawMachineEnemies(adat);
}

}  // namespace nw::picgen
