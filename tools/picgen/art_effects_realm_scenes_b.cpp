// Realm pictures of zones 6-11: flooded ruins, the ivory temple, the hidden garden, the
// desert tomb, the robot factory and the Keychambers.
#include <algorithm>
#include <cmath>

#include "art_effects_realm_scenes.h"

namespace nw::picgen::fx {
namespace {

Rgbf F(Colour c) { return ToRgbf(c); }

void Sprinkle(Layer& l, int count, uint64_t seed, int x0, int y0, int x1, int y1, Colour c, double glow = 0) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int x = rng.Range(x0, x1), y = rng.Range(y0, y1);
    l.Set(x, y, F(c));
    if (glow > 0) AddGlow(l, x + 0.5, y + 0.5, glow, F(c) * 0.3);
  }
}

// A gear: teeth round a rim, a hub and spokes.
void Gear(Layer& l, double cx, double cy, double r, int teeth, double turn, const Ramp& ramp) {
  std::vector<Point> outline;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = turn + i * 2 * kPi / (teeth * 4);
    const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r - 5;
    outline.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  FillPolygon(l, outline, Solid(ramp[3]));
  FillEllipse(l, cx + 0.7, cy + 0.7, r - 5, r - 5, Solid(ramp[1]));
  FillEllipse(l, cx, cy, r - 5.5, r - 5.5, Solid(ramp[2]));
  FillEllipse(l, cx, cy, r - 9, r - 9, Solid(ramp[0]));
  for (int s = 0; s < 4; ++s) {
    const double a = turn + s * kPi / 2;
    DrawSegment(l, {cx, cy}, {cx + (r - 7) * std::cos(a), cy + (r - 7) * std::sin(a)}, 2, Solid(ramp[2]));
  }
  FillEllipse(l, cx, cy, 4, 4, Solid(ramp[3]));
  FillEllipse(l, cx + 0.5, cy + 0.5, 1.6, 1.6, Solid(ramp[0]));
}

