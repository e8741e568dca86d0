#include "draw/raster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "draw/primitives.h"
#include "draw/sprites.h"
#include "support.h"

namespace nw {
namespace {

// A 2 x 1 sprite sheet laid out as the game's sheets are: image row on black, mask row
// below it (gap 1), white where the background must show.
Picture TwoPixelSprite(Colour colour) {
  Picture sheet(2, 3, kBlack);
  sheet.SetPixel(0, 0, colour);  // the sprite's only coloured pixel
  sheet.SetPixel(1, 2, kWhite);  // mask: the left pixel covered, the right see-through
  return sheet;
}

TEST(Raster, MaskedSpriteShowsItsOwnColoursAndLeavesTheRestAlone) {
  const FrameLayout layout = GridLayout(2, 1, 1);
  for (Colour background : {kWhite, Rgb(12, 200, 77), kBlack}) {
    Picture page(4, 2, background);
    Picture sheet = TwoPixelSprite(Rgb(10, 20, 30));
    DrawMaskedFrame(page, 1, 1, sheet, layout, 0);
    EXPECT_EQ(page.GetPixel(1, 1), Rgb(10, 20, 30)) << "over " << background;
    EXPECT_EQ(page.GetPixel(2, 1), background);
    EXPECT_EQ(page.GetPixel(0, 0), background);
  }
}

TEST(Raster, PaintIsOrNotAddition) {
  Picture page(1, 1, Rgb(0x0F, 0x80, 0xFF));
  Picture glow(1, 1, Rgb(0xF0, 0x80, 0x01));
  Blit(page, 0, 0, 1, 1, glow, 0, 0, kSrcPaint);
  EXPECT_EQ(page.GetPixel(0, 0), Rgb(0xFF, 0x80, 0xFF));  // brighter where not saturated
  Blit(page, 0, 0, 1, 1, glow, 0, 0, kSrcPaint);
  EXPECT_EQ(page.GetPixel(0, 0), Rgb(0xFF, 0x80, 0xFF));  // and never more than once
}

TEST(Raster, BlitClipsAgainstBothPicturesAndIgnoresOtherCodes) {
  Picture src(3, 3, Rgb(1, 2, 3));
  Picture page(4, 4, kWhite);
  Blit(page, -1, 2, 3, 3, src, 0, 0, kSrcCopy);  // hangs off the left and bottom
  EXPECT_EQ(page.GetPixel(0, 2), Rgb(1, 2, 3));
  EXPECT_EQ(page.GetPixel(1, 3), Rgb(1, 2, 3));
  EXPECT_EQ(page.GetPixel(2, 2), kWhite);
  Blit(page, 0, 0, 4, 4, src, 2, 2, kSrcCopy);  // only 1 x 1 of the source exists there
  EXPECT_EQ(page.GetPixel(0, 0), Rgb(1, 2, 3));
  EXPECT_EQ(page.GetPixel(1, 0), kWhite);
  Picture untouched(2, 2, kWhite);
  Blit(untouched, 0, 0, 2, 2, src, 0, 0, 0x660046);  // not one of the game's methods
  Blit(untouched, 2000000000, -2000000000, 2000000000, 5, src, 0, 0, kSrcCopy);
  EXPECT_EQ(untouched.GetPixel(0, 0), kWhite);
}

TEST(Raster, OverlappingCopyWithinOnePictureReadsTheOldPixels) {
  Picture p(4, 1);
  for (int x = 0; x < 4; ++x) p.SetPixel(x, 0, Rgb(x + 1, 0, 0));
  Blit(p, 1, 0, 3, 1, p, 0, 0, kSrcCopy);
  EXPECT_EQ(p.GetPixel(1, 0), Rgb(1, 0, 0));
  EXPECT_EQ(p.GetPixel(3, 0), Rgb(3, 0, 0));
}

TEST(Raster, StretchScalesAndNegativeWidthMirrors) {
  Picture src(3, 1);
  for (int x = 0; x < 3; ++x) src.SetPixel(x, 0, Rgb(10 * (x + 1), 0, 0));
  Picture page(6, 2, kBlack);
  StretchBlit(page, 0, 0, 6, 2, src, 0, 0, 3, 1, kSrcCopy);
  EXPECT_EQ(page.GetPixel(0, 1), Rgb(10, 0, 0));
  EXPECT_EQ(page.GetPixel(1, 0), Rgb(10, 0, 0));
  EXPECT_EQ(page.GetPixel(5, 1), Rgb(30, 0, 0));
  Picture mirrored(3, 1, kBlack);
  StretchBlit(mirrored, 0, 0, 3, 1, src, 3, 0, -3, 1, kSrcCopy);  // source x at the right edge
  EXPECT_EQ(mirrored.GetPixel(0, 0), Rgb(30, 0, 0));
  EXPECT_EQ(mirrored.GetPixel(2, 0), Rgb(10, 0, 0));
}

TEST(Raster, MirroredMaskedFrameMatchesTheFrameFlipped) {
  const FrameLayout layout = GridLayout(3, 1, 1);
  Picture sheet(7, 3, kBlack);  // frame 1 at x 4: image row 0, mask row 2
  sheet.SetPixel(4, 0, Rgb(200, 0, 0));
  for (int x = 0; x < 7; ++x) sheet.SetPixel(x, 2, kWhite);
  sheet.SetPixel(4, 2, kBlack);
  Picture page(3, 1, Rgb(0, 50, 0));
  DrawMaskedFrameMirrored(page, 0, 0, sheet, layout, 1);
  EXPECT_EQ(page.GetPixel(2, 0), Rgb(200, 0, 0));
  EXPECT_EQ(page.GetPixel(0, 0), Rgb(0, 50, 0));
}

TEST(Primitives, CircleEdgeCases) {
  Picture p(21, 21, kBlack);
  FillCircle(p, 10, 10, -1, kWhite);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) ASSERT_EQ(p.GetPixel(x, y), kBlack);
  FillCircle(p, 10, 10, 0, kWhite);
  int lit = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) lit += p.GetPixel(x, y) == kWhite;
  EXPECT_EQ(lit, 1);
  EXPECT_EQ(p.GetPixel(10, 10), kWhite);

