// Realm pictures of zones 0-5: the training pad, lava ruins, ice caverns, the sewer, the
// inner organ and digital chaos.
#include <algorithm>
#include <cmath>

#include "art_effects_realm_scenes.h"

namespace nw::picgen::fx {
namespace {

Rgbf F(Colour c) { return ToRgbf(c); }

// Light dots scattered over a region: stars, embers, motes.
void Sprinkle(Layer& l, int count, uint64_t seed, int x0, int y0, int x1, int y1, Colour c, double glow = 0) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int x = rng.Range(x0, x1), y = rng.Range(y0, y1);
    l.Set(x, y, F(c));
    if (glow > 0) AddGlow(l, x + 0.5, y + 0.5, glow, F(c) * 0.25);
  }
}

// A tunnel seen down its length: for each pixel, how far along the tunnel it lies (depth
// from 0 far to 1 near) and where round the wall (angle), for a round-topped cross-section
// whose vanishing point is (vx, vy).
struct TunnelPoint {
  double scale;  // size of the cross-section through this pixel (larger: nearer)
  double round;  // position round the wall, -1 (left floor) .. 1 (right floor)
  bool floor;
};
TunnelPoint Tunnel(double x, double y, double vx, double vy, double floorDrop) {
  const double dx = x - vx, dy = y - vy;
  if (dy > 0 && dy / floorDrop >= std::abs(dx))
    return {dy / floorDrop, dx / std::max(1e-6, dy / floorDrop), true};
  if (dy > 0) return {std::abs(dx), (dx > 0 ? 1.0 : -1.0) * (1 + 0.5 * dy / std::abs(dx)), false};
  const double r = std::hypot(dx, dy);
  return {r, std::atan2(dy, dx) / kPi + (dx < 0 ? 2 : 0) - 1, false};
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Training Pad: a clean test hall. A balloon hovers over the landing pad, a bullseye
// target stands on its post, spikes line the floor and the exit swirls high on the left.

std::vector<Colour> PaintTrainingPad(Layer& l, const ZonePalette& z) {
  const Ramp stone = MakeRamp(z.stone), trim = MakeRamp(z.trim), accent = MakeRamp(z.accent);
  // The back wall: panels with seams, lit from the ceiling lamps.
  FillRect(l, 0, 0, 159, 119, Vertical(Mix(z.shadow, z.stone, 0.45), Mix(z.shadow, z.stone, 0.2), 0, 90));
  for (int x = 0; x < 160; x += 32) FillRect(l, x, 0, x, 89, Solid(Mix(z.shadow, z.stone, 0.12)));
  for (int x = 1; x < 160; x += 32) FillRect(l, x, 0, x, 89, Solid(Mix(z.shadow, z.stone, 0.6)));
  for (int y = 22; y < 90; y += 34) {
    FillRect(l, 0, y, 159, y, Solid(Mix(z.shadow, z.stone, 0.12)));
    FillRect(l, 0, y + 1, 159, y + 1, Solid(Mix(z.shadow, z.stone, 0.6)));
  }
  // A green guide stripe along the wall.
  FillRect(l, 0, 66, 159, 69, Solid(trim[1]));
  FillRect(l, 0, 66, 159, 66, Solid(trim[3]));
  for (int x = 6; x < 160; x += 40) {
    FillRect(l, x, 2, x + 18, 4, Solid(z.light));
    FillPolygon(l, {{double(x), 5}, {x + 19.0, 5}, {x + 30.0, 60}, {x - 11.0, 60}}, Solid(z.light), 0.07);
  }
  // Floor deck.
  FillRect(l, 0, 90, 159, 119, Vertical(stone[2], stone[0], 90, 119));
  for (int x = 0; x < 160; x += 20) {
    FillRect(l, x, 92, x, 119, Solid(stone[0]));
    FillRect(l, x + 1, 92, x + 1, 119, Solid(stone[3]));
  }
  FillRect(l, 0, 90, 159, 91, Solid(stone[4]));
  FillRect(l, 0, 105, 159, 105, Solid(stone[1]));
  // The landing pad, rings of trim and accent, and a cross in the middle.
  FillEllipse(l, 78, 100, 38, 8, Solid(trim[0]));
  FillEllipse(l, 78, 99.5, 36, 7, Solid(trim[2]));
  FillEllipse(l, 78, 99.5, 27, 5, Solid(stone[1]));
  FillEllipse(l, 78, 99.5, 25, 4.3, Solid(accent[2]));
  FillEllipse(l, 78, 99.5, 20, 3.2, Solid(stone[2]));
  DrawSegment(l, {70, 97.5}, {86, 101.5}, 0.7, Solid(accent[4]));
  DrawSegment(l, {70, 101.5}, {86, 97.5}, 0.7, Solid(accent[4]));
  // Spikes on the right of the floor, bright and sharp.
  for (int i = 0; i < 5; ++i) {
    const double x = 122 + i * 8;
    FillPolygon(l, {{x, 92}, {x + 3.5, 80}, {x + 7, 92}}, Solid(z.light));
    FillPolygon(l, {{x + 3.5, 80}, {x + 7, 92}, {x + 4.5, 92}}, Solid(stone[1]));
  }
  FillRect(l, 120, 90, 159, 92, Solid(stone[1]));
  // The target on its post.
  Pillar(l, 138, 141, 40, 79, stone);
  const Colour rings[] = {Rgb(200, 50, 45), kWhite, Rgb(200, 50, 45), kWhite, Rgb(200, 50, 45)};
  for (int r = 0; r < 5; ++r) FillEllipse(l, 139.5, 34, 11 - r * 2.2, 11 - r * 2.2, Solid(rings[r]));
  for (int a = 0; a < 360; a += 3) {
    const double t = a * kPi / 180;
    l.Set(static_cast<int>(139.5 + 11.4 * std::cos(t)), static_cast<int>(34 + 11.4 * std::sin(t)),
          F(kOutline));
  }
  // The exit portal, a dark swirl with a violet rim.
  const Colour vortex[] = {Rgb(12, 6, 22), Rgb(40, 22, 70), Rgb(80, 50, 130), Rgb(140, 110, 200)};
  for (int y = 12; y < 54; ++y)
    for (int x = 8; x < 50; ++x) {
      const double dx = x + 0.5 - 28, dy = y + 0.5 - 32, r = std::hypot(dx, dy);
      if (r > 17) continue;
      const double swirl = std::cos(4 * std::atan2(dy, dx) - r * 0.42);
      int tone = r < 6 ? 0 : swirl > 0.3 ? 1 : 2;
      if (r > 15.5)
        tone = 3;
      else if (r > 12 && swirl < -0.4)
        tone = 3;
      l.Set(x, y, F(vortex[tone]));
    }
  // The balloon: a rainbow envelope, ropes and a wicker basket.
  const Colour rainbow[] = {Rgb(230, 60, 60), Rgb(245, 150, 40), Rgb(245, 220, 60),
                            Rgb(80, 190, 90), Rgb(60, 130, 220), Rgb(150, 80, 200)};
  for (int pass = 0; pass < 2; ++pass) {  // the outline first, one pixel bigger
    const double grow = pass == 0 ? 1.3 : 0;
    for (int y = 20; y < 68; ++y)
      for (int x = 58; x < 100; ++x) {
        const double dx = (x + 0.5 - 78) / (17 + grow), dy = (y + 0.5 - 42) / (19 + grow);
        const double narrow = (dy > 0.3 ? 1 - (dy - 0.3) * 0.55 : 1) + grow * 0.06;
        if (dx * dx + dy * dy > 1 || std::abs(dx) > narrow) continue;
        if (pass == 0) {
          l.Set(x, y, F(kOutline));
          continue;
        }
        const double across = dx / std::max(0.2, std::sqrt(std::max(0.0, 1 - dy * dy)));
        const int band = std::clamp(static_cast<int>((across + 1) * 3), 0, 5);
        const double lightness = -dx * 0.5 - dy * 0.5;
        Colour c = rainbow[band];
        if (lightness > 0.45) c = Mix(c, kWhite, 0.35);
        if (lightness < -0.35) c = Mix(c, kOutline, 0.4);
        l.Set(x, y, F(c));
      }
  }
  DrawSegment(l, {70, 63}, {73, 72}, 0.45, Solid(stone[3]));
  DrawSegment(l, {86, 63}, {83, 72}, 0.45, Solid(stone[3]));
  FillRect(l, 71, 71, 85, 80, Solid(kOutline));
  Block(l, 72, 72, 84, 79, MakeRamp(Rgb(160, 105, 50)));
  // A monitor on the wall showing the way: an arrow pointing up.
  FillRect(l, 100, 26, 124, 46, Solid(kOutline));
  FillRect(l, 101, 27, 123, 45, Solid(Mix(z.shadow, z.trim, 0.3)));
  FillPolygon(l, {{112, 29}, {119, 36}, {115, 36}, {115, 43}, {109, 43}, {109, 36}, {105, 36}},
              Solid(accent[3]));
  for (int y = 27; y < 46; y += 2) FillRect(l, 101, y, 123, y, Solid(z.shadow), 0.3);
  return {rainbow[0],
          rainbow[1],
          rainbow[2],
          rainbow[3],
          rainbow[4],
          rainbow[5],
          Mix(rainbow[0], kWhite, 0.35),
          Mix(rainbow[2], kWhite, 0.35),
          Mix(rainbow[4], kOutline, 0.4),
          Mix(rainbow[5], kOutline, 0.4),
          Mix(rainbow[1], kWhite, 0.35),
          Mix(rainbow[3], kOutline, 0.4),
          kWhite,
          kOutline,
          vortex[0],
          vortex[1],
          vortex[2],
          vortex[3],
          MakeRamp(Rgb(160, 105, 50))[1],
          MakeRamp(Rgb(160, 105, 50))[2],
          MakeRamp(Rgb(160, 105, 50))[3],
          Rgb(200, 50, 45)};
}

// ---------------------------------------------------------------------------------------
// Lava Ruins: broken arches stand in a lake of lava under a smoking volcano.

std::vector<Colour> PaintLavaRuins(Layer& l, const ZonePalette& z) {
  const Ramp stone = MakeRamp(z.stone), lava = MakeRamp(z.liquid), accent = MakeRamp(z.accent);
  // A smoky sky glowing orange towards the horizon.
  FillRect(l, 0, 0, 159, 119, Vertical(z.shadow, Mix(z.trim, z.accent, 0.25), 0, 80));
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 160; ++x) {
      const double smoke = FractalNoise(x * 0.7, y * 1.6, 26, 311);
      if (smoke > 0.55) l.Blend(x, y, F(z.shadow), (smoke - 0.55) * 2.2);
    }
  // The volcano, its crater spilling lava.
  FillPolygon(
      l,
      {{0, 84}, {20, 60}, {52, 40}, {62, 26}, {76, 24}, {88, 38}, {118, 56}, {160, 70}, {160, 90}, {0, 90}},
      Mottled(Mix(z.shadow, z.stone, 0.35), Mix(z.shadow, z.trim, 0.5), 9, 317));
  AddGlow(l, 69, 24, 24, F(z.accent) * 0.6);
  FillRect(l, 63, 24, 75, 25, Solid(accent[3]));
  const Point flowA[] = {{66, 26}, {63, 34}, {58, 42}, {55, 52}, {47, 62}};
  const Point flowB[] = {{72, 26}, {76, 36}, {84, 44}, {90, 52}, {104, 60}};
  for (int i = 1; i < 5; ++i) {
    DrawSegment(l, flowA[i - 1], flowA[i], 1.3 - i * 0.15, Solid(accent[2 + (i < 3)]));
    DrawSegment(l, flowB[i - 1], flowB[i], 1.2 - i * 0.15, Solid(accent[2 + (i < 2)]));
  }
  // The lava lake.
  for (int y = 82; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const double n = FractalNoise(x * 0.5, y * 1.4, 14, 321);
      Rgbf c = Lerp(F(lava[2]), F(accent[3]), SmoothStep(0.45, 0.7, n));
      if (n < 0.36) c = F(Mix(z.shadow, z.trim, 0.45));  // cooled crust
      if (n > 0.72) c = F(z.light);
      l.Set(x, y, c);
    }
  FillRect(l, 0, 82, 159, 82, Solid(accent[4]));
  // Broken arches, dark against the glow with rims lit orange from below.
  auto ruinPillar = [&](int x0, int x1, int top, int bottom) {
    Pillar(l, x0, x1, top, bottom, MakeRamp(Mix(z.stone, z.shadow, 0.35)));
    FillRect(l, x0 - 2, top, x1 + 2, top + 2, Solid(stone[1]));
    FillRect(l, x0 - 2, top, x1 + 2, top, Solid(stone[3]));
    for (int y = top + 3; y <= bottom; ++y)
      l.Blend(x1, y, F(accent[2]), 0.25 + 0.6 * (y - top) / double(bottom - top));
    FillRect(l, x0 - 3, bottom - 3, x1 + 3, bottom + 2, Solid(stone[0]));
  };
  ruinPillar(15, 25, 40, 92);
  ruinPillar(50, 60, 50, 92);
  // The arch they once carried, broken off past its crown.
  Arch(l, 37.5, 40, 12, 23, 180, 38, MakeRamp(Mix(z.stone, z.shadow, 0.2)));
  ruinPillar(112, 121, 60, 95);
  ruinPillar(138, 146, 72, 96);
  // A lavafall off the high ruin and embers rising.
  for (int y = 52; y < 84; ++y)
    for (int x = 124; x < 130; ++x)
      l.Set(x, y, F((x + y / 3) % 3 == 0 ? z.light : accent[3 - (x == 124 || x == 129)]));
  AddGlow(l, 127, 84, 14, F(z.accent) * 0.7);
  Sprinkle(l, 40, 331, 0, 30, 159, 84, z.light, 2.5);
  return {};
}

