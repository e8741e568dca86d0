// The two full-page pictures, painted as one 640 x 960 strip because the intro scrolls
// them as one: deep space with faint stars and the moon at the top (picture 1, whose top
// fades into the black page), dawn clouds across the seam, and the open sky over the
// Netherway's hills below (picture 2: the title, the menus and the ending). Picture 2 stays
// quiet in the middle, where the logo, the menu items and the clouds go.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art_kit.h"
#include "art_menu.h"
#include "art_menu_kit.h"
#include "draw/primitives.h"

namespace nw::picgen::menu_art {
namespace {

constexpr int kWidth = 640, kStripHeight = 960;

struct SkyStop {
  double y;
  Colour colour;
};
// Night at the top, day at the bottom, with no step anywhere (the seam is at 480).
constexpr SkyStop kSky[] = {
    {0, Rgb(1, 1, 4)},         {90, Rgb(6, 6, 22)},       {220, Rgb(14, 14, 46)},   {340, Rgb(30, 24, 76)},
    {440, Rgb(56, 44, 114)},   {520, Rgb(74, 74, 152)},   {620, Rgb(84, 118, 196)}, {760, Rgb(128, 172, 226)},
    {880, Rgb(206, 208, 222)}, {959, Rgb(250, 214, 172)},
};

Colour SkyAt(double y) {
  for (size_t i = 1; i < std::size(kSky); ++i)
    if (y <= kSky[i].y) {
      const double t = (y - kSky[i - 1].y) / (kSky[i].y - kSky[i - 1].y);
      return Mix(kSky[i - 1].colour, kSky[i].colour, t * t * (3 - 2 * t));
    }
  return kSky[std::size(kSky) - 1].colour;
}

Colour Add(Colour c, Colour glow, double amount) {
  return Rgb(Clamp255(RedOf(c) + static_cast<int>(RedOf(glow) * amount)),
             Clamp255(GreenOf(c) + static_cast<int>(GreenOf(glow) * amount)),
             Clamp255(BlueOf(c) + static_cast<int>(BlueOf(glow) * amount)));
}

double Smoothstep(double a, double b, double v) {
  const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------------------------------
// Picture 1: space.

// A faint band of the galaxy from the top left down to the right.
void PaintNebula(Picture& p) {
  for (int y = 0; y < 430; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double centre = 40 + x * 0.42;
      const double band = std::exp(-std::pow((y - centre) / 80.0, 2));
      if (band < 0.02) continue;
      const double cloud = Smoothstep(0.42, 0.78, FractalNoise(x, y, 110, 71, 5));
      const double tint = FractalNoise(x, y, 160, 72, 3);
      const Colour glow = Mix(Rgb(96, 40, 140), Rgb(30, 110, 130), tint);
      // Faded out at the top, where the picture meets the black page, and towards the dawn.
      const double fade = Smoothstep(0, 70, y) * (1 - Smoothstep(300, 430, y));
      p.SetPixel(x, y, Add(p.GetPixel(x, y), glow, 0.42 * band * cloud * fade));
    }
}

constexpr double kMoonX = 520, kMoonY = 330, kMoonRadius = 30;

void PaintMoon(Picture& p) {
  // A cold halo first, then the disc, shaded as a sphere lit from the top left, with craters.
  for (int y = static_cast<int>(kMoonY - 110); y < kMoonY + 110; ++y)
    for (int x = static_cast<int>(kMoonX - 110); x < kMoonX + 110; ++x) {
      const double d = std::hypot(x + 0.5 - kMoonX, y + 0.5 - kMoonY);
      if (d <= kMoonRadius || d > 110) continue;
      const double glow = std::pow(1 - (d - kMoonRadius) / (110 - kMoonRadius), 2.2);
      p.SetPixel(x, y, Add(p.GetPixel(x, y), Rgb(70, 70, 110), 0.55 * glow));
    }
  const Ramp ramp = MakeRamp(Rgb(206, 210, 228));
  struct Crater {
    double x, y, r;
  };
  constexpr Crater kCraters[] = {{-9, -8, 7},  {10, 4, 5},  {-2, 14, 6},
                                 {13, -13, 3}, {-17, 6, 3}, {4, -3, 2.5}};
  for (int y = static_cast<int>(kMoonY - kMoonRadius); y <= kMoonY + kMoonRadius; ++y)
    for (int x = static_cast<int>(kMoonX - kMoonRadius); x <= kMoonX + kMoonRadius; ++x) {
      const double nx = (x + 0.5 - kMoonX) / kMoonRadius, ny = (y + 0.5 - kMoonY) / kMoonRadius;
      if (nx * nx + ny * ny > 1) continue;
      const double nz = std::sqrt(1 - nx * nx - ny * ny);
      double light = std::clamp(-0.5 * nx - 0.55 * ny + 0.67 * nz, 0.0, 1.0);
      for (const Crater& c : kCraters) {
        const double cx = (x + 0.5 - kMoonX - c.x) / c.r, cy = (y + 0.5 - kMoonY - c.y) / c.r;
        const double cd = cx * cx + cy * cy;
        if (cd <= 1)
          light -= cx + cy < -0.3 ? 0.32 : 0.16;  // the rim's shadow falls inside, top left
        else if (cd <= 1.6 && cx + cy > 0.6)
          light += 0.1;  // a lit rim on the far side
      }
      light += (FractalNoise(x, y, 9, 73, 2) - 0.5) * 0.25;
      p.SetPixel(x, y, ramp[static_cast<int>(std::lround(std::clamp(0.6 + light * 3.6, 0.0, 4.0)))]);
    }
}

// Faint painted stars: the intro's and the menus' own stars twinkle over them.
void PaintStars(Picture& p) {
  Rng rng(4401);
  constexpr Colour kTints[] = {Rgb(200, 214, 255), Rgb(255, 255, 255), Rgb(255, 236, 190),
                               Rgb(230, 200, 255)};
  for (int i = 0; i < 700; ++i) {
    const int x = rng.Range(0, kWidth - 1);
    const int y = static_cast<int>(470 * std::pow(rng.Uniform(), 1.5));
    const double level = rng.Range(40, 150) / 255.0 * Smoothstep(0, 24, y) * (1 - Smoothstep(200, 470, y));
    const Colour tint = kTints[rng.Range(0, 3)];
    const bool big = rng.Chance(0.05);
    if (level < 0.1 || std::hypot(x - kMoonX, y - kMoonY) < kMoonRadius + 8) continue;
    p.SetPixel(x, y, Add(p.GetPixel(x, y), tint, level));
    if (big)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        p.SetPixel(x + dx, y + dy, Add(p.GetPixel(x + dx, y + dy), tint, level * 0.45));
  }
}

// ---------------------------------------------------------------------------------------
// Across the seam: long thin dawn clouds, their undersides catching the light.

void PaintDawnWisps(Picture& p) {
  for (int y = 360; y < 700; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Fat pixels, stretched wide: the wisps lie flat. Rows pair up as (479, 480), so the
      // seam between the two pictures never falls on a wisp's edge.
      const int fx = x / 2 * 2, fy = (y + 1) / 2 * 2 - 1;
      const double n = FractalNoise(fx * 0.3, fy * 1.5, 60, 81, 5);
      const double band = std::exp(-std::pow((fy - 520.0) / 110, 2));
      const double cover = Smoothstep(0.55, 0.75, n) * band;
      if (cover <= 0.02) continue;
      const double under = FractalNoise(fx * 0.3, (fy + 4) * 1.5, 60, 81, 5);
      const bool litEdge = under < n - 0.03;
      const Colour tone = litEdge ? Rgb(236, 170, 190) : Rgb(150, 120, 190);
      const double amount = std::round(cover * 3) / 3 * 0.55;
      p.SetPixel(x, y, Mix(p.GetPixel(x, y), tone, amount));
    }
}

// ---------------------------------------------------------------------------------------
// Picture 2: the land. Heights are worked out per fat pixel (two pixels wide).

double Ridge(double x, uint32_t seed, double scale) {
  const double n = FractalNoise(x, 0.5, scale, seed, 4);
  return 1 - std::abs(n * 2 - 1);  // sharp crests
}

void PaintSun(Picture& p) {
  constexpr double kSunX = 452, kSunY = 900;
  for (int y = 700; y < kStripHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const double d = std::hypot((x - kSunX) * 0.7, y - kSunY);
      const double glow = std::exp(-d / 90.0);
      p.SetPixel(x, y, Add(p.GetPixel(x, y), Rgb(90, 60, 20), glow));
    }
}

struct Layer {
  double base, height;  // Y of the lowest crests and how far above it they reach
  uint32_t seed;
  double scale;
  bool ridged;
  Colour colour, rim;  // body and the lit (left-facing) edge
};

constexpr Layer kFarMountains{904, 78, 91, 90, true, Rgb(150, 136, 184), Rgb(236, 200, 200)};
constexpr Layer kHills{928, 36, 92, 130, false, Rgb(84, 68, 130), Rgb(170, 130, 170)};
constexpr Layer kNearRidge{950, 34, 93, 80, false, Rgb(36, 26, 60), Rgb(92, 60, 110)};

double LayerTop(const Layer& l, int x) {
  const double fx = x / 2 * 2;
  const double n = l.ridged
                       ? Ridge(fx, l.seed, l.scale)
                       : std::clamp((FractalNoise(fx, 0.5, l.scale, l.seed, 4) - 0.5) * 2.4 + 0.5, 0.0, 1.0);
  return std::floor((l.base - n * l.height) / 2) * 2;
}

void PaintLayer(Picture& p, const Layer& l, double haze) {
  for (int x = 0; x < kWidth; ++x) {
    const double top = LayerTop(l, x);
    const bool lit = LayerTop(l, x + 2) < top;  // rising to the right: faces the light
    for (int y = static_cast<int>(top); y < kStripHeight; ++y) {
      Colour c = l.colour;
      if (y < top + 1 && lit) c = l.rim;
      // Mist lies low: the feet of each layer fade towards the sky.
      const double mist = haze * Smoothstep(l.base - l.height * 0.6, l.base + 24, y);
      p.SetPixel(x, y, Mix(c, SkyAt(y - 40), mist));
    }
  }
}

// A crooked castle on the hills: walls, towers with pointed roofs, a few lit windows.
void PaintCastle(Picture& p) {
  struct Tower {
    int x, w, top, roof;  // roof: height of the pointed cap
  };
  constexpr Tower kTowers[] = {
      {74, 14, 858, 22}, {96, 10, 872, 16}, {112, 18, 846, 28}, {138, 10, 866, 18}, {154, 12, 878, 14}};
  const Colour body = Rgb(52, 40, 90), lit = Rgb(96, 74, 140), window = Rgb(255, 208, 100);
  // The crag it stands on.
  ShapeCanvas crag(kWidth, kStripHeight, 2);
  const Point rock[] = {{58, 960},  {62, 918},  {70, 904},  {92, 900},
                        {130, 898}, {164, 902}, {176, 914}, {190, 960}};
  crag.FillPolygon(rock);
  const Coverage cragCover = crag.Resolve();
  for (int y = 890; y < kStripHeight; ++y)
    for (int x = 50; x < 200; ++x)
      if (cragCover.Get(x, y)) p.SetPixel(x, y, !cragCover.Get(x - 2, y - 2) ? lit : body);
  FillBox(p, 70, 890, 170, 930, body, kPenCopy);
  for (int x = 70; x <= 170; x += 6) FillBox(p, x, 886, x + 2, 889, body, kPenCopy);
  for (const Tower& t : kTowers) {
    FillBox(p, t.x, t.top, t.x + t.w - 1, 930, body, kPenCopy);
    FillBox(p, t.x, t.top, t.x + 1, 930, lit, kPenCopy);
    for (int r = 0; r < t.roof; ++r) {
      const int half = (t.w / 2 + 2) * (t.roof - r) / t.roof;
      const int cx = t.x + t.w / 2;
      FillBox(p, cx - half, t.top - r - 1, cx + half - 1, t.top - r - 1, body, kPenCopy);
      p.SetPixel(cx - half, t.top - r - 1, lit);
    }
  }
  constexpr std::pair<int, int> kWindows[] = {{118, 862}, {124, 876}, {78, 874},
                                              {100, 884}, {142, 880}, {158, 890}};
  for (auto [x, y] : kWindows) FillBox(p, x, y, x + 1, y + 3, window, kPenCopy);
}

// Bare, crooked trees along the near ridge, drawn as dark branching strokes.
void PaintTree(Picture& p, Rng& rng, double x, double y, double angle, double length, int depth, Colour c) {
  const double x2 = x + std::cos(angle) * length, y2 = y + std::sin(angle) * length;
  const int steps = static_cast<int>(length) + 1;
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    const int px = static_cast<int>(x + (x2 - x) * t), py = static_cast<int>(y + (y2 - y) * t);
    FillBox(p, px, py, px + (depth > 2 ? 1 : 0), py + (depth > 2 ? 1 : 0), c, kPenCopy);
  }
  if (depth == 0) return;
  const int branches = rng.Range(2, 3);
  for (int b = 0; b < branches; ++b)
    PaintTree(p, rng, x2, y2, angle + (rng.Uniform() - 0.5) * 1.5, length * (0.55 + rng.Uniform() * 0.2),
              depth - 1, c);
}

void PaintTrees(Picture& p) {
  Rng rng(4402);
  constexpr int kTreeX[] = {24, 226, 268, 420, 596};
  for (int x : kTreeX) {
    const double top = LayerTop(kNearRidge, x);
    PaintTree(p, rng, x, top + 2, -std::numbers::pi / 2 + (rng.Uniform() - 0.5) * 0.3, rng.Range(14, 22), 4,
              kNearRidge.colour);
  }
}

// Far-off islands adrift in the sky: a grassy top over a jagged cone of rock with roots
// hanging from it, painted in fat pixels and hazed towards the sky behind them.
struct Island {
  double cx, cy, width;
  uint32_t seed;
  bool waterfall;
  int firs;
};

void PaintIsland(Picture& p, const Island& island) {
  constexpr int kFat = 2;
  const int w = kWidth / kFat, h = kStripHeight / kFat;
  const double cx = island.cx / kFat, cy = island.cy / kFat, half = island.width / 2 / kFat;
  const double depth = half * 1.15;
  Rng rng(island.seed);
  ShapeCanvas canvas(w, h, 4);
  std::vector<Point> outline;
  constexpr int kSteps = 9;
  for (int i = 0; i <= kSteps; ++i) {  // down the left side to the tip
    const double t = static_cast<double>(i) / kSteps;
    outline.push_back(
        {cx - half * std::sqrt(1 - t) + rng.Uniform() * 2.5, cy + depth * t + rng.Uniform() * 1.5});
  }
  for (int i = kSteps - 1; i >= 0; --i) {  // and back up the right
    const double t = static_cast<double>(i) / kSteps;
    outline.push_back(
        {cx + half * std::sqrt(1 - t) - rng.Uniform() * 2.5, cy + depth * 0.85 * t + rng.Uniform() * 1.5});
  }
  canvas.FillPolygon(outline);
  canvas.FillEllipse({cx, cy}, half + 1, 3.2);
  const Coverage rock = canvas.Resolve();

  const Colour haze = SkyAt(island.cy);
  const Ramp stone = MakeRamp(Mix(Rgb(124, 100, 130), haze, 0.3));
  const Colour grass = Mix(Rgb(86, 140, 100), haze, 0.3), grassLit = Mix(Rgb(160, 206, 140), haze, 0.3);
  const Colour root = Mix(Rgb(70, 56, 80), haze, 0.35);
  auto put = [&](int x, int y, Colour c) {
    FillBox(p, x * kFat, y * kFat, x * kFat + kFat - 1, y * kFat + kFat - 1, c, kPenCopy);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!rock.Get(x, y)) continue;
      if (y <= cy) {
        put(x, y, !rock.Get(x, y - 1) && x < cx ? grassLit : grass);
        continue;
      }
      // Strata: lighter on the left, darker to the right and towards the tip.
      int left = x, right = x;
      while (rock.Get(left - 1, y)) --left;
      while (rock.Get(right + 1, y)) ++right;
      const double across = right > left ? static_cast<double>(x - left) / (right - left) : 0.5;
      const double strata = FractalNoise(x * 0.3, y * 1.5, 6, island.seed, 2);
      double tone = 3.2 - across * 2.4 - (y - cy) / depth * 1.0 + (strata - 0.5) * 1.2;
      if (y <= cy + 1) tone = 1;  // the grass casts a shadow on the rock just below it
      put(x, y, stone[static_cast<int>(std::lround(std::clamp(tone, 0.0, 4.0)))]);
    }
  // Roots dangling from the underside.
  for (int r = 0; r < 5; ++r) {
    int x = static_cast<int>(cx - half * 0.6 + rng.Uniform() * half * 1.2);
    int y = static_cast<int>(cy + 2);
    while (rock.Get(x, y + 1)) ++y;
    const int length = rng.Range(2, 6);
    for (int i = 1; i <= length; ++i) {
      if (rng.Chance(0.3)) x += rng.Chance(0.5) ? 1 : -1;
      put(x, y + i, root);
    }
  }
  // A few dark firs on top.
  const Colour fir = Mix(Rgb(40, 76, 70), haze, 0.3);
  for (int t = 0; t < island.firs; ++t) {
    const int fx = static_cast<int>(cx - half * 0.5 + t * half * 0.35 + rng.Range(-1, 1));
    const int height = rng.Range(4, 7);
    const int base = static_cast<int>(cy - 2);
    for (int i = 0; i < height; ++i) {
      const int reach = (height - i) / 3 + ((height - i) % 3 == 1 ? 1 : 0);
      for (int dx = -reach; dx <= reach; ++dx) put(fx + dx, base - i, fir);
    }
  }
  if (island.waterfall) {
    const int x = static_cast<int>(cx + half * 0.9);
    for (int y = static_cast<int>(cy); y < cy + depth * 2.2; ++y) {
      const double fade = 1 - (y - cy) / (depth * 2.2);
      const Colour water = Mix(haze, Rgb(236, 246, 255), 0.85 * fade);
      p.SetPixel(x * kFat, y * kFat, water);
      p.SetPixel(x * kFat + 1, y * kFat, Mix(haze, water, (y % 3) ? 1.0 : 0.5));
      p.SetPixel(x * kFat, y * kFat + 1, Mix(haze, water, 0.8));
      p.SetPixel(x * kFat + 1, y * kFat + 1, water);
    }
  }
}

}  // namespace

Picture DrawScreens() {
  Picture p(kWidth, kStripHeight);
  for (int y = 0; y < kStripHeight; ++y) {
    const Colour c = SkyAt(y);
    for (int x = 0; x < kWidth; ++x) p.SetPixel(x, y, c);
  }
  PaintNebula(p);
  PaintStars(p);
  PaintMoon(p);
  PaintDawnWisps(p);
  PaintSun(p);
  PaintIsland(p, {96, 556, 70, 4403, false, 2});
  PaintIsland(p, {564, 526, 100, 4404, true, 3});
  PaintLayer(p, kFarMountains, 0.55);
  PaintLayer(p, kHills, 0.35);
  PaintCastle(p);
  PaintLayer(p, kNearRidge, 0.0);
  PaintTrees(p);
  return p;
}

}  // namespace nw::picgen::menu_art
