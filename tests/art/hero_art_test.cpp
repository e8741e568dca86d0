// Checks the generated pictures of the hero and his weapons: sizes, exact (and shared)
// masks, the burner that only changes the flame, ten distinct balloon styles that the magic
// balloons echo, a walker whose feet stay on the ground and whose hand meets the umbrella's
// handle, the rocket's nose and flames and the shots' glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/generated_art.h"
#include "draw/sheets.h"
#include "platform/picture_file.h"

namespace nw {
namespace {

const Picture& Sheet(const std::string& file) { return test::ShippedArt(file); }
const Picture& Balloon(int style) { return test::GeneratedArt("pxl/bln/" + std::to_string(style) + ".dat"); }

constexpr int kStyles = 10;
constexpr int kBalloonWidth = 40, kBalloonHeight = 60, kBalloonPitch = 42, kBalloonMaskY = 62;

int Brightness(Colour c) { return RedOf(c) + GreenOf(c) + BlueOf(c); }
// White-hot to yellow: the heart of a flame.
bool Hot(Colour c) { return RedOf(c) >= 250 && GreenOf(c) >= 200 && BlueOf(c) <= 220; }
int Distance(Colour a, Colour b) {
  return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
}

TEST(HeroArt, SheetsHaveTheirSize) {
  for (const char* file : {"magicballoons", "barnaby", "umbrella", "bomb", "shot", "rocket"}) {
    const auto* shipped = std::find_if(std::begin(kShippedSheets), std::end(kShippedSheets),
                                       [&](const ShippedSheet& s) { return s.file == file; });
    ASSERT_NE(shipped, std::end(kShippedSheets)) << file;
    EXPECT_EQ(Sheet(file).Width(), shipped->width) << file;
    EXPECT_EQ(Sheet(file).Height(), shipped->height) << file;
  }
  for (int n = 1; n <= kStyles; ++n) {
    EXPECT_GE(Balloon(n).Width(), 124) << "balloon " << n;
    EXPECT_GE(Balloon(n).Height(), 122) << "balloon " << n;
  }
}

// A w x h picture at (x, y) of a sheet, drawn with the mask at (maskX, maskY).
struct MaskedCell {
  const Picture* sheet;
  std::string name;
  int x, y, w, h, maskX, maskY;
};

std::vector<MaskedCell> OwnMaskCells() {
  std::vector<MaskedCell> cells;
  for (int n = 1; n <= kStyles; ++n)
    for (int f = 0; f < 3; ++f)
      cells.push_back({&Balloon(n), "balloon " + std::to_string(n) + " flame " + std::to_string(f),
                       kBalloonPitch * f, 0, kBalloonWidth, kBalloonHeight, kBalloonPitch * f,
                       kBalloonMaskY});
  for (int n = 0; n < 24; ++n)
    cells.push_back({&Sheet("barnaby"), "barnaby " + std::to_string(n + 1), 22 * n, 0, 20, 20, 22 * n, 22});
  for (int y : {0, 44})
    for (int x : {0, 22}) cells.push_back({&Sheet("umbrella"), "umbrella", x, y, 20, 20, x, y + 22});
  for (int x : {0, 16}) cells.push_back({&Sheet("bomb"), "bomb", x, 0, 14, 14, x, 16});
  return cells;
}

// Pin-holes in a mask: see-through specks of one or two pixels walled in by the sprite,
// which is where a pure black pixel slipped into the picture.
int PinHoles(const Picture& p, int x0, int y0, int w, int h) {
  std::vector<int> seen(w * h, 0);
  int holes = 0;
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || p.GetPixel(x0 + start % w, y0 + start / w) != kWhite) continue;
    std::vector<int> todo{start};
    seen[start] = 1;
    int size = 0;
    bool border = false;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      ++size;
      const int x = i % w, y = i / w;
      border = border || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]) continue;
        if (p.GetPixel(x0 + nx, y0 + ny) != kWhite) continue;
        seen[ny * w + nx] = 1;
        todo.push_back(ny * w + nx);
      }
    }
    holes += !border && size <= 2;
  }
  return holes;
}

