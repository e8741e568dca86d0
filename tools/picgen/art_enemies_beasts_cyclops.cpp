// The Cyclops: a squat, horned lump of a beast that is mostly one huge eye. It never moves;
// the eye rolls round the room, hunting for the hero, and the shot leaves its pupil.
#include <array>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

constexpr int kFrames = 8;
constexpr Colour kSkin = Rgb(150, 84, 168);
constexpr Colour kHorn = Rgb(236, 222, 190);
constexpr Colour kIris = Rgb(255, 120, 30);

enum { kSkinMat, kHornMat, kEyeMat };

void PaintCyclops(Picture& canvas, int frame) {
  const double breathe = std::sin(2 * kPi * frame / kFrames);
  const std::array<Material, 3> materials = {
      Material{MakeRamp(kSkin), 0.3, 0.05, false,
               [](double x, double y) { return (FractalNoise(x, y, 3, 2501u, 2) - 0.5) * 0.22; }},
      Material{MakeRamp(kHorn), 0.6, 0.0, false, {}},
      Material{MakeRamp(Rgb(246, 240, 232)), 0.9, 0.0, false, [](double, double) { return 0.12; }, 40},
  };
  Sculpt s(canvas.Width(), canvas.Height());
  // Stubby feet and knuckles planted on the floor.
  for (int side : {-1, 1}) {
    s.Ellipsoid({20 + side * 9.5, 36.5, 4}, {6, 3.2, 5}, kSkinMat);
    const double fidget = side * 0.6 * std::sin(2 * kPi * frame / kFrames + side);
    s.Tube({{20.0 + side * 14, 22, 2}, {20.0 + side * 17, 29, 4}, {20 + side * 16.5 + fidget, 35, 6}}, 3.6,
           2.6, kSkinMat);
    for (int c = -1; c <= 1; ++c)
      s.Tube({{20 + side * 16.5 + fidget + c * 2, 36, 8}, {20 + side * 16.5 + fidget + c * 2.3, 38.8, 9}},
             1.1, 0.4, kHornMat);
  }
  s.Ellipsoid({20, 23 - breathe * 0.4, 0}, {15.5 + breathe * 0.4, 14 - breathe * 0.2, 12}, kSkinMat);
  // One curved horn.
  s.Tube({{20, 11, 6}, {21.5, 6, 5}, {24.5, 2.5, 4}, {27.5, 1.8, 4}}, 3.2, 0.6, kHornMat);
  // The eyeball bulges out of the face.
  const double eyeX = 18.5, eyeY = 17.5;
  s.Sphere({eyeX, eyeY, 9}, 8.2, kEyeMat);
  s.Render(canvas, materials);

  const Ramp skin = MakeRamp(kSkin), horn = MakeRamp(kHorn), iris = MakeRamp(kIris);
  // Horn rings.
  for (double t : {0.3, 0.55}) {
    const double x = 20 + t * 5, y = 11 - t * 8.5;
    canvas.SetPixel(static_cast<int>(x) - 1, static_cast<int>(y), horn[1]);
    canvas.SetPixel(static_cast<int>(x), static_cast<int>(y), horn[1]);
  }
  // Bloodshot veins, then the iris rolling round: it hunts the room over the loop.
  const double a = 2 * kPi * frame / kFrames;
  const double lookX = 2.6 * std::cos(a + kPi), lookY = 2.0 * std::sin(a + kPi);
  for (int v = 0; v < 3; ++v) {
    const double va = v * 2.1 + 0.9;
    ThickLine(canvas, eyeX + std::cos(va) * 7.0, eyeY + std::sin(va) * 7.0, eyeX + std::cos(va + 0.25) * 5.4,
              eyeY + std::sin(va + 0.25) * 5.4, 0.4, Rgb(226, 110, 120));
  }
  const double ix = eyeX + lookX, iy = eyeY + lookY;
  FillDisc(canvas, ix, iy, 4.6, kOutline);
  FillDisc(canvas, ix, iy, 3.9, iris[1]);
  FillDisc(canvas, ix - 0.4, iy - 0.4, 3.0, iris[2]);
  FillDisc(canvas, ix - 0.2, iy + 0.6, 1.6, iris[4]);
  FillEllipse(canvas, ix, iy, 0.9, 2.4, kOutline);
  canvas.SetPixel(static_cast<int>(ix - 2), static_cast<int>(iy - 2), Rgb(255, 255, 245));
  canvas.SetPixel(static_cast<int>(eyeX - 4), static_cast<int>(eyeY - 5), Rgb(255, 255, 255));
  // A heavy lid frowning over the top of the eye.
  for (int y = static_cast<int>(eyeY - 9); y <= static_cast<int>(eyeY); ++y)
    for (int x = static_cast<int>(eyeX - 9); x <= static_cast<int>(eyeX + 9); ++x) {
      const double dx = x + 0.5 - eyeX, dy = y + 0.5 - eyeY;
      const double lidLine = -4.2 - dx * 0.16;
      if (dx * dx + dy * dy > 8.6 * 8.6 || dy > lidLine + 0.8) continue;
      canvas.SetPixel(x, y, dy > lidLine - 0.4 ? kOutline : dy < lidLine - 3.2 ? skin[3] : skin[2]);
    }
  // A wide mouth with an underbite of tusks.
  const double my = 30 - breathe * 0.3;
  FillPolygon(
      canvas,
      {{9.5, my - 1.5}, {20, my + 0.5}, {30.5, my - 1.5}, {28, my + 2.2}, {20, my + 3.2}, {12, my + 2.2}},
      kOutline);
  FillPolygon(canvas,
              {{12, my}, {20, my + 1.4}, {28, my}, {26.5, my + 1.6}, {20, my + 2.3}, {13.5, my + 1.6}},
              Rgb(110, 30, 60));
  const Ramp tooth = MakeRamp(Rgb(244, 236, 214));
  for (double x : {13.5, 26.5})
    Fang(canvas, x, my + 2.2, x + (x < 20 ? -0.5 : 0.5), my - 2.8, 2.6, tooth[4], tooth[2]);
  for (double x : {17.5, 22.5}) Fang(canvas, x - 0.8, my + 0.2, x, my + 2.0, 1.8, tooth[3], tooth[1]);
  FinishSprite(canvas);
}

}  // namespace

void DrawCyclops(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kCyclops, [](Picture& canvas, int frame, Rng&) { PaintCyclops(canvas, frame); });
}

}  // namespace nw::picgen