// ---------------------------------------------------------------------------------------
// Ice Caverns: icicles hang over a frozen pool, crystals glint, a frozen fall glows blue.

std::vector<Colour> PaintIceCaverns(Layer& l, const ZonePalette& z) {
  const Ramp ice = MakeRamp(z.stone), pale = MakeRamp(z.trim), crystal = MakeRamp(z.accent);
  FillRect(l, 0, 0, 159, 119, Mottled(z.shadow, Mix(z.shadow, z.stone, 0.45), 16, 401));
  AddGlow(l, 84, 58, 70, F(Mix(z.liquid, z.shadow, 0.3)) * 0.7);
  // The far wall of the cave with its opening.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const double dx = (x - 84) / 44.0, dy = (y - 62) / 40.0;
      if (dx * dx + dy * dy < 1 + 0.25 * (FractalNoise(x, y, 10, 403) - 0.5))
        l.Set(x, y,
              Lerp(F(Mix(z.shadow, z.liquid, 0.6)), F(Mix(z.stone, z.light, 0.3)),
                   std::max(0.0, 1 - (dx * dx + dy * dy)) * 0.8));
    }
  // A frozen waterfall in the opening.
  for (int y = 24; y < 92; ++y)
    for (int x = 76; x < 96; ++x) {
      const double stripe = std::sin(x * 1.7 + std::sin(y * 0.15) * 2);
      l.Set(x, y, F(stripe > 0.4 ? pale[4] : stripe > -0.3 ? crystal[3] : ice[3]));
    }
  // The icy floor and the glossy frozen pool.
  FillPolygon(l, {{0, 88}, {40, 84}, {90, 90}, {130, 85}, {160, 88}, {160, 120}, {0, 120}},
              Vertical(ice[2], ice[0], 84, 120));
  FillEllipse(l, 84, 104, 52, 9, Solid(z.liquid));
  FillEllipse(l, 84, 103, 50, 7.5, Vertical(crystal[2], z.liquid, 96, 110));
  for (int x = 44; x < 124; x += 9) DrawSegment(l, {double(x), 100}, {x + 5.0, 100}, 0.5, Solid(z.light));
  // Icicles along the roof, long and short.
  FillRect(l, 0, 0, 159, 6, Solid(ice[1]));
  Rng rng(409);
  for (int x = 0; x < 160;) {
    const int w = rng.Range(5, 11), length = rng.Range(8, 36);
    FillPolygon(l, {{double(x), 5}, {x + double(w), 5}, {x + w * 0.55, 5.0 + length}}, Solid(ice[3]));
    FillPolygon(l, {{x + w * 0.45, 5}, {x + double(w), 5}, {x + w * 0.55, 5.0 + length}}, Solid(ice[1]));
    DrawSegment(l, {x + 1.5, 6}, {x + w * 0.5, 2.0 + length}, 0.4, Solid(z.light));
    x += w + rng.Range(0, 4);
  }
  // Crystal clusters in front, each shard with a lit face and a shaded face.
  auto shard = [&](double bx, double by, double h, double w, double lean) {
    const Point tip{bx + lean, by - h};
    FillPolygon(l, {{bx - w, by}, {bx - w * 0.8 + lean, by - h * 0.75}, tip, {bx + lean * 0.5, by}},
                Solid(crystal[4]));
    FillPolygon(l, {{bx + lean * 0.5, by}, tip, {bx + w * 0.8 + lean, by - h * 0.75}, {bx + w, by}},
                Solid(crystal[2]));
    DrawSegment(l, {bx + lean * 0.5, by}, tip, 0.4, Solid(z.light));
  };
  shard(14, 104, 34, 6, -4);
  shard(24, 106, 24, 5, 5);
  shard(6, 108, 18, 4, -3);
  shard(142, 100, 40, 7, 3);
  shard(130, 104, 22, 5, -5);
  shard(152, 106, 18, 4, 4);
  // Glints.
  for (const Point g : {Point{14, 74}, Point{144, 64}, Point{60, 100}, Point{110, 40}}) {
    for (int d = -2; d <= 2; ++d) {
      l.Set(static_cast<int>(g.x) + d, static_cast<int>(g.y), F(z.light));
      l.Set(static_cast<int>(g.x), static_cast<int>(g.y) + d, F(z.light));
    }
  }
  Sprinkle(l, 30, 411, 0, 10, 159, 90, pale[3]);
  return {};
}