// The mask must be black exactly under the picture's non-black pixels: a black pixel under
// a white mask leaves a hole, a coloured one under white a fringe, black under black a speck.
TEST(HeroArt, MasksCoverExactlyWhatThePicturesDraw) {
  for (const MaskedCell& c : OwnMaskCells()) {
    SCOPED_TRACE(c.name + " at x " + std::to_string(c.x) + ", y " + std::to_string(c.y));
    ASSERT_FALSE(c.sheet->Empty());
    int drawn = 0, mismatches = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const Colour image = c.sheet->GetPixel(c.x + x, c.y + y);
        const Colour mask = c.sheet->GetPixel(c.maskX + x, c.maskY + y);
        ASSERT_TRUE(mask == kBlack || mask == kWhite) << "mask pixel (" << x << ", " << y << ")";
        drawn += image != kBlack;
        if ((mask == kBlack) != (image != kBlack) && mismatches++ == 0) firstX = x, firstY = y;
      }
    EXPECT_GT(drawn, c.w * c.h / 8) << "too little drawn";
    EXPECT_EQ(mismatches, 0) << "the first at (" << firstX << ", " << firstY << ")";
    EXPECT_EQ(PinHoles(*c.sheet, c.maskX, c.maskY, c.w, c.h), 0);
  }
}

// Sheets whose variants share one mask: each variant must lie inside it, and the mask must
// be no more than their union (else a dark blot shows round the smaller ones).
TEST(HeroArt, SharedMasksAreTheUnionOfTheirVariants) {
  struct Shared {
    std::string file;
    int w, h, maskX;
    std::vector<int> variantXs;
  };
  const Shared shared[] = {
      {"magicballoons", 16, 38, 0, {16, 32, 48, 64, 80, 96, 112, 128, 144, 160}},
      {"rocket", 18, 40, 40, {0, 20}},
  };
  for (const Shared& s : shared) {
    SCOPED_TRACE(s.file);
    const Picture& p = Sheet(s.file);
    ASSERT_FALSE(p.Empty());
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const Colour mask = p.GetPixel(s.maskX + x, y);
        ASSERT_TRUE(mask == kBlack || mask == kWhite) << "mask pixel (" << x << ", " << y << ")";
        bool any = false;
        for (int vx : s.variantXs) {
          const bool drawn = p.GetPixel(vx + x, y) != kBlack;
          any = any || drawn;
          EXPECT_FALSE(drawn && mask == kWhite)
              << "variant at x " << vx << " outside the mask at (" << x << ", " << y << ")";
        }
        EXPECT_FALSE(mask == kBlack && !any) << "mask wider than every variant at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(PinHoles(p, s.maskX, 0, s.w, s.h), 0);
  }
}

// The burner: frame 0 is dark, frames 1 and 2 are two different flickers of a hot flame, and
// nothing but the flame and its glow changes, so the balloon doesn't twitch while rising.
TEST(HeroArt, BalloonFramesDifferOnlyByTheFlame) {
  constexpr int kBoxLeft = 8, kBoxRight = 31, kBoxTop = 14, kBoxBottom = 40;  // round the burner
  constexpr int kGapTop = 31, kGapBottom = 32;
  for (int n = 1; n <= kStyles; ++n) {
    SCOPED_TRACE("balloon " + std::to_string(n));
    const Picture& p = Balloon(n);
    ASSERT_FALSE(p.Empty());
    for (int f = 1; f <= 2; ++f) {
      int changed = 0, outside = 0, hot = 0;
      for (int y = 0; y < kBalloonHeight; ++y)
        for (int x = 0; x < kBalloonWidth; ++x) {
          const Colour off = p.GetPixel(x, y), lit = p.GetPixel(kBalloonPitch * f + x, y);
          if (off == lit) continue;
          ++changed;
          if (x < kBoxLeft || x > kBoxRight || y < kBoxTop || y > kBoxBottom) ++outside;
          hot += Hot(lit);
        }
      EXPECT_EQ(outside, 0) << "flame " << f << " changes pixels away from the burner";
      EXPECT_GE(changed, 25) << "flame " << f;
      EXPECT_GE(hot, 6) << "flame " << f << " needs a white-hot heart";
    }
    // Between the envelope's mouth and the burner only a flame can glow.
    for (int y = kGapTop; y <= kGapBottom; ++y)
      for (int x = kBoxLeft; x <= kBoxRight; ++x) EXPECT_FALSE(Hot(p.GetPixel(x, y))) << "a flame at rest";
    int flickerDiff = 0;
    for (int y = 0; y < kBalloonHeight; ++y)
      for (int x = 0; x < kBalloonWidth; ++x)
        flickerDiff += p.GetPixel(kBalloonPitch + x, y) != p.GetPixel(2 * kBalloonPitch + x, y);
    EXPECT_GE(flickerDiff, 10) << "the two flame frames should flicker";
  }
}

