/*
 * Walks every slot of the Act in order, skipping inactive enemies, unknown kinds and frames past
 * the kind's count, then draws the frame from the kind's sheet at its world position.
 */
#include "draw/sprites.h"
#include "enemies/enemies.h"
#include "enemies/enemy_art_sizes.h"

namespace nw {

void DrawGhosts(Game& game) {
  const PlayState& p = game.Play;
  for (const Ghost& g : game.Act.Ghosts) {
    if (g.Active != kTrue) continue;
    if (!IsGhostKind(g.Kind)) continue;
    const GhostKind& art = kGhostKinds[g.Kind];
    if (g.Frame < 0 || g.Frame >= art.frames) continue;
    const FrameLayout layout{EnemyFrameWidth(art), EnemyFrameHeight(art), EnemyFramePitch(art),
                             EnemyMaskY(art)};
    // World units are doubled into pixels after the camera is taken off: X 150 with CameraX 100
    // lands at pixel 100.
    DrawMaskedFrame(game.Main.GFXPage, (g.X - p.CameraX) * 2, (g.Y - p.CameraY) * 2,
                    game.Main.sheets.GhostPics[g.Kind], layout, g.Frame);
  }
}

}  // namespace nw
