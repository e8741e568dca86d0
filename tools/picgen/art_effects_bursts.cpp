// Blast, boing, landing dust and the liquid splash: short bursts drawn over every zone, so
// they carry saturated colours and the sprite outline (the splash is light added on black).
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "art_effects.h"
#include "art_effects_paint.h"
#include "draw/primitives.h"

namespace nw::picgen::fx {
namespace {

constexpr int kBurstFrames = 5;

// A round lump of fire or smoke, lit from the top left, at (cx, cy) of the frame whose
// top left is (ox, oy). Tones come from `ramp` (dark first); `bias` shifts the whole lump
// lighter (hot) or darker (cooling). Where it covers an earlier lump, its rim is drawn in
// the darkest tone, so the lumps stay apart.
struct Lump {
  double cx, cy, r, bias;
  bool rim = true;        // a dark rim where it covers an earlier lump
  double contrast = 1.0;  // how strongly the light models it
};
void DrawLump(Picture& p, int ox, int oy, int w, int h, const Lump& lump, std::span<const Colour> ramp) {
  const int last = static_cast<int>(ramp.size()) - 1;
  for (int y = static_cast<int>(lump.cy - lump.r) - 1; y <= lump.cy + lump.r + 1; ++y)
    for (int x = static_cast<int>(lump.cx - lump.r) - 1; x <= lump.cx + lump.r + 1; ++x) {
      if (x < 1 || y < 1 || x >= w - 1 || y >= h - 1) continue;  // room for the outline
      const double dx = (x + 0.5 - lump.cx) / lump.r, dy = (y + 0.5 - lump.cy) / lump.r;
      const double d2 = dx * dx + dy * dy;
      if (d2 > 1) continue;
      const bool covering = p.GetPixel(ox + x, oy + y) != kBlack;
      if (lump.rim && covering && d2 > std::pow(1 - 1.2 / lump.r, 2)) {
        p.SetPixel(ox + x, oy + y, ramp[0]);
        continue;
      }
      // The lump as a ball: its surface faces the light where -dx - dy is large.
      const double nz = std::sqrt(std::max(0.0, 1 - d2));
      const double light = (-dx - dy) * 0.7071 * 0.8 + nz * 0.45;
      const double tone =
          std::clamp(lump.bias + light * last * 0.55 * lump.contrast, 0.0, static_cast<double>(last));
      const double dither = Bayer4(x, y) - 0.5;
      p.SetPixel(ox + x, oy + y,
                 ramp[std::clamp(static_cast<int>(std::lround(tone + dither * 0.6)), 0, last)]);
    }
}

// ---------------------------------------------------------------------------------------
// The blast: a white flash, a fireball, the fireball cooling into smoke, a smoke ring with
// embers and the ring breaking up.

constexpr int kBlastSize = 40, kBlastPitch = 42, kBlastMaskY = 42;
constexpr Colour kFire[] = {Rgb(110, 18, 40),  Rgb(190, 40, 30),  Rgb(240, 100, 20),
                            Rgb(255, 170, 40), Rgb(255, 225, 90), Rgb(255, 250, 215)};
constexpr Colour kSmoke[] = {Rgb(48, 36, 58), Rgb(78, 66, 86), Rgb(112, 100, 116), Rgb(148, 138, 146),
                             Rgb(182, 172, 172)};

// Lumps on a circle round the centre: count of them at distance `ring`, each of radius r,
// jittered by the seed so the ring is not a perfect flower.
std::vector<Lump> LumpRing(int count, double ring, double r, double bias, uint64_t seed, double start = 0) {
  Rng rng(seed);
  std::vector<Lump> lumps;
  for (int i = 0; i < count; ++i) {
    const double a = start + i * 2 * kPi / count + (rng.Uniform() - 0.5) * 0.5;
    const double d = ring * (0.85 + 0.3 * rng.Uniform());
    lumps.push_back({20 + d * std::cos(a), 20 + d * std::sin(a), r * (0.8 + 0.4 * rng.Uniform()), bias});
  }
  return lumps;
}

void DrawEmbers(Picture& p, int ox, int count, double reach, uint64_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const double a = rng.Uniform() * 2 * kPi, d = reach * (0.5 + 0.5 * rng.Uniform());
    const int x = static_cast<int>(20 + d * std::cos(a)), y = static_cast<int>(20 + d * std::sin(a));
    if (x < 2 || y < 2 || x > 37 || y > 37) continue;
    p.SetPixel(ox + x, y, kFire[4]);
    p.SetPixel(ox + x + 1, y, kFire[3]);
    p.SetPixel(ox + x, y + 1, kFire[2]);
  }
}

void DrawBlastFrame(Picture& p, int f) {
  const int ox = f * kBlastPitch;
  auto lumps = [&](const std::vector<Lump>& list, std::span<const Colour> ramp) {
    for (const Lump& l : list) DrawLump(p, ox, 0, kBlastSize, kBlastSize, l, ramp);
  };
  switch (f) {
    case 0: {  // the flash: a hot star with a white heart
      Shape star(kBlastSize, kBlastSize);
      star.FillPolygon(StarPoints(20, 20, 15, 5.5, 8, 0.2), 1);
      star.FillPolygon(StarPoints(20, 20, 9, 5, 8, 0.6), 2);
      star.FillEllipse(20, 20, 4.5, 4.5, 3);
      PaintShape(p, ox, 0, star, 1, [](int x, int y) { return (x + y) % 2 ? kFire[3] : kFire[4]; });
      PaintShape(p, ox, 0, star, 2, [](int, int) { return kFire[5]; });
      PaintShape(p, ox, 0, star, 3, [](int, int) { return kWhite; });
      break;
    }
    case 1:  // the fireball, still white hot inside
      lumps(LumpRing(7, 9, 7.5, 2.6, 31), kFire);
      lumps({{20, 20, 10, 3.8}, {17, 17, 5, 4.8, false}}, kFire);
      DrawEmbers(p, ox, 5, 18, 32);
      break;
    case 2:  // cooling: smoke gathers over the top, the core goes orange
      lumps(LumpRing(8, 12, 7, 2.2, 41), kSmoke);
      lumps(LumpRing(6, 8, 6.5, 2.3, 42, 0.4), kFire);
      lumps({{20, 20, 8, 3.2}, {18, 18, 4, 4.2, false}}, kFire);
      DrawEmbers(p, ox, 7, 19, 43);
      break;
    case 3:  // a smoke ring with embers in its hollow
      lumps(LumpRing(9, 13, 6, 2.0, 51), kSmoke);
      lumps(LumpRing(5, 9, 2.6, 2.0, 52, 0.3), kFire);
      DrawEmbers(p, ox, 6, 12, 53);
      break;
    default: {  // the ring breaks into wisps drifting outwards
      std::vector<Lump> wisps = LumpRing(9, 15.5, 4.2, 1.6, 61);
      for (size_t i = 0; i < wisps.size(); ++i)
        if (i % 3 != 1) DrawLump(p, ox, 0, kBlastSize, kBlastSize, wisps[i], kSmoke);
      DrawEmbers(p, ox, 3, 16, 63);
      break;
    }
  }
}

// ---------------------------------------------------------------------------------------
// The boing: the balloon's top is at row 20, its middle at column 28. The bump flattens
// into a white squash, rings of "springiness" pulse out over the crown, and three stars
// pop out and circle the balloon's head.

constexpr int kBoingWidth = 60, kBoingHeight = 40, kBoingPitch = 62, kBoingMaskY = 42;
constexpr double kCrownX = 28, kCrownY = 20;
const Ramp kStarRamp = MakeRamp(Rgb(255, 205, 40));
const Ramp kBumpRamp = MakeRamp(Rgb(170, 225, 255));

struct BoingFrame {
  double squash;    // half width of the white impact squash (0: none)
  double arcs[2];   // radii of the bounce arcs over the crown (0: none)
  double starTurn;  // where on their orbit the stars are (radians)
  double starSize;  // outer radius of a star (0: none)
  double orbit;     // the orbit's half width
  int twinkles;     // little four-point glints
};
constexpr BoingFrame kBoing[kBurstFrames] = {
    {11, {8, 0}, 0.0, 4.5, 11, 0}, {8, {14, 8}, 0.7, 6.0, 15, 2}, {0, {19, 13}, 1.4, 6.5, 18, 3},
    {0, {22, 0}, 2.1, 6.0, 19, 3}, {0, {0, 0}, 2.8, 5.0, 20, 4},
};

void DrawBoingFrame(Picture& p, int f) {
  const BoingFrame& k = kBoing[f];
  const int ox = f * kBoingPitch;
  Shape shape(kBoingWidth, kBoingHeight);
  // Arcs: the upper halves of rings round the crown, two pixels thick, open at the bottom
  // so the balloon shows through.
  for (double r : k.arcs) {
    if (r <= 0) continue;
    for (int y = 0; y < kBoingHeight; ++y)
      for (int x = 0; x < kBoingWidth; ++x) {
        const double dx = x + 0.5 - kCrownX, dy = (y + 0.5 - kCrownY) * 1.6;
        const double d = std::hypot(dx, dy);
        if (std::abs(d - r) < 1.4 && dy < -0.3 * r) shape.Set(x, y, 1);
      }
  }
  if (k.squash > 0) {
    shape.FillEllipse(kCrownX, kCrownY - 1, k.squash, 2.6, 2);
    // Short speed lines flung up from the squash.
    for (int i = -2; i <= 2; ++i) {
      const double a = -kPi / 2 + i * 0.42, r0 = k.squash * 0.55 + 3, r1 = r0 + 3 + f * 3;
      shape.Stroke({kCrownX + r0 * std::cos(a) * 1.3, kCrownY - 2 + r0 * std::sin(a)},
                   {kCrownX + r1 * std::cos(a) * 1.3, kCrownY - 2 + r1 * std::sin(a)}, 0.7, 2);
    }
  }
  // Three stars on a flat orbit round the crown, the back one smaller.
  for (int s = 0; s < 3 && k.starSize > 0; ++s) {
    const double a = k.starTurn + s * 2 * kPi / 3;
    const double cx = kCrownX + k.orbit * std::cos(a),
                 cy = kCrownY - 6 + 5 * std::sin(a) * std::min(1.0, k.orbit / 17);
    const double size = k.starSize * (0.8 + 0.2 * std::sin(a));
    shape.FillPolygon(StarPoints(cx, cy, size, size * 0.45, 5, a * 0.5), 3);
  }
  for (int t = 0; t < k.twinkles; ++t) {
    const double a = 0.9 + t * 1.9 + f * 0.5, r = 10 + f * 4 + (t % 2) * 4;
    const int cx = static_cast<int>(kCrownX + r * std::cos(a) * 1.2),
              cy = static_cast<int>(kCrownY - 8 + 0.45 * r * std::sin(a));
    for (int d = -1; d <= 1; ++d) {
      shape.Set(cx + d, cy, 4);
      shape.Set(cx, cy + d, 4);
    }
  }
  // Keep a pixel clear at the frame's edges for the outline.
  for (int y = 0; y < kBoingHeight; ++y)
    for (int x = 0; x < kBoingWidth; ++x)
      if (x == 0 || y == 0 || x == kBoingWidth - 1 || y == kBoingHeight - 1) shape.Set(x, y, 0);
  BevelShade(p, ox, 0, shape, 1, kBumpRamp, 1, -0.3, -0.95, 3.0);
  PaintShape(p, ox, 0, shape, 2, [](int x, int y) { return (x + y) % 5 == 0 ? kBumpRamp[3] : kWhite; });
  BevelShade(p, ox, 0, shape, 3, kStarRamp, 2, -0.7071, -0.7071, 2.6);
  PaintShape(p, ox, 0, shape, 4, [](int, int) { return Rgb(255, 255, 220); });
}

// ---------------------------------------------------------------------------------------
// Landing dust: the ground is the bottom row and the basket's middle column 20. Two
// clouds roll out to the sides, rise, thin out and break up.

constexpr int kPuffWidth = 40, kPuffHeight = 20, kPuffPitch = 42, kPuffMaskY = 22;
constexpr Colour kDust[] = {Rgb(96, 78, 70), Rgb(146, 126, 106), Rgb(188, 170, 142), Rgb(220, 206, 178),
                            Rgb(242, 234, 214)};

struct DustCloud {
  double dx, y, r;  // distance out from the middle, height of the centre, radius
};
constexpr DustCloud kDustClouds[kBurstFrames][3] = {
    {{5, 16.5, 3.2}, {10, 17, 2.4}, {0, 17.5, 2.5}},
    {{9, 15, 4.6}, {14.5, 16.5, 3.0}, {3, 16.5, 3.0}},
    {{12, 13.5, 5.0}, {6.5, 15.5, 3.4}, {16, 15.5, 2.6}},
    {{14, 11.5, 4.0}, {9.5, 14.5, 2.8}, {16.5, 14.5, 1.8}},
    {{15.5, 9.5, 2.8}, {11, 12.5, 1.8}, {0, 0, 0}},
};

void DrawPuffFrame(Picture& p, int f) {
  const int ox = f * kPuffPitch;
  for (int side = -1; side <= 1; side += 2)
    for (const DustCloud& c : kDustClouds[f]) {
      if (c.r <= 0) continue;
      const double bias = 2.6 - f * 0.2;
      DrawLump(p, ox, 0, kPuffWidth, kPuffHeight, {20 + side * c.dx, c.y, c.r, bias, true, 0.7}, kDust);
    }
}

// ---------------------------------------------------------------------------------------
// The splash, light added onto the scene: the water surface is row 18, the middle column
// 17. A crown of spray leaps up, breaks into drops that fall back, and rings spread.

constexpr int kSplashWidth = 34, kSplashHeight = 22, kSplashPitch = 36, kSurface = 18;
constexpr Colour kSpray[] = {
    kBlack, Rgb(16, 40, 96), Rgb(40, 100, 200), Rgb(110, 180, 250), Rgb(190, 230, 255), kWhite};

// A drop: a bright 2 x 2 blob with a softer tail towards where it came from.
void AddDrop(Layer& light, Point at, Point from, double bright) {
  for (int s = 0; s <= 4; ++s) {
    const double k = s / 4.0;
    const Point q{from.x + (at.x - from.x) * k, from.y + (at.y - from.y) * k};
    light.Add(static_cast<int>(q.x), static_cast<int>(q.y), {bright * 0.3 * k, 0, 0});
  }
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  light.Add(x, y, {bright, 0, 0});
  light.Add(x + 1, y, {bright * 0.7, 0, 0});
  light.Add(x, y + 1, {bright * 0.7, 0, 0});
  light.Add(x + 1, y + 1, {bright * 0.45, 0, 0});
}

// The crown's wall on one side: a curved sheet from the surface up and outwards.
void AddCrownWall(Layer& light, double side, double height, double flare, double bright) {
  for (int i = 0; i <= 24; ++i) {
    const double k = i / 24.0;
    const double x = 17 + side * (3 + flare * k * k), y = kSurface - height * k;
    light.Add(static_cast<int>(x), static_cast<int>(y), {bright, 0, 0});
    light.Add(static_cast<int>(x - side), static_cast<int>(y), {bright * 0.55, 0, 0});
  }
}

void DrawSplashFrame(Picture& p, int f) {
  Layer light(kSplashWidth, kSplashHeight);
  // Drops flung from the crown's rim, placed by hand on their arcs: the left ones given
  // here, the right ones their mirror a step behind. A drop's tail trails the way it came.
  struct Drop {
    double x, y;
    bool rising;
  };
  static constexpr Drop kDrops[kBurstFrames][3] = {
      {{-1, 0, true}, {-1, 0, true}, {-1, 0, true}},    {{9, 4, true}, {12, 2, true}, {-1, 0, true}},
      {{6, 3, false}, {10, 1, true}, {3, 8, false}},    {{3, 8, false}, {7, 5, false}, {1, 12, false}},
      {{1, 15, false}, {5, 11, false}, {-1, 0, false}},
  };
  for (const Drop& d : kDrops[f]) {
    if (d.x < 0) continue;
    for (int side = 0; side < 2; ++side) {
      const Point at{side ? kSplashWidth - 2 - d.x : d.x, d.y + side};
      const Point from{at.x + (side ? 1.5 : -1.5) * (d.rising ? 1 : -0.5), at.y + (d.rising ? 2.5 : -2)};
      AddDrop(light, at, from, 1.1 - 0.1 * f);
    }
  }
  switch (f) {
    case 0:  // the first push: a low cup of water thrown up round the hole
      AddCrownWall(light, -1, 6, 3, 1.0);
      AddCrownWall(light, 1, 6, 3, 1.0);
      for (int x = 14; x <= 20; ++x) light.Add(x, kSurface - 1, {0.5, 0, 0});
      break;
    case 1:  // the crown rises, the middle still pushed up
      AddCrownWall(light, -1, 12, 7, 0.95);
      AddCrownWall(light, 1, 12, 7, 0.95);
      for (int y = 0; y < 8; ++y) light.Add(17, kSurface - y, {0.8 - y * 0.06, 0, 0});
      break;
    case 2:  // the crown tears into drops; a jet leaps from the middle
      AddCrownWall(light, -1, 8, 9, 0.6);
      AddCrownWall(light, 1, 8, 9, 0.6);
      for (int y = 2; y < 12; ++y) {
        light.Add(16, kSurface - y, {0.9, 0, 0});
        light.Add(17, kSurface - y, {0.6, 0, 0});
      }
      AddDrop(light, {16, 3}, {16, 5}, 1.2);
      break;
    case 3:  // the jet's drop falls back
      AddDrop(light, {16, 8}, {16, 6}, 1.0);
      break;
    default: break;
  }
  // Rings on the surface, spreading and fading.
  for (int ring = 0; ring < 2; ++ring) {
    const double r = 5 + f * 3 - ring * 6;
    if (r < 3) continue;
    for (int x = 0; x < kSplashWidth; ++x) {
      const double d = std::abs(x + 0.5 - 17);
      const double v = std::exp(-std::pow((d - r) / 1.5, 2)) * (1.0 - 0.15 * f);
      light.Add(x, kSurface, {v, 0, 0});
      light.Add(x, kSurface + 1, {v * 0.5, 0, 0});
      light.Add(x, kSurface - 1, {v * 0.35, 0, 0});
    }
  }
  for (int y = 0; y < kSplashHeight; ++y)
    for (int x = 0; x < kSplashWidth; ++x) {
      const double v = light.Get(x, y).r;
      if (v > 0.1) p.SetPixel(f * kSplashPitch + x, y, RampStep(kSpray, v, x, y));
    }
}

}  // namespace