  for (int r : {1, 4, 9}) {
    Picture disc(21, 21, kBlack), ring(21, 21, kBlack);
    FillCircle(disc, 10, 10, r, kWhite);
    DrawCircle(ring, 10, 10, r, kWhite);
    for (auto [x, y] : {std::pair{10 - r, 10}, {10 + r, 10}, {10, 10 - r}, {10, 10 + r}}) {
      EXPECT_EQ(disc.GetPixel(x, y), kWhite) << "r " << r;
      EXPECT_EQ(ring.GetPixel(x, y), kWhite) << "r " << r;
    }
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        double d = std::hypot(x - 10, y - 10);
        const bool inDisc = disc.GetPixel(x, y) == kWhite, onRing = ring.GetPixel(x, y) == kWhite;
        EXPECT_TRUE(!inDisc || d <= r + 0.5) << "r " << r << " at " << x << "," << y;
        EXPECT_TRUE(!onRing || (d >= r - 1.0 && inDisc)) << "r " << r << " at " << x << "," << y;
        EXPECT_EQ(disc.GetPixel(x, y), disc.GetPixel(20 - x, y));  // symmetric
      }
    }
  }
  Picture edge(5, 5, kBlack);
  FillCircle(edge, -3, 2, 1000000, kWhite);  // huge and off the picture: fills it, quickly
  EXPECT_EQ(edge.GetPixel(4, 4), kWhite);
}

TEST(Primitives, PenModesAndWhatEachRoutineLeavesBehind) {
  Picture p(4, 4, Rgb(0x10, 0, 0));
  p.penMode = kPenMerge;
  DrawLine(p, 0, 0, 3, 0, Rgb(0, 0x20, 0));  // kPenKeep: uses the picture's merge pen
  EXPECT_EQ(p.GetPixel(3, 0), Rgb(0x10, 0x20, 0));
  EXPECT_EQ(p.penMode, kPenMerge);
  FillBox(p, 0, 1, 1, 2, Rgb(0, 0, 0x30), kPenCopy);
  EXPECT_EQ(p.GetPixel(1, 2), Rgb(0, 0, 0x30));
  EXPECT_EQ(p.penMode, kPenMerge);  // restored
  DrawBox(p, 0, 0, 3, 3, kWhite);
  EXPECT_EQ(p.penMode, kPenCopy);   // a box leaves the copy pen behind
  EXPECT_EQ(p.GetPixel(3, 3), kWhite);
  EXPECT_EQ(p.GetPixel(2, 2), Rgb(0x10, 0, 0));  // the inside is left alone
}

TEST(Sprites, DrawScreenTwoCopiesTheLowerHalfToTheWholePage) {
  test::HeadlessGame h;
  MainWindow& m = h.main();
  m.sheets.Screens.Reset(640, 960, Rgb(1, 1, 1));
  FillBox(m.sheets.Screens, 0, 480, 639, 959, Rgb(9, 8, 7));
  DrawScreen(m, 2, kSrcCopy, 0, 0);
  EXPECT_EQ(m.GFXPage.GetPixel(0, 0), Rgb(9, 8, 7));
  EXPECT_EQ(m.GFXPage.GetPixel(639, 479), Rgb(9, 8, 7));
}

}  // namespace
}  // namespace nw
