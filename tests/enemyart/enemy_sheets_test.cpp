// The 61 enemy sheets as the build generated them: layout, exact masks, frames that exist.
#include <gtest/gtest.h>

#include <string>

#include "art/generated_art.h"
#include "enemies/enemy_art_sizes.h"

namespace nw {
namespace {

const Picture& Sheet(int kind) { return test::GeneratedArt("pxl/gst/" + std::to_string(kind) + ".dat"); }

int SpritePixels(const Picture& sheet, const GhostKind& e, int frame) {
  int count = 0;
  const int x0 = frame * EnemyFramePitch(e);
  for (int y = 0; y < EnemyFrameHeight(e); ++y)
    for (int x = 0; x < EnemyFrameWidth(e); ++x) count += sheet.GetPixel(x0 + x, y) != kBlack;
  return count;
}

TEST(EnemySheets, EverySheetHoldsAllItsFramesWithExactMasks) {
  for (const GhostKind& e : kGhostKinds) {
    SCOPED_TRACE("kind " + std::to_string(e.kind));
    const Picture& sheet = Sheet(e.kind);
    ASSERT_GE(sheet.Width(), EnemySheetMinWidth(e));
    ASSERT_GE(sheet.Height(), EnemySheetMinHeight(e));
    for (int frame = 0; frame < e.frames; ++frame) {
      const int x0 = frame * EnemyFramePitch(e);
      int wrong = 0;
      for (int y = 0; y < EnemyFrameHeight(e); ++y)
        for (int x = 0; x < EnemyFrameWidth(e); ++x) {
          const Colour mask = sheet.GetPixel(x0 + x, EnemyMaskY(e) + y);
          const bool sprite = sheet.GetPixel(x0 + x, y) != kBlack;
          wrong += mask != (sprite ? kBlack : kWhite);
        }
      EXPECT_EQ(wrong, 0) << "frame " << frame << ": mask pixels that are not the sprite's exact shape";
    }
  }
}

// Frame 0 is what the editor shows; every frame an enemy can reach must show it, except the
// Puppetmaster's hiding frame, which is meant to be (nearly) invisible.
TEST(EnemySheets, FramesShowTheEnemyAndThePuppetmasterHidesInFrame16) {
  for (const GhostKind& e : kGhostKinds) {
    SCOPED_TRACE("kind " + std::to_string(e.kind));
    const int area = EnemyFrameWidth(e) * EnemyFrameHeight(e);
    for (int frame = 0; frame < e.frames; ++frame) {
      const int pixels = SpritePixels(Sheet(e.kind), e, frame);
      if (e.kind == kWraithPuppetmaster && frame == 16)
        EXPECT_LT(pixels, area / 10);
      else
        EXPECT_GT(pixels, area / 8) << "frame " << frame << " is nearly empty";
    }
  }
}

// Looping frames must differ from each other, or the loop shows a still picture.
TEST(EnemySheets, AnimatedKindsReallyMove) {
  for (const GhostKind& e : kGhostKinds) {
    if (e.frames < 2) continue;
    SCOPED_TRACE("kind " + std::to_string(e.kind));
    const Picture& sheet = Sheet(e.kind);
    int distinct = 1;
    for (int frame = 1; frame < e.frames; ++frame) {
      bool same = true;
      for (int y = 0; y < EnemyFrameHeight(e) && same; ++y)
        for (int x = 0; x < EnemyFrameWidth(e) && same; ++x)
          same = sheet.GetPixel(x, y) == sheet.GetPixel(frame * EnemyFramePitch(e) + x, y);
      distinct += !same;
    }
    EXPECT_GT(distinct, e.frames / 2);
  }
}

}  // namespace
}  // namespace nw