// The share of a block's lit pixels in each of twelve hues, plus pale and grey tones: a
// fingerprint of a colour scheme that survives shading and size.
using Palette = std::array<double, 14>;
Palette PaletteOf(const Picture& p, int x0, int y0, int w, int h) {
  Palette share{};
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Colour c = p.GetPixel(x, y);
      const int r = RedOf(c), g = GreenOf(c), b = BlueOf(c);
      const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
      if (hi < 60) continue;  // outline and deep shadow
      ++n;
      if (hi - lo < hi / 4) {
        share[hi > 180 ? 12 : 13] += 1;
        continue;
      }
      double hue = hi == r   ? (g - b) / double(hi - lo)
                   : hi == g ? 2 + (b - r) / double(hi - lo)
                             : 4 + (r - g) / double(hi - lo);
      hue = std::fmod(hue + 6, 6);
      share[static_cast<int>(hue * 2) % 12] += 1;
    }
  for (double& s : share) s /= std::max(n, 1);
  return share;
}
double Difference(const Palette& a, const Palette& b) {
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
  return d;
}

// Each style has its own look: every pair of envelopes differs over most of its pixels.
TEST(HeroArt, TheTenBalloonStylesDiffer) {
  constexpr int kEnvelopeRows = 30;
  for (int a = 1; a <= kStyles; ++a)
    for (int b = a + 1; b <= kStyles; ++b) {
      int pixels = 0, different = 0;
      for (int y = 0; y < kEnvelopeRows; ++y)
        for (int x = 0; x < kBalloonWidth; ++x) {
          const Colour ca = Balloon(a).GetPixel(x, y), cb = Balloon(b).GetPixel(x, y);
          if (ca == kBlack && cb == kBlack) continue;
          ++pixels;
          different += Distance(ca, cb) > 60;
        }
      EXPECT_GT(different, pixels / 3) << "styles " << a << " and " << b << " look alike";
    }
}

// The balloon-choice screen shows magic balloon n beside style n's name, so its colours
// must be nearer to balloon n's envelope than to any other style's.
TEST(HeroArt, MagicBalloonsWearTheirStylesColours) {
  const Picture& magic = Sheet("magicballoons");
  ASSERT_FALSE(magic.Empty());
  Palette envelope[kStyles];
  for (int n = 1; n <= kStyles; ++n) envelope[n - 1] = PaletteOf(Balloon(n), 0, 0, kBalloonWidth, 30);
  for (int n = 1; n <= kStyles; ++n) {
    const Palette mine = PaletteOf(magic, 16 * n, 0, 16, 20);
    int best = 0;
    for (int s = 1; s < kStyles; ++s)
      if (Difference(mine, envelope[s]) < Difference(mine, envelope[best])) best = s;
    EXPECT_EQ(best + 1, n) << "magic balloon " << n << " looks like style " << best + 1;
  }
}

// Rows 0..19 of a magic balloon are its touch box and what the choice screen shows; the
// string hangs below.
TEST(HeroArt, MagicBalloonEnvelopeFitsItsTouchBox) {
  const Picture& magic = Sheet("magicballoons");
  ASSERT_FALSE(magic.Empty());
  for (int n = 1; n <= kStyles; ++n) {
    int top = 0, below = 0;
    for (int y = 0; y < 38; ++y)
      for (int x = 0; x < 16; ++x)
        if (magic.GetPixel(16 * n + x, y) != kBlack) (y < 20 ? top : below)++;
    EXPECT_GT(top, 16 * 20 / 2) << "variant " << n;
    EXPECT_LT(below, 40) << "only a string below the envelope, variant " << n;
  }
}