// A key hanging by its ring: bow at the top, shaft down, bit at the bottom.
void Key(Layer& l, double x, double y, double size, const Ramp& gold, Colour hole) {
  FillEllipse(l, x, y + size * 0.9, size * 0.9, size * 0.9, Solid(gold[3]));
  FillEllipse(l, x + 0.4, y + size * 0.9 + 0.4, size * 0.9 - 1, size * 0.9 - 1, Solid(gold[2]));
  FillEllipse(l, x, y + size * 0.9, size * 0.38, size * 0.38, Solid(hole));
  FillRect(l, static_cast<int>(x - 0.5), static_cast<int>(y + size * 1.7), static_cast<int>(x + 0.5),
           static_cast<int>(y + size * 4.2), Solid(gold[2]));
  l.Set(static_cast<int>(x - 0.5), static_cast<int>(y + size * 2.2), F(gold[4]));
  FillRect(l, static_cast<int>(x + 1), static_cast<int>(y + size * 3.4), static_cast<int>(x + size * 0.9),
           static_cast<int>(y + size * 3.7), Solid(gold[2]));
  FillRect(l, static_cast<int>(x + 1), static_cast<int>(y + size * 3.95), static_cast<int>(x + size * 1.1),
           static_cast<int>(y + size * 4.2), Solid(gold[1]));
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Flooded Ruins: a colonnade half sunk in clear water, light falling through the mist above
// and weed swaying among the drowned column feet below.

std::vector<Colour> PaintFloodedRuins(Layer& l, const ZonePalette& z) {
  const Ramp stone = MakeRamp(z.stone), water = MakeRamp(z.liquid), moss = MakeRamp(z.trim);
  constexpr int kWaterline = 62;
  FillRect(l, 0, 0, 159, kWaterline,
           Vertical(Mix(z.shadow, z.light, 0.3), Mix(z.shadow, z.accent, 0.45), 0, kWaterline));
  for (int i = 0; i < 3; ++i) {
    const double x = 100 + i * 22;
    FillPolygon(l, {{x, 0}, {x + 10, 0}, {x - 30, double(kWaterline)}, {x - 46, double(kWaterline)}},
                Solid(z.light), 0.1);
  }
  // A far broken arch, pale in the mist.
  const Ramp far = MakeRamp(Mix(z.stone, z.light, 0.35));
  FillRect(l, 12, 30, 19, kWaterline, Solid(far[2]), 0.55);
  FillRect(l, 43, 38, 50, kWaterline, Solid(far[1]), 0.55);
  Arch(l, 31, 30, 12, 19, 180, 70, far, 0.55);
  // Under the water: deepening blue-green with dancing caustics.
  FillRect(l, 0, kWaterline, 159, 119, Vertical(water[3], Mix(z.shadow, z.liquid, 0.4), kWaterline, 119));
  for (int y = kWaterline; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const double n = FractalNoise(x + y * 0.3, y * 1.6, 9, 811, 2);
      if (n > 0.62) l.Blend(x, y, F(z.accent), 0.5 * (1 - (y - kWaterline) / 60.0));
    }
  // Columns standing out of the water, some broken, their drowned parts wavering.
  struct Column {
    int x0, x1, top;
  };
  for (const Column c : {Column{62, 74, 14}, Column{96, 106, 30}, Column{128, 142, 6}, Column{22, 30, 44}}) {
    Pillar(l, c.x0, c.x1, c.top, kWaterline, stone);
    FillRect(l, c.x0 - 2, c.top, c.x1 + 2, c.top + 3, Solid(stone[3]));
    FillRect(l, c.x0 - 2, c.top + 3, c.x1 + 2, c.top + 3, Solid(stone[1]));
    for (int y = c.top + 4; y < kWaterline; y += 7) l.Blend(c.x0 + (y % 3), y, F(moss[2]), 0.8);
    for (int y = kWaterline; y < 116; ++y) {
      const int shift = static_cast<int>(std::lround(0.8 * std::sin(y * 0.4)));
      for (int x = c.x0; x <= c.x1; ++x) {
        const double u = double(x - c.x0) / (c.x1 - c.x0);
        const Rgbf col = F(stone[u < 0.2 ? 3 : u < 0.5 ? 2 : u < 0.8 ? 1 : 0]);
        l.Set(x + shift, y, Lerp(col, F(z.liquid), 0.25 + 0.35 * (y - kWaterline) / 54.0));
      }
    }
  }
  // The architrave resting across two columns, broken at one end.
  FillPolygon(l, {{58, 10}, {110, 22}, {112, 28}, {104, 30}, {58, 17}}, Solid(stone[2]));
  FillPolygon(l, {{58, 10}, {110, 22}, {110, 24}, {58, 12}}, Solid(stone[4]));
  // The waterline: a bright rippling edge.
  for (int x = 0; x < 160; ++x) {
    l.Set(x, kWaterline, F(x % 7 < 4 ? z.light : z.accent));
    if (x % 11 < 3) l.Set(x, kWaterline + 1, F(z.accent));
  }
  // Sunken floor, weed and bubbles.
  FillRect(l, 0, 112, 159, 119, Mottled(Mix(z.shadow, z.stone, 0.4), Mix(z.shadow, z.trim, 0.6), 5, 817));
  for (int w = 0; w < 9; ++w) {
    const double bx = 8 + w * 18;
    for (int y = 0; y < 18 + (w % 3) * 6; ++y)
      l.Set(static_cast<int>(bx + 2 * std::sin(y * 0.35 + w)), 112 - y, F(moss[y % 5 == 0 ? 3 : 2]));
  }
  Rng rng(823);
  for (int b = 0; b < 10; ++b) {
    const int x = rng.Range(10, 150), y = rng.Range(kWaterline + 6, 108);
    FillEllipse(l, x, y, 1.6, 1.6, Solid(z.light));
    l.Set(x, y, F(water[3]));
  }
  return {};
}

// ---------------------------------------------------------------------------------------
// Ivory Temple: a hall of ivory columns under a frieze of skulls, steps rising to a gold
// altar in a shaft of light.

std::vector<Colour> PaintIvoryTemple(Layer& l, const ZonePalette& z) {
  const Ramp ivory = MakeRamp(z.stone), bone = MakeRamp(z.trim), gold = MakeRamp(z.accent);
  FillRect(l, 0, 0, 159, 119, Vertical(Mix(z.shadow, z.trim, 0.5), Mix(z.shadow, z.stone, 0.55), 0, 80));
  // The alcove behind the altar.
  FillRect(l, 58, 26, 102, 80, Solid(Mix(z.shadow, z.liquid, 0.5)));
  FillEllipse(l, 80, 26, 22, 16, Solid(Mix(z.shadow, z.liquid, 0.5)));
  AddGlow(l, 80, 50, 34, F(z.accent) * 0.45);
  // The frieze with its skulls.
  FillRect(l, 0, 0, 159, 12, Solid(bone[2]));
  FillRect(l, 0, 12, 159, 13, Solid(bone[0]));
  FillRect(l, 0, 0, 159, 0, Solid(bone[4]));
  for (int x = 8; x < 160; x += 16) {
    FillEllipse(l, x, 6, 4, 4, Solid(ivory[4]));
    FillRect(l, x - 2, 8, x + 2, 10, Solid(ivory[3]));
    l.Set(x - 2, 6, F(z.shadow)), l.Set(x + 1, 6, F(z.shadow));
    l.Set(x - 1, 9, F(bone[0])), l.Set(x + 1, 9, F(bone[0]));
  }
  // The floor: rows of tiles running towards the altar.
  FillRect(l, 0, 88, 159, 119, Vertical(ivory[2], ivory[1], 88, 119));
  for (int y : {92, 98, 106, 116}) FillRect(l, 0, y, 159, y, Solid(bone[1]));
  for (int i = -8; i <= 8; ++i) DrawSegment(l, {80 + i * 8.0, 88}, {80 + i * 22.0, 120}, 0.4, Solid(bone[1]));
  // Columns: near pairs large, far pairs small.
  struct Column {
    int x0, x1, top, bottom;
  };
  for (const Column c : {Column{38, 46, 20, 88}, Column{114, 122, 20, 88}, Column{4, 18, 14, 104},
                         Column{142, 156, 14, 104}}) {
    Pillar(l, c.x0, c.x1, c.top + 4, c.bottom - 4, ivory);
    for (int x = c.x0 + 2; x < c.x1; x += 3) FillRect(l, x, c.top + 6, x, c.bottom - 6, Solid(ivory[1]), 0.5);
    Block(l, c.x0 - 3, c.top, c.x1 + 3, c.top + 4, bone, 3);
    Block(l, c.x0 - 3, c.bottom - 4, c.x1 + 3, c.bottom, bone, 2);
  }
  // The steps and the altar.
  for (int s = 0; s < 3; ++s) Block(l, 46 - s * 8, 80 + s * 5, 114 + s * 8, 84 + s * 5, ivory, 3);
  Block(l, 66, 62, 94, 80, ivory, 2);
  FillRect(l, 64, 60, 96, 62, Solid(gold[3]));
  FillRect(l, 64, 60, 96, 60, Solid(gold[4]));
  FillRect(l, 72, 68, 88, 74, Solid(bone[1]));
  // The chalice on the altar.
  FillPolygon(l, {{74, 46}, {86, 46}, {83, 53}, {77, 53}}, Solid(gold[3]));
  FillRect(l, 79, 53, 81, 57, Solid(gold[2]));
  FillRect(l, 76, 57, 84, 59, Solid(gold[2]));
  FillRect(l, 75, 46, 78, 47, Solid(gold[4]));
  // A shaft of light from above.
  FillPolygon(l, {{70, 14}, {90, 14}, {104, 84}, {56, 84}}, Solid(z.light), 0.14);
  Sprinkle(l, 18, 911, 58, 20, 102, 80, z.light);
  return {};
}

// ---------------------------------------------------------------------------------------
// Hidden Garden: a moonlit graveyard in an overgrown garden, a twisted tree, mist and
// fireflies.

std::vector<Colour> PaintHiddenGarden(Layer& l, const ZonePalette& z) {
  const Ramp stone = MakeRamp(z.stone), bark = MakeRamp(z.trim), leaf = MakeRamp(z.accent);
  FillRect(l, 0, 0, 159, 119, Vertical(z.shadow, Mix(z.shadow, z.liquid, 0.6), 0, 80));
  Sprinkle(l, 40, 1001, 0, 0, 159, 50, z.light);
  // The moon.
  AddGlow(l, 118, 26, 34, F(z.light) * 0.25);
  FillEllipse(l, 118, 26, 13, 13, Solid(z.light));
  FillEllipse(l, 114, 23, 3, 2.5, Solid(stone[3]));
  FillEllipse(l, 122, 31, 2.5, 2, Solid(stone[3]));
  FillEllipse(l, 121, 20, 1.5, 1.5, Solid(stone[3]));
  // Far tree line.
  for (int x = 0; x < 160; ++x) {
    const int top = 56 + static_cast<int>(14 * FractalNoise(x, 0, 14, 1003));
    FillRect(l, x, top, x, 90, Solid(Mix(z.shadow, z.accent, 0.22)));
  }
  // Mist.
  for (int y = 64; y < 90; ++y)
    for (int x = 0; x < 160; ++x)
      l.Blend(x, y, F(z.light),
              0.22 * FractalNoise(x * 0.5, y * 2, 18, 1007) * (1 - std::abs(y - 76) / 14.0));
  // Ground.
  FillRect(l, 0, 88, 159, 119, Mottled(Mix(z.shadow, z.accent, 0.35), Mix(z.shadow, z.trim, 0.5), 6, 1011));
  // Gravestones, lit by the moon on their right.
  struct Stone {
    int x, y, w, h;
    bool cross;
  };
  for (const Stone s : {Stone{60, 74, 12, 18, false}, Stone{84, 80, 10, 14, true},
                        Stone{104, 76, 14, 20, false}, Stone{132, 84, 10, 14, false}}) {
    if (s.cross) {
      FillRect(l, s.x + s.w / 2 - 1, s.y - 6, s.x + s.w / 2 + 1, s.y + s.h, Solid(stone[2]));
      FillRect(l, s.x + 1, s.y - 2, s.x + s.w - 1, s.y, Solid(stone[2]));
      FillRect(l, s.x + s.w / 2 + 1, s.y - 6, s.x + s.w / 2 + 1, s.y + s.h, Solid(stone[4]));
      continue;
    }
    FillEllipse(l, s.x + s.w / 2.0, s.y + s.w / 2.0, s.w / 2.0, s.w / 2.0, Solid(stone[2]));
    FillRect(l, s.x, s.y + s.w / 2, s.x + s.w, s.y + s.h, Solid(stone[2]));
    FillRect(l, s.x + s.w - 1, s.y + 3, s.x + s.w, s.y + s.h, Solid(stone[4]));
    FillRect(l, s.x, s.y + s.w / 2, s.x + 1, s.y + s.h, Solid(stone[1]));
    FillRect(l, s.x + 3, s.y + s.w / 2 + 2, s.x + s.w - 3, s.y + s.w / 2 + 2, Solid(stone[0]));
    FillRect(l, s.x + 3, s.y + s.w / 2 + 5, s.x + s.w - 4, s.y + s.w / 2 + 5, Solid(stone[0]));
  }
  // The twisted tree.
  FillPolygon(l, {{14, 120}, {20, 80}, {16, 60}, {24, 40}, {30, 42}, {26, 62}, {32, 84}, {34, 120}},
              Solid(bark[1]));
  FillPolygon(l, {{24, 40}, {27, 41}, {24, 62}, {29, 84}, {31, 120}, {28, 120}, {25, 84}, {21, 62}},
              Solid(bark[3]), 0.6);
  const Point branches[][2] = {{{24, 46}, {4, 30}}, {{26, 44}, {40, 22}}, {{40, 22}, {52, 18}},
                               {{10, 36}, {2, 40}}, {{20, 56}, {2, 52}},  {{30, 52}, {48, 44}}};
  for (const auto& b : branches) DrawSegment(l, b[0], b[1], 1.2, Solid(bark[1]));
  // Hedges in front with leaves catching the moonlight.
  for (int x = 0; x < 160; ++x) {
    const int top = 100 + static_cast<int>(8 * FractalNoise(x, 5, 7, 1013));
    for (int y = top; y < 120; ++y) {
      const double n = FractalNoise(x, y, 3, 1017);
      l.Set(x, y, F(n > 0.62 ? leaf[2] : n > 0.45 ? leaf[1] : leaf[0]));
    }
    l.Set(x, top, F(leaf[3]));
  }
  // Fireflies.
  Rng rng(1019);
  for (int i = 0; i < 12; ++i) {
    const int x = rng.Range(6, 154), y = rng.Range(50, 110);
    AddGlow(l, x + 0.5, y + 0.5, 4, F(z.accent) * 0.6);
    l.Set(x, y, F(leaf[4]));
  }
  return {};
}

// ---------------------------------------------------------------------------------------
// Desert Tomb: a pyramid in the haze behind a tomb gate carved with signs, dunes rolling
// away under a hot sun.

std::vector<Colour> PaintDesertTomb(Layer& l, const ZonePalette& z) {
  const Ramp sand = MakeRamp(z.stone), clay = MakeRamp(z.trim), gold = MakeRamp(z.accent);
  FillRect(l, 0, 0, 159, 119, Vertical(Mix(z.trim, z.shadow, 0.35), Mix(z.light, z.accent, 0.25), 0, 70));
  AddGlow(l, 36, 30, 40, F(z.light) * 0.35);
  FillEllipse(l, 36, 30, 11, 11, Solid(z.light));
  // The pyramid: the lit face and the shaded face, with courses of stone.
  FillPolygon(l, {{96, 14}, {150, 72}, {42, 72}}, Solid(sand[3]));
  FillPolygon(l, {{96, 14}, {150, 72}, {104, 72}}, Solid(sand[1]));
  for (int y = 20; y < 72; y += 5) {
    const double half = (y - 14) * 54.0 / 58;
    DrawSegment(l, {96 - half, double(y)}, {96 + half * 0.14, double(y)}, 0.35, Solid(sand[2]));
    DrawSegment(l, {96 + half * 0.16, double(y)}, {96 + half, double(y)}, 0.35, Solid(sand[0]));
  }
  FillRect(l, 94, 14, 98, 16, Solid(gold[4]));
  // Dunes.
  auto dune = [&](double base, double amp, double freq, double phase, Colour lit, Colour dark) {
    for (int x = 0; x < 160; ++x) {
      const double top = base - amp * std::sin(x * freq + phase);
      const double slope = std::cos(x * freq + phase);
      for (int y = static_cast<int>(top); y < 120; ++y) l.Set(x, y, F(slope > 0 ? lit : dark));
    }
  };
  dune(74, 4, 0.05, 0.5, sand[2], sand[1]);
  dune(88, 5, 0.04, 2.0, sand[3], sand[2]);
  // The tomb gate: two carved posts, a lintel with the sun disc, a dark doorway.
  FillRect(l, 18, 50, 62, 104, Solid(Mix(z.shadow, z.trim, 0.3)));
  for (int y = 54; y < 104; ++y) l.Blend(20, y, F(z.shadow), 0.5);
  Block(l, 8, 50, 20, 106, sand, 3);
  Block(l, 60, 50, 72, 106, sand, 2);
  Block(l, 4, 40, 76, 50, sand, 3);
  FillRect(l, 4, 38, 76, 40, Solid(clay[2]));
  FillEllipse(l, 40, 45, 4, 3, Solid(gold[3]));
  DrawSegment(l, {30, 45}, {35, 45}, 0.6, Solid(gold[2]));
  DrawSegment(l, {45, 45}, {50, 45}, 0.6, Solid(gold[2]));
  // Signs carved down the posts.
  for (int i = 0; i < 6; ++i) {
    const int y = 55 + i * 8;
    FillRect(l, 12, y, 15, y + 1, Solid(clay[1]));
    FillRect(l, 13, y + 3, 14, y + 5, Solid(clay[1]));
    FillEllipse(l, 66, y + 2, 1.8, 1.8, Solid(clay[1]));
    FillRect(l, 64, y + 5, 68, y + 5, Solid(clay[1]));
  }
  // Sand drifted against the gate and ripples in the foreground.
  FillPolygon(l, {{0, 104}, {30, 100}, {70, 104}, {120, 98}, {160, 102}, {160, 120}, {0, 120}},
              Solid(sand[3]));
  for (int y = 106; y < 120; y += 4)
    for (int x = 0; x < 160; ++x)
      if (std::sin(x * 0.18 + y) > 0.3)
        l.Set(x, y + static_cast<int>(std::lround(std::sin(x * 0.1))), F(sand[2]));
  // An obelisk on the right.
  FillPolygon(l, {{128, 104}, {131, 46}, {136, 40}, {141, 46}, {144, 104}}, Solid(sand[2]));
  FillPolygon(l, {{136, 40}, {141, 46}, {144, 104}, {138, 104}, {138, 46}}, Solid(sand[1]));
  FillPolygon(l, {{133, 44}, {136, 40}, {139, 44}}, Solid(gold[3]));
  return {};
}

// ---------------------------------------------------------------------------------------
// Robo Factory: gears turn on a riveted wall, a robot arm lifts a crate off a conveyor
// belt, hazard stripes and a warning lamp.

std::vector<Colour> PaintRoboFactory(Layer& l, const ZonePalette& z) {
  const Ramp steel = MakeRamp(z.stone), dark = MakeRamp(z.trim), hazard = MakeRamp(z.accent),
             pipe = MakeRamp(z.liquid);
  FillRect(l, 0, 0, 159, 119, Solid(Mix(z.shadow, z.trim, 0.6)));
  for (int y = 0; y < 90; y += 30)
    for (int x = (y / 30) % 2 * -20; x < 160; x += 40) {
      Block(l, x + 1, y + 1, x + 39, y + 29, MakeRamp(Mix(z.trim, z.shadow, 0.25)), 2);
      for (const Point r : {Point{4, 4}, Point{35, 4}, Point{4, 25}, Point{35, 25}})
        l.Set(x + r.x, y + r.y, F(steel[3]));
    }
  Gear(l, 40, 36, 27, 9, 0.15, steel);
  Gear(l, 82, 17, 16, 6, 0.45, dark);
  // Pipes.
  FillRect(l, 0, 52, 159, 57, Vertical(pipe[3], pipe[0], 52, 57));
  for (int x = 12; x < 160; x += 36) Block(l, x, 50, x + 4, 59, steel, 2);
  FillRect(l, 108, 0, 114, 52, Solid(pipe[1]));
  FillRect(l, 109, 0, 110, 52, Solid(pipe[3]));
  // The robot arm from the ceiling on the right, holding a crate.
  Block(l, 124, 0, 142, 6, steel, 2);
  DrawSegment(l, {133, 6}, {140, 30}, 3, Solid(hazard[2]));
  DrawSegment(l, {132, 6}, {139, 30}, 1, Solid(hazard[4]));
  DrawSegment(l, {140, 30}, {124, 48}, 3, Solid(hazard[2]));
  DrawSegment(l, {139, 29}, {123, 47}, 1, Solid(hazard[4]));
  FillEllipse(l, 140, 30, 4, 4, Solid(steel[1]));
  FillEllipse(l, 139.5, 29.5, 2, 2, Solid(steel[3]));
  DrawSegment(l, {124, 48}, {118, 54}, 1, Solid(steel[1]));
  DrawSegment(l, {124, 48}, {131, 54}, 1, Solid(steel[1]));
  Block(l, 115, 54, 134, 70, MakeRamp(Rgb(150, 110, 70)), 2);
  DrawSegment(l, {116, 55}, {133, 69}, 0.5, Solid(MakeRamp(Rgb(150, 110, 70))[1]));
  // The conveyor belt with crates.
  FillRect(l, 0, 80, 159, 92, Solid(dark[0]));
  FillRect(l, 0, 80, 159, 81, Solid(steel[1]));
  for (int x = 4; x < 160; x += 12) {
    FillEllipse(l, x + 0.5, 88, 3.5, 3.5, Solid(steel[1]));
    FillEllipse(l, x, 87.5, 1.5, 1.5, Solid(steel[3]));
  }
  for (int x : {10, 56, 88}) {
    Block(l, x, 64, x + 17, 79, MakeRamp(Rgb(150, 110, 70)), 2);
    FillRect(l, x + 3, 69, x + 14, 73, Solid(hazard[2]));
    FillRect(l, x + 5, 70, x + 12, 72, Solid(z.shadow));
  }
  // Hazard stripes along the floor edge and the floor plates below.
  for (int y = 94; y < 102; ++y)
    for (int x = 0; x < 160; ++x) l.Set(x, y, F(((x + y) / 5) % 2 ? hazard[2] : z.shadow));
  FillRect(l, 0, 102, 159, 119, Solid(steel[1]));
  for (int x = 0; x < 160; x += 8)
    for (int y = 104; y < 120; y += 5)
      FillRect(l, x + (y / 5 % 2) * 4, y, x + (y / 5 % 2) * 4 + 2, y, Solid(steel[2]));
  // A warning lamp glowing.
  FillRect(l, 148, 36, 154, 40, Solid(steel[1]));
  FillEllipse(l, 151, 34, 3.5, 3.5, Solid(Rgb(250, 70, 40)));
  AddGlow(l, 151, 34, 14, F(Rgb(250, 70, 40)) * 0.35);
  Sprinkle(l, 8, 1105, 116, 72, 138, 80, z.light);
  return {Rgb(250, 70, 40),
          MakeRamp(Rgb(150, 110, 70))[1],
          MakeRamp(Rgb(150, 110, 70))[2],
          MakeRamp(Rgb(150, 110, 70))[3],
          MakeRamp(Rgb(150, 110, 70))[4],
          MakeRamp(Rgb(150, 110, 70))[0],
          Rgb(140, 60, 50)};
}

// ---------------------------------------------------------------------------------------
// The Keychambers: the vault at the end of the final quest. A great round door with a
// glowing keyhole, walls hung with keys and padlocks, purple light in the stone.

std::vector<Colour> PaintKeychambers(Layer& l, const ZonePalette& z) {
  const Ramp stone = MakeRamp(z.stone), brick = MakeRamp(z.trim), gold = MakeRamp(z.accent),
             magic = MakeRamp(z.liquid);
  FillRect(l, 0, 0, 159, 119, Solid(brick[0]));
  for (int y = 0; y < 100; y += 10)
    for (int x = (y / 10) % 2 * -10; x < 160; x += 20) Block(l, x + 1, y + 1, x + 19, y + 9, brick, 1);
  AddGlow(l, 80, 54, 60, F(z.liquid) * 0.3);
  // The vault door: an outer ring of bolts, a plate with a wheel, the keyhole.
  FillEllipse(l, 80, 54, 42, 42, Solid(stone[0]));
  FillEllipse(l, 79, 53, 40, 40, Solid(stone[3]));
  FillEllipse(l, 80.5, 54.5, 38.5, 38.5, Solid(stone[1]));
  FillEllipse(l, 80, 54, 37, 37, Solid(stone[2]));
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8;
    const double bx = 80 + 33 * std::cos(a), by = 54 + 33 * std::sin(a);
    FillEllipse(l, bx, by, 2, 2, Solid(gold[2]));
    l.Set(static_cast<int>(bx - 0.5), static_cast<int>(by - 0.5), F(gold[4]));
  }
  FillEllipse(l, 80, 54, 27, 27, Solid(stone[1]));
  FillEllipse(l, 79.5, 53.5, 25, 25, Solid(stone[2]));
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + 0.3;
    DrawSegment(l, {80 + 10 * std::cos(a), 54 + 10 * std::sin(a)},
                {80 + 24 * std::cos(a), 54 + 24 * std::sin(a)}, 1.5, Solid(gold[2]));
    FillEllipse(l, 80 + 24 * std::cos(a), 54 + 24 * std::sin(a), 2.5, 2.5, Solid(gold[3]));
  }
  FillEllipse(l, 80, 54, 12, 12, Solid(gold[1]));
  FillEllipse(l, 79.5, 53.5, 10.5, 10.5, Solid(gold[3]));
  // The keyhole, light spilling from it.
  AddGlow(l, 80, 55, 18, F(z.liquid) * 0.6);
  FillEllipse(l, 80, 51, 4.5, 4.5, Solid(magic[4]));
  FillPolygon(l, {{77, 52}, {83, 52}, {85.5, 62.5}, {74.5, 62.5}}, Solid(magic[4]));
  FillEllipse(l, 80, 51, 3.4, 3.4, Solid(z.shadow));
  FillPolygon(l, {{78, 52}, {82, 52}, {84, 61}, {76, 61}}, Solid(z.shadow));
  // Keys hanging on chains down both walls.
  for (const Point k :
       {Point{10, 12}, Point{24, 30}, Point{14, 58}, Point{138, 18}, Point{150, 40}, Point{140, 64}}) {
    for (int y = 0; y < static_cast<int>(k.y); y += 2)
      l.Set(static_cast<int>(k.x), y, F(stone[y % 4 ? 1 : 3]));
    Key(l, k.x, k.y, 3.2, gold, brick[0]);
  }
  // Padlocks.
  for (const Point p : {Point{28, 84}, Point{130, 86}}) {
    for (int a = 180; a <= 360; a += 6) {
      const double t = a * kPi / 180;
      FillEllipse(l, p.x + 6 * std::cos(t), p.y + 6 * std::sin(t), 1.4, 1.4, Solid(stone[3]));
    }
    Block(l, static_cast<int>(p.x) - 8, static_cast<int>(p.y), static_cast<int>(p.x) + 8,
          static_cast<int>(p.y) + 12, gold, 2);
    FillEllipse(l, p.x, p.y + 5, 1.6, 1.6, Solid(z.shadow));
    FillPolygon(
        l, {{p.x - 0.8, p.y + 5.5}, {p.x + 0.8, p.y + 5.5}, {p.x + 1.8, p.y + 9.5}, {p.x - 1.8, p.y + 9.5}},
        Solid(z.shadow));
  }
  // The floor: polished stone reflecting the glow.
  FillRect(l, 0, 100, 159, 119, Vertical(stone[1], stone[0], 100, 119));
  FillRect(l, 0, 100, 159, 100, Solid(stone[3]));
  for (int x = 0; x < 160; x += 20)
    DrawSegment(l, {double(x), 101}, {x + (x - 80) * 0.4, 120}, 0.4, Solid(stone[0]));
  FillEllipse(l, 80, 108, 30, 4, Solid(gold[1]), 0.35);
  Sprinkle(l, 24, 1201, 0, 0, 159, 100, magic[4], 2);
  return {};
}

}  // namespace nw::picgen::fx
