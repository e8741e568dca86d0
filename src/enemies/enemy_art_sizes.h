#pragma once
#include "data/ghost_kinds.h"

namespace nw {

// How big each enemy kind's pictures are, from its row of kGhostKinds: its box is Width x
// Height world units, drawn as 2 * Width x 2 * Height pixels, and its sheet holds `frames`
// frames side by side, 2 pixels apart, with each frame's mask 2 pixels below it. Frames past
// `frames` are never drawn, so a larger sheet is harmless; a smaller one is not.
constexpr int EnemyFrameWidth(const GhostKind& e) { return 2 * e.Width; }
constexpr int EnemyFrameHeight(const GhostKind& e) { return 2 * e.Height; }
constexpr int EnemyFramePitch(const GhostKind& e) { return EnemyFrameWidth(e) + 2; }
constexpr int EnemyMaskY(const GhostKind& e) { return EnemyFrameHeight(e) + 2; }
constexpr int EnemySheetMinWidth(const GhostKind& e) { return e.frames * EnemyFramePitch(e) - 2; }
constexpr int EnemySheetMinHeight(const GhostKind& e) { return 2 * EnemyFrameHeight(e) + 2; }

}  // namespace nw