Picture DrawBlastSheet() {
  Picture p(208, 82, kBlack);
  FillBox(p, 0, kBlastMaskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int f = 0; f < kBurstFrames; ++f) {
    DrawBlastFrame(p, f);
    FinishMaskedFrame(p, f * kBlastPitch, 0, kBlastSize, kBlastSize, f * kBlastPitch, kBlastMaskY);
  }
  return p;
}

Picture DrawBoingSheet() {
  Picture p(308, 82, kBlack);
  FillBox(p, 0, kBoingMaskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int f = 0; f < kBurstFrames; ++f) {
    DrawBoingFrame(p, f);
    FinishMaskedFrame(p, f * kBoingPitch, 0, kBoingWidth, kBoingHeight, f * kBoingPitch, kBoingMaskY);
  }
  return p;
}

Picture DrawPuffSheet() {
  Picture p(208, 42, kBlack);
  FillBox(p, 0, kPuffMaskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int f = 0; f < kBurstFrames; ++f) {
    DrawPuffFrame(p, f);
    FinishMaskedFrame(p, f * kPuffPitch, 0, kPuffWidth, kPuffHeight, f * kPuffPitch, kPuffMaskY);
  }
  return p;
}

Picture DrawSplashSheet() {
  Picture p(178, 22, kBlack);
  for (int f = 0; f < kBurstFrames; ++f) DrawSplashFrame(p, f);
  return p;
}

}  // namespace nw::picgen::fx
