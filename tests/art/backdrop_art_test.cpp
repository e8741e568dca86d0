// Checks the generated backdrops: all 22 exist at the size the play field reads, each is
// quiet enough for the tiles and sprites to read on top of it, each has texture (also where
// the editor's chooser previews it), and no two are alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/picture_file.h"

namespace nw {
namespace {

constexpr int kBackdrops = 22;
constexpr int kWidth = 960, kHeight = 720;

const Picture& Backdrop(int n) {
  static std::array<std::optional<Picture>, kBackdrops> cache;
  if (!cache[n]) {
    const std::optional<Picture> p =
        ReadPicture(std::string(NW_ADAT_DIR) + "/pxl/bgi/" + std::to_string(n) + ".dat");
    cache[n] = p.value_or(Picture());
  }
  return *cache[n];
}

double Luma(Colour c) { return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c); }
int Chroma(Colour c) {
  return std::max({RedOf(c), GreenOf(c), BlueOf(c)}) - std::min({RedOf(c), GreenOf(c), BlueOf(c)});
}

struct Tones {
  double mean = 0, spread = 0;  // luma mean and standard deviation
  double brightShare = 0;       // share of pixels above 45 % brightness
  double brightest = 0;
  double meanChroma = 0;
};

Tones Measure(const Picture& p, int x0, int y0, int w, int h) {
  Tones t;
  double sum = 0, squares = 0, chroma = 0;
  int bright = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const Colour c = p.GetPixel(x, y);
      const double l = Luma(c);
      sum += l;
      squares += l * l;
      chroma += Chroma(c);
      bright += l > 0.45 * 255;
      t.brightest = std::max(t.brightest, l);
    }
  const double n = static_cast<double>(w) * h;
  t.mean = sum / n;
  t.spread = std::sqrt(std::max(0.0, squares / n - t.mean * t.mean));
  t.brightShare = bright / n;
  t.meanChroma = chroma / n;
  return t;
}

TEST(BackdropArt, AllTwentyTwoAre960By720) {
  for (int n = 0; n < kBackdrops; ++n) {
    EXPECT_EQ(Backdrop(n).Width(), kWidth) << "backdrop " << n;
    EXPECT_EQ(Backdrop(n).Height(), kHeight) << "backdrop " << n;
  }
}

// Darker, greyer and softer than the tiles: mostly below 45 % brightness, nothing glaring
// that could pass for a shot, an item or the exit.
TEST(BackdropArt, QuietEnoughForThePlayFieldToRead) {
  for (int n = 0; n < kBackdrops; ++n) {
    const Picture& p = Backdrop(n);
    ASSERT_FALSE(p.Empty()) << "backdrop " << n;
    const Tones t = Measure(p, 0, 0, p.Width(), p.Height());
    EXPECT_LT(t.mean, 0.25 * 255) << "backdrop " << n;
    EXPECT_LT(t.brightShare, 0.01) << "backdrop " << n;
    EXPECT_LT(t.brightest, 0.6 * 255) << "backdrop " << n;
    EXPECT_LT(t.meanChroma, 50) << "backdrop " << n;
    EXPECT_LT(t.spread, 0.12 * 255) << "backdrop " << n;
  }
}

// A flat fill or a labelled stand-in has one colour over much of the picture; a painted
// wall has none. The chooser's preview, the 280 x 210 block at (500, 375), must show the
// wall's texture too.
TEST(BackdropArt, TexturedAllOverAndInTheChoosersPreview) {
  for (int n = 0; n < kBackdrops; ++n) {
    const Picture& p = Backdrop(n);
    ASSERT_FALSE(p.Empty()) << "backdrop " << n;
    std::unordered_map<Colour, int> counts;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) ++counts[p.GetPixel(x, y)];
    int busiest = 0;
    for (const auto& [colour, count] : counts) busiest = std::max(busiest, count);
    EXPECT_LT(busiest, p.Width() * p.Height() / 10) << "backdrop " << n;
    const Tones preview = Measure(p, 500, 375, 280, 210);
    EXPECT_GT(preview.spread, 4) << "backdrop " << n;
    EXPECT_GT(preview.mean, 0.03 * 255) << "backdrop " << n;
  }
}

// Each backdrop matches its own name, so no two may look alike: compared on a coarse grid
// of average colours, every pair differs clearly.
TEST(BackdropArt, NoTwoAlike) {
  constexpr int kBlock = 80;
  std::vector<std::vector<double>> signatures;
  for (int n = 0; n < kBackdrops; ++n) {
    const Picture& p = Backdrop(n);
    ASSERT_EQ(p.Width(), kWidth) << "backdrop " << n;
    std::vector<double> s;
    for (int by = 0; by < kHeight; by += kBlock)
      for (int bx = 0; bx < kWidth; bx += kBlock) {
        double r = 0, g = 0, b = 0;
        for (int y = by; y < by + kBlock; ++y)
          for (int x = bx; x < bx + kBlock; ++x) {
            const Colour c = p.GetPixel(x, y);
            r += RedOf(c), g += GreenOf(c), b += BlueOf(c);
          }
        for (const double v : {r, g, b}) s.push_back(v / (kBlock * kBlock));
      }
    signatures.push_back(s);
  }
  for (int a = 0; a < kBackdrops; ++a)
    for (int b = a + 1; b < kBackdrops; ++b) {
      double difference = 0;
      for (size_t i = 0; i < signatures[a].size(); ++i)
        difference += std::fabs(signatures[a][i] - signatures[b][i]);
      EXPECT_GT(difference / signatures[a].size(), 3) << "backdrops " << a << " and " << b;
    }
}

}  // namespace
}  // namespace nw