bool AnyDrawn(const Picture& p, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (p.GetPixel(x, y) != kBlack) return true;
  return false;
}

// On foot: standing and walking he stands on the picture's bottom row (the ground), the walk
// moves from picture to picture, and when throwing or riding his hand is at the top middle,
// where the umbrella's handle hangs (he rides 7 units, 14 pixels, below its top).
TEST(HeroArt, WalkerStandsOnTheGroundAndGripsTheUmbrella) {
  const Picture& barnaby = Sheet("barnaby");
  const Picture& umbrella = Sheet("umbrella");
  ASSERT_FALSE(barnaby.Empty());
  ASSERT_FALSE(umbrella.Empty());
  auto at = [](int n) { return 22 * (n - 1); };
  for (int n = 1; n <= 14; ++n)
    EXPECT_TRUE(AnyDrawn(barnaby, at(n), 19, 20, 1)) << "picture " << n << " floats";
  for (int first : {1, 8})
    for (int n = first; n < first + 7; ++n) {
      const int next = n + 1 == first + 7 ? first : n + 1;
      int diff = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
          diff += barnaby.GetPixel(at(n) + x, y) != barnaby.GetPixel(at(next) + x, y);
      EXPECT_GE(diff, 8) << "walk pictures " << n << " and " << next;
    }
  for (int n : {15, 16}) EXPECT_TRUE(AnyDrawn(barnaby, at(n) + 9, 0, 2, 2)) << "no hand up in picture " << n;
  for (int x : {0, 22})
    for (int y : {0, 44})
      EXPECT_TRUE(AnyDrawn(umbrella, x + 9, y + 14, 2, 2)) << "no handle at " << x << ", " << y;
}

// The rocket flies nose first: its tip is on the top rows at the burst probe (5 units, 10
// pixels, in), and the two pictures differ only in the exhaust below the nozzle.
TEST(HeroArt, RocketPointsUpAndFlickersBelow) {
  const Picture& p = Sheet("rocket");
  ASSERT_FALSE(p.Empty());
  EXPECT_TRUE(AnyDrawn(p, 9, 0, 3, 2));
  int top = 40;
  for (int y = 0; y < 40 && top == 40; ++y)
    if (AnyDrawn(p, 0, y, 18, 1)) top = y;
  EXPECT_LE(top, 1);
  int diff = 0, diffAbove = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 18; ++x)
      if (p.GetPixel(x, y) != p.GetPixel(20 + x, y)) ++diff, diffAbove += y < 28;
  EXPECT_GE(diff, 8);
  EXPECT_EQ(diffAbove, 0);
}

// Shots are added onto the scene: each frame a glow on black, hottest in the middle, and
// the four frames differ so the glow pulses.
TEST(HeroArt, ShotsGlowOnBlack) {
  const Picture& p = Sheet("shot");
  ASSERT_FALSE(p.Empty());
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE("frame " + std::to_string(f + 1));
    const int x0 = 16 * f;
    for (auto [x, y] : {std::pair{0, 0}, {13, 0}, {0, 13}, {13, 13}})
      EXPECT_EQ(p.GetPixel(x0 + x, y), kBlack);
    const Colour centre = p.GetPixel(x0 + 7, 7);
    EXPECT_GE(Brightness(centre), 600);
    EXPECT_GE(Brightness(centre), Brightness(p.GetPixel(x0 + 3, 7)));
    if (f > 0) {
      int diff = 0;
      for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x) diff += p.GetPixel(x0 + x, y) != p.GetPixel(x0 - 16 + x, y);
      EXPECT_GE(diff, 6);
    }
  }
}

TEST(HeroArt, BombFuseFlickers) {
  const Picture& p = Sheet("bomb");
  ASSERT_FALSE(p.Empty());
  int diff = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) diff += p.GetPixel(x, y) != p.GetPixel(16 + x, y);
  EXPECT_GE(diff, 3);
}

}  // namespace
}  // namespace nw