// ---------------------------------------------------------------------------------------
// Viridian Sewer: a brick tunnel running into green light, slime flowing down its channel
// and pouring from a pipe.

std::vector<Colour> PaintViridianSewer(Layer& l, const ZonePalette& z) {
  const Ramp brick = MakeRamp(z.trim), stone = MakeRamp(z.stone), slime = MakeRamp(z.liquid);
  constexpr double kVx = 86, kVy = 52;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const TunnelPoint t = Tunnel(x + 0.5, y + 0.5, kVx, kVy, 0.75);
      const double near = std::clamp(std::log(t.scale / 6) / std::log(16.0), 0.0, 1.0);  // 0 far .. 1 near
      Rgbf c;
      if (t.floor) {
        const double across = std::abs(t.round);
        if (across < 0.55) {  // the slime channel, rippling
          const double ripple = std::sin(std::log(t.scale) * 22 + t.round * 4);
          c = F(ripple > 0.7 ? slime[4] : ripple > 0 ? slime[3] : slime[2]);
        } else if (across < 0.62) {
          c = F(stone[1]);
        } else {  // walkways
          const double seam = std::fmod(std::log(t.scale) * 8, 1.0);
          c = F(seam < 0.12 ? stone[0] : stone[2]);
        }
      } else {
        // Bricks: rows run along the tunnel; each row offset by half a brick.
        const double along = std::log(t.scale) * 11, around = t.round * 16;
        const int row = static_cast<int>(std::floor(around));
        const double fa = around - row,
                     fl = along + (row % 2 ? 0.5 : 0) - std::floor(along + (row % 2 ? 0.5 : 0));
        const bool mortar = fa < 0.14 || fl < 0.08;
        c = F(mortar ? brick[0] : (row + static_cast<int>(along)) % 3 == 0 ? brick[1] : brick[2]);
        if (!mortar && fa > 0.8) c = F(brick[3]);
      }
      // Far is dark, with the glow at the end.
      c = Lerp(F(z.shadow), c, 0.25 + 0.75 * near);
      l.Set(x, y, c);
    }
  AddGlow(l, kVx, kVy, 26, F(z.accent) * 0.55);
  AddGlow(l, kVx, kVy, 8, F(z.light) * 0.5);
  // A pipe from the left wall, pouring slime into the channel.
  FillEllipse(l, 20, 62, 11, 12, Solid(stone[0]));
  FillEllipse(l, 20, 62, 9, 10, Solid(stone[2]));
  FillEllipse(l, 21, 62, 6.5, 7.5, Solid(z.shadow));
  FillRect(l, 18, 66, 26, 119, Vertical(slime[3], slime[2], 66, 119));
  FillRect(l, 20, 66, 21, 119, Solid(slime[4]));
  FillEllipse(l, 22, 112, 11, 3, Solid(slime[4]));
  // Drips and a bar grate over a dark outlet on the right wall.
  FillRect(l, 127, 31, 157, 65, Solid(z.shadow));
  FillRect(l, 127, 55, 157, 65, Solid(slime[1]));
  for (int i = 0; i < 5; ++i) FillRect(l, 130 + i * 6, 30, 131 + i * 6, 66, Solid(stone[1]));
  FillRect(l, 126, 28, 158, 30, Solid(stone[3]));
  FillRect(l, 126, 66, 158, 68, Solid(stone[0]));
  Sprinkle(l, 14, 513, 30, 10, 150, 48, slime[3]);
  return {};
}

