// Checks the generated menu and title pictures: sizes, exact masks that cover exactly what
// each sprite draws, the heart's reversed rows, the little balloons' shared outline, the
// seamless sky strip and the pointer's hot spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/generated_art.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

const Picture& Sheet(const std::string& file) { return test::ShippedArt(file); }

TEST(MenuArt, SheetsHaveTheirExactSize) {
  struct Size {
    std::string file;
    int width, height;
  };
  const Size sizes[] = {{"screens", 640, 960},    {"logo", 540, 362},    {"quorvik", 240, 320},
                        {"clouds", 241, 101},     {"menucross", 10, 40}, {"icons", 108, 23},
                        {"playballoons", 70, 20}, {"pointer", 15, 41},   {"cursor", 16, 33},
                        {"windowicon", 32, 32}};
  for (const Size& s : sizes) {
    EXPECT_EQ(Sheet(s.file).Width(), s.width) << s.file;
    EXPECT_EQ(Sheet(s.file).Height(), s.height) << s.file;
  }
}

// A w x h image at (x, y) drawn mask-then-picture with its mask at (maskX, maskY).
struct MaskedCell {
  std::string file;
  int x, y, w, h, maskX, maskY;
};

std::vector<MaskedCell> MaskedCells() {
  std::vector<MaskedCell> cells = {
      {"logo", 0, 0, 540, 180, 0, 181},   {"quorvik", 0, 0, 240, 160, 0, 160},
      {"clouds", 0, 0, 120, 50, 0, 51},   {"clouds", 121, 0, 120, 50, 121, 51},
      {"menucross", 0, 0, 10, 20, 0, 20}, {"pointer", 0, 0, 15, 20, 0, 21},
      {"cursor", 0, 0, 16, 16, 0, 17},
  };
  // The six little balloons all use the mask in cell 0.
  for (int n = 1; n <= 6; ++n) cells.push_back({"playballoons", 10 * n, 0, 10, 20, 0, 0});
  // Every icon column but the heart's (x 70); x 100 is only 8 wide and stays empty.
  for (int x : {0, 10, 20, 30, 40, 50, 60, 80, 90}) cells.push_back({"icons", x, 0, 9, 11, x, 12});
  return cells;
}

// The mask must be black exactly under the picture's non-black pixels: a black pixel under
// a white mask leaves a hole, a coloured one under white a fringe, and black under black
// a dark speck.
TEST(MenuArt, MasksCoverExactlyWhatThePicturesDraw) {
  for (const MaskedCell& c : MaskedCells()) {
    SCOPED_TRACE(c.file + " at x " + std::to_string(c.x));
    const Picture& p = Sheet(c.file);
    ASSERT_FALSE(p.Empty());
    int drawn = 0, mismatches = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const Colour image = p.GetPixel(c.x + x, c.y + y), mask = p.GetPixel(c.maskX + x, c.maskY + y);
        ASSERT_TRUE(mask == kBlack || mask == kWhite) << "mask pixel (" << x << ", " << y << ")";
        drawn += image != kBlack;
        if ((mask == kBlack) != (image != kBlack) && mismatches++ == 0) firstX = x, firstY = y;
      }
    EXPECT_GT(drawn, 0) << "nothing drawn";
    EXPECT_EQ(mismatches, 0) << "the first at (" << firstX << ", " << firstY << ")";
  }
}

// The HUD ORs the heart's row y 12 onto the page, then ANDs its row y 0: so y 12 is white on
// the heart and black around it, and y 0 is white around it (the page shows) and coloured
// on it. Blinking skips the AND, leaving a white heart.
TEST(MenuArt, HeartRowsAreDrawnOrThenAnd) {
  const Picture& icons = Sheet("icons");
  int heart = 0;
  for (int y = 0; y < 11; ++y)
    for (int x = 70; x < 79; ++x) {
      const Colour shape = icons.GetPixel(x, y + 12), colour = icons.GetPixel(x, y);
      ASSERT_TRUE(shape == kBlack || shape == kWhite) << x << ", " << y;
      if (shape == kBlack) {
        EXPECT_EQ(colour, kWhite) << "around the heart at " << x << ", " << y;
      } else {
        ++heart;
        EXPECT_NE(colour, kWhite) << "on the heart at " << x << ", " << y;
      }
    }
  EXPECT_GT(heart, 20);
  // A pixel of either colour over any page: (page | shape) & colour.
  for (Colour page : {kBlack, kWhite, Rgb(40, 90, 160)}) {
    const Colour onHeart = (page | icons.GetPixel(74, 5 + 12)) & icons.GetPixel(74, 5);
    const Colour around = (page | icons.GetPixel(70, 0 + 12)) & icons.GetPixel(70, 0);
    EXPECT_EQ(onHeart, icons.GetPixel(74, 5));
    EXPECT_EQ(around, page);
  }
}

TEST(MenuArt, LittleBalloonsShareOneOutlineButNotOneColour) {
  const Picture& p = Sheet("playballoons");
  std::vector<Colour> middles;
  for (int n = 1; n <= 6; ++n) middles.push_back(p.GetPixel(10 * n + 4, 6));
  for (Colour c : middles) EXPECT_NE(c, kBlack);
  std::sort(middles.begin(), middles.end());
  EXPECT_EQ(std::unique(middles.begin(), middles.end()), middles.end()) << "two cells share a colour";
}

int ChannelDifference(Colour a, Colour b) {
  return std::max(
      {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

// The intro scrolls picture 1 (y 0..479) and picture 2 (y 480..959) as one strip, starting
// from a black page.
TEST(MenuArt, ScreensFlowFromBlackIntoOneSeamlessStrip) {
  const Picture& s = Sheet("screens");
  ASSERT_EQ(s.Height(), 960);
  int seamTotal = 0, seamWorst = 0, topTotal = 0;
  for (int x = 0; x < s.Width(); ++x) {
    const int d = ChannelDifference(s.GetPixel(x, 479), s.GetPixel(x, 480));
    seamTotal += d;
    seamWorst = std::max(seamWorst, d);
    topTotal += ChannelDifference(s.GetPixel(x, 0), kBlack);
  }
  EXPECT_LE(seamWorst, 24);
  EXPECT_LE(seamTotal / s.Width(), 6);
  EXPECT_LE(topTotal / s.Width(), 8);
}

TEST(MenuArt, PointersAreSolidAtTheirHotSpot) {
  // The mouse pointer's hot spot is its tip (0, 0); the editor's pointer is drawn from there.
  EXPECT_EQ(Sheet("cursor").GetPixel(0, 17), kBlack);
  EXPECT_NE(Sheet("cursor").GetPixel(0, 0), kBlack);
  EXPECT_EQ(Sheet("pointer").GetPixel(0, 21), kBlack);
  EXPECT_NE(Sheet("pointer").GetPixel(0, 0), kBlack);
}

TEST(MenuArt, WindowIconStandsOnTransparentBlack) {
  const Picture& icon = Sheet("windowicon");
  int drawn = 0;
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x) drawn += icon.GetPixel(x, y) != kBlack;
  EXPECT_GT(drawn, 32 * 32 / 3);
  EXPECT_LT(drawn, 32 * 32);
  for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) EXPECT_EQ(icon.GetPixel(x, y), kBlack);
}

}  // namespace
}  // namespace nw
