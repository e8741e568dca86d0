// The defenders: an armoured eye-orb ringed by four spiked shield plates that wheel round it
// (a quarter turn per loop, so the loop closes). The Red Defender (24) is crimson and gold;
// the White Defender (28) pearl and violet, the colours of the Defender Eggs (29) it keeps
// circling it.
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"

namespace nw::picgen {
namespace {

using namespace monuments;

constexpr double kPi = 3.14159265358979;

struct DefenderLook {
  Colour plate;
  Colour spike;
  Colour core;
  Colour iris;
};

void DrawPlate(Picture& p, double cx, double cy, double angle, const DefenderLook& look) {
  const int w = p.Width(), h = p.Height();
  // A curved shield segment between two radii, pointed at both ends, with a spike outward.
  Shape plate(w, h);
  plate.Where([&](double x, double y) {
    const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
    double a = std::atan2(dy, dx) - angle;
    a = std::remainder(a, 2 * kPi);
    const double half = 0.62 * (1 - std::pow(std::abs(a) / 0.62, 3) * 0.15);
    if (std::abs(a) > half) return false;
    const double taper = 1 - std::pow(std::abs(a) / 0.62, 2);  // thinner toward the ends
    return r > 18.5 - 1.5 * taper && r < 19 + 8.5 * taper;
  });
  PaintShape(p, plate, MakeRamp(look.plate), 4,
             {.texture = 0.2, .grain = 2, .seed = 2401, .shadeFloor = 0.2});
  // A groove along the plate and the spike at its crest.
  for (double a = -0.45; a <= 0.45; a += 0.02) {
    const int x = static_cast<int>(cx + std::cos(angle + a) * 22.5),
              y = static_cast<int>(cy + std::sin(angle + a) * 22.5);
    if (plate.At(x, y)) p.SetPixel(x, y, MakeRamp(look.plate)[1]);
  }
  const double sx = cx + std::cos(angle) * 26, sy = cy + std::sin(angle) * 26;
  const TubePoint spike[] = {{sx, sy, 3.2}, {cx + std::cos(angle) * 29.2, cy + std::sin(angle) * 29.2, 0.6}};
  PaintTube(p, spike, MakeRamp(look.spike), {.bias = 0.4, .dither = false, .rim = 0});
}

void PaintDefender(Picture& p, int frame, const DefenderLook& look) {
  const double cx = 30, cy = 30;
  const double phase = frame * 2 * kPi / 8;
  const double turn = frame * (kPi / 2) / 8;  // a quarter turn per loop
  // Core: a dark metal collar round the eye-orb.
  PaintBall(p, cx, cy, 19.5, 19.5, MakeRamp(Scale(look.core, 0.55)), {.texture = 0.3, .seed = 2402});
  for (int k = 0; k < 4; ++k) DrawPlate(p, cx, cy, turn + kPi / 4 + k * kPi / 2, look);
  PaintBall(p, cx, cy, 15, 15, MakeRamp(look.core), {.shadeFloor = 0.4, .rim = 0});
  // Bolts on the collar between the plates.
  for (int k = 0; k < 4; ++k) {
    const double a = turn + k * kPi / 2;
    PaintBall(p, cx + std::cos(a) * 17, cy + std::sin(a) * 17, 1.8, 1.8, MakeRamp(look.spike),
              {.bias = 0.5, .rim = 0});
  }
  // The eye: it pulses as the plates wheel.
  const double pulse = 0.5 + 0.5 * std::sin(phase);
  PaintBall(p, cx, cy, 11, 10.5, MakeRamp(Rgb(236, 232, 222)),
            {.bias = 0.2, .shadeFloor = 0.9, .dither = false, .rim = 5});
  Spark(p, cx, cy + 0.5, 6.5, Mix(look.iris, Rgb(255, 255, 255), 0.45 + 0.2 * pulse), Scale(look.iris, 0.8));
  const double slit = 1.2 + pulse * 0.9;
  for (int y = -5; y <= 5; ++y)
    for (int x = static_cast<int>(-slit); x <= slit; ++x)
      if (x * x / (slit * slit) + y * y / 30.0 <= 1)
        p.SetPixel(static_cast<int>(cx + x), static_cast<int>(cy + 0.5 + y), kOutline);
  p.SetPixel(static_cast<int>(cx - 4), static_cast<int>(cy - 4), Rgb(255, 255, 255));
  p.SetPixel(static_cast<int>(cx - 3), static_cast<int>(cy - 4), Rgb(255, 255, 255));
  p.SetPixel(static_cast<int>(cx - 4), static_cast<int>(cy - 3), Rgb(255, 255, 255));
  Glow(p, cx, cy, 14, look.iris, 0.15 + 0.15 * pulse);
  FinishSprite(p);
}

void PaintEgg(Picture& p) {
  const int w = p.Width(), h = p.Height();
  const Colour shell = Rgb(232, 226, 242), glow = Rgb(220, 80, 255);
  // An egg: narrower at the top.
  Shape egg(w, h);
  egg.Where([](double x, double y) {
    const double v = (y - 15) / 12.5, rx = 10.2 * (1 + 0.14 * v);
    return (x - 14) * (x - 14) / (rx * rx) + v * v <= 1;
  });
  PaintShape(p, egg, MakeRamp(shell), 9, {.texture = 0.25, .grain = 2, .seed = 2901, .shadeFloor = 0.5});
  // Violet speckles and a glowing crack where something stirs inside.
  const Ramp speck = MakeRamp(Rgb(150, 100, 200));
  const Pt specks[] = {{9, 8}, {17, 6}, {20, 13}, {7, 17}, {12, 22}, {19, 21}, {14, 11}};
  for (const Pt s : specks) {
    p.SetPixel(static_cast<int>(s.x), static_cast<int>(s.y), speck[2]);
    p.SetPixel(static_cast<int>(s.x) + 1, static_cast<int>(s.y), speck[1]);
  }
  const int crack[][2] = {{6, 15},  {8, 14},  {9, 15},  {10, 16}, {11, 15}, {12, 14}, {13, 15}, {14, 16},
                          {15, 17}, {16, 16}, {17, 15}, {18, 16}, {19, 17}, {20, 16}, {21, 15}};
  for (const auto& c : crack) {
    p.SetPixel(c[0], c[1], Rgb(255, 210, 255));
    p.SetPixel(c[0], c[1] + 1, glow);
  }
  Glow(p, 14, 16, 8, glow, 0.35);
  Spark(p, 10, 8, 1.6, Rgb(255, 255, 255), shell);
  FinishSprite(p);
}

}  // namespace

void DrawDefenders(const std::filesystem::path& adat) {
  const DefenderLook red{Rgb(196, 44, 52), Rgb(236, 186, 70), Rgb(96, 70, 80), Rgb(255, 214, 60)};
  const DefenderLook white{Rgb(226, 224, 236), Rgb(176, 120, 230), Rgb(110, 96, 140), Rgb(230, 80, 255)};
  SaveEnemySheet(adat, kRedDefender, [&](Picture& p, int frame, Rng&) { PaintDefender(p, frame, red); });
  SaveEnemySheet(adat, kWhiteDefender, [&](Picture& p, int frame, Rng&) { PaintDefender(p, frame, white); });
  SaveEnemySheet(adat, kDefenderEgg, [](Picture& p, int, Rng&) { PaintEgg(p); });
}

}  // namespace nw::picgen