// ---------------------------------------------------------------------------------------
// Inner Organ: a ribbed gullet of flesh laced with veins, a pulsing valve deep inside and a
// pool of blood below.

std::vector<Colour> PaintInnerOrgan(Layer& l, const ZonePalette& z) {
  const Ramp flesh = MakeRamp(z.stone), vein = MakeRamp(z.trim), blood = MakeRamp(z.liquid);
  constexpr double kVx = 78, kVy = 50;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const double wobble = 11 * (FractalNoise(x, y, 22, 601) - 0.5);
      const double dx = x + 0.5 - kVx + wobble, dy = (y + 0.5 - kVy) * 1.15 + wobble;
      const double r = std::hypot(dx, dy);
      const double near = std::clamp(std::log(std::max(r, 1.0) / 5) / std::log(18.0), 0.0, 1.0);
      // Ribs: rings along the gullet, lit on their inner side.
      const double rib = std::sin(std::log(std::max(r, 1.0)) * 9);
      int tone = rib > 0.55 ? 3 : rib > -0.1 ? 2 : rib > -0.7 ? 1 : 0;
      Rgbf c = F(flesh[tone]);
      // Veins: thin ridges of noise.
      const double v = FractalNoise(x, y, 34, 607, 3);
      const double ridge = std::abs(v - 0.5);
      if (ridge < 0.012 + 0.012 * near)
        c = F(vein[0]);
      else if (ridge < 0.02 + 0.016 * near)
        c = F(v > 0.5 ? vein[2] : vein[1]);
      c = Lerp(F(z.shadow), c, 0.2 + 0.8 * near);
      l.Set(x, y, c);
    }
  // The valve at the end, a glowing pucker.
  AddGlow(l, kVx, kVy, 22, F(z.accent) * 0.5);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + 0.2;
    DrawSegment(l, {kVx + 3 * std::cos(a), kVy + 3 * std::sin(a)},
                {kVx + 9 * std::cos(a), kVy + 9 * std::sin(a)}, 0.6, Solid(vein[1]));
  }
  FillEllipse(l, kVx, kVy, 2.5, 2.5, Solid(z.light));
  // The blood pool: dark, with glossy streaks catching the valve's glow.
  FillPolygon(l, {{0, 100}, {30, 94}, {80, 96}, {130, 92}, {160, 98}, {160, 120}, {0, 120}},
              Vertical(blood[1], blood[0], 94, 120));
  for (int y = 95; y < 120; y += 3)
    for (int x = 0; x < 160; ++x) {
      const double n = ValueNoise(x, y * 3.0, 9 - (y - 95) * 0.2, 611);
      if (n > 0.72 && l.Get(x, y).r < F(blood[2]).r) l.Set(x, y, F(n > 0.84 ? blood[3] : blood[2]));
    }
  DrawSegment(l, {0, 100}, {30, 94}, 0.5, Solid(blood[3]));
  DrawSegment(l, {30, 94}, {80, 96}, 0.5, Solid(blood[2]));
  DrawSegment(l, {80, 96}, {130, 92}, 0.5, Solid(blood[3]));
  DrawSegment(l, {130, 92}, {160, 98}, 0.5, Solid(blood[2]));
  // Drips from the roof and cells drifting.
  for (const Point d : {Point{30, 0}, Point{52, 0}, Point{118, 0}, Point{140, 0}}) {
    const double len = 10 + std::fmod(d.x * 7, 17);
    FillRect(l, static_cast<int>(d.x), 0, static_cast<int>(d.x) + 1, static_cast<int>(len), Solid(blood[2]));
    FillEllipse(l, d.x + 1, len + 2, 2, 2.6, Solid(blood[2]));
    l.Set(static_cast<int>(d.x), static_cast<int>(len) + 1, F(blood[4]));
  }
  Rng rng(613);
  for (int i = 0; i < 9; ++i) {
    const double cx = rng.Range(8, 152), cy = rng.Range(14, 88), r = rng.Range(2, 4);
    FillEllipse(l, cx, cy, r, r * 0.8, Solid(flesh[4]));
    FillEllipse(l, cx + 0.5, cy + 0.5, r * 0.7, r * 0.55, Solid(z.accent));
    l.Set(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 0.3), F(z.light));
  }
  return {};
}

// ---------------------------------------------------------------------------------------
// Digital Chaos: a neon grid runs to a sliced sun; glitch blocks and falling code hang in
// the void.

std::vector<Colour> PaintDigitalChaos(Layer& l, const ZonePalette& z) {
  const Ramp neon = MakeRamp(z.liquid), pink = MakeRamp(z.accent), trace = MakeRamp(z.trim);
  constexpr int kHorizon = 64;
  FillRect(l, 0, 0, 159, kHorizon, Vertical(z.shadow, Mix(z.stone, z.accent, 0.25), 0, kHorizon));
  // The sliced sun.
  for (int y = 20; y < kHorizon; ++y)
    for (int x = 50; x < 110; ++x) {
      const double dx = x + 0.5 - 80, dy = y + 0.5 - kHorizon;
      if (dx * dx + dy * dy > 28 * 28) continue;
      const double t = (y - 36.0) / (kHorizon - 36.0);
      const int slice = (kHorizon - y);
      if (y > 44 && slice % 6 < 1 + (y - 44) / 7) continue;
      l.Set(x, y, F(t < 0.2 ? pink[4] : t < 0.55 ? pink[3] : pink[2]));
    }
  AddGlow(l, 80, kHorizon, 50, F(z.accent) * 0.25);
  // The grid floor.
  FillRect(l, 0, kHorizon, 159, 119, Vertical(Mix(z.shadow, z.stone, 0.7), z.shadow, kHorizon, 119));
  for (double z0 = 1; z0 < 40; z0 *= 1.33) {
    const int y = kHorizon + static_cast<int>(56 / z0);
    if (y > 119) continue;
    FillRect(l, 0, y, 159, y, Solid(neon[2 + (z0 < 3)]));
  }
  for (int i = -12; i <= 12; ++i)
    DrawSegment(l, {80 + i * 3.0, kHorizon}, {80 + i * 24.0, 120}, 0.45, Solid(neon[2]));
  FillRect(l, 0, kHorizon, 159, kHorizon, Solid(neon[4]));
  // Falling code: columns of bits fading upwards.
  Rng rng(701);
  for (int c = 0; c < 14; ++c) {
    const int x = rng.Range(0, 52) * 3, top = rng.Range(0, 30), length = rng.Range(6, 14);
    for (int k = 0; k < length; ++k) {
      const int y = top + k * 4;
      if (y > kHorizon - 4) break;
      const Colour col = k == length - 1 ? trace[4] : trace[k * 4 / length];
      if (rng.Chance(0.5))
        FillRect(l, x, y, x, y + 2, Solid(col));
      else
        FillRect(l, x - 1, y, x + 1, y + 2, Solid(col)), l.Set(x, y + 1, F(z.shadow));
    }
  }
  // Glitch blocks: torn bars of colour, some shifted sideways.
  for (int i = 0; i < 11; ++i) {
    const int x = rng.Range(0, 150), y = rng.Range(6, 112), w = rng.Range(6, 28), h = rng.Range(1, 5);
    const Colour c = i % 3 == 0 ? z.accent : i % 3 == 1 ? z.liquid : z.light;
    FillRect(l, x, y, x + w, y + h, Solid(c), 0.85);
    FillRect(l, x + 3, y + h + 1, x + w + 3, y + h + 1, Solid(Mix(c, z.shadow, 0.5)));
  }
  // A wireframe cube spinning over the grid.
  const Point front[] = {{118, 26}, {138, 30}, {134, 50}, {114, 46}};
  const Point back[] = {{126, 18}, {146, 22}, {142, 42}, {122, 38}};
  for (int i = 0; i < 4; ++i) {
    DrawSegment(l, back[i], back[(i + 1) % 4], 0.5, Solid(neon[3]));
    DrawSegment(l, front[i], back[i], 0.5, Solid(neon[3]));
  }
  for (int i = 0; i < 4; ++i) DrawSegment(l, front[i], front[(i + 1) % 4], 0.6, Solid(neon[4]));
  return {};
}

}  // namespace nw::picgen::fx
