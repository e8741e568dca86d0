// Devilfish: horned, fanged fish. The grey and green ones stand on their tails and gulp at the
// sky with an ember in the throat (they spit straight up); the white one swims on its side and
// turns round at walls.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

struct DevilfishLook {
  int kind;
  Colour skin, belly, fin, horn, eye;
  bool spots;
};

constexpr DevilfishLook kUpright[] = {
    {kGreyDevilfish, Rgb(112, 124, 146), Rgb(214, 204, 184), Rgb(150, 92, 120), Rgb(232, 222, 196),
     Rgb(255, 70, 50), false},
    {kGreenDevilfish, Rgb(66, 150, 84), Rgb(236, 222, 120), Rgb(40, 128, 124), Rgb(244, 236, 200),
     Rgb(255, 196, 40), true},
};
constexpr DevilfishLook kWhite{kWhiteDevilfish,
                               Rgb(222, 228, 236),
                               Rgb(250, 236, 214),
                               Rgb(120, 170, 220),
                               Rgb(250, 214, 120),
                               Rgb(255, 60, 80),
                               false};

constexpr int kUprightFrames = 9;

enum { kSkin, kBelly, kFin, kHorn, kBack };

std::array<Material, 5> FishMaterials(const DevilfishLook& look) {
  return {Material{MakeRamp(look.skin), 0.45, 0.05, false,
                   [seed = 31u + look.kind](double x, double y) {
                     return (FractalNoise(x, y, 4, seed, 2) - 0.5) * 0.18;
                   }},
          Material{MakeRamp(look.belly), 0.3, 0.04, false, {}},
          Material{MakeRamp(look.fin), 0.3, 0.03, false, {}},
          Material{MakeRamp(look.horn), 0.7, 0.0, false, {}},
          Material{MakeRamp(Mix(look.skin, look.fin, 0.4)), 0.45, 0.05, false, {}}};
}

// Draws the rays of a fin from its root fanning out to its edge, over pixels the fin covers.
void FinRays(Picture& canvas, const Sculpt& s, double rootX, double rootY, double angle, double spread,
             double length, int rays, Colour colour) {
  for (int i = 0; i < rays; ++i) {
    const double a = angle + spread * (rays == 1 ? 0 : (i / (rays - 1.0) - 0.5));
    for (double r = 2; r < length; r += 0.4) {
      const int x = static_cast<int>(std::floor(rootX + std::cos(a) * r));
      const int y = static_cast<int>(std::floor(rootY + std::sin(a) * r));
      if (s.Covered(x, y) && canvas.GetPixel(x, y) != kOutline) canvas.SetPixel(x, y, colour);
    }
  }
}

void PaintUpright(Picture& canvas, const DevilfishLook& look, int frame) {
  const double flap = Wave(frame, kUprightFrames);
  const double swish = Wave(frame, kUprightFrames, 0.25);
  const double pulse = 0.5 + 0.5 * Wave(frame, kUprightFrames, 0.1);
  const auto materials = FishMaterials(look);
  Sculpt s(canvas.Width(), canvas.Height());

  // Fins and tail behind the body.
  for (int side : {-1, 1}) {
    const double a = side > 0 ? 0.55 + 0.32 * flap : kPi - 0.55 - 0.32 * flap;
    s.Ellipsoid({20 + side * 8 + std::cos(a) * 7, 31 + std::sin(a) * 7, -3}, {9, 4.2, 1.5}, RotateZ(a), kFin);
  }
  const double tailX = 20 + 2.2 * swish;
  s.Tube({{20, 44, 0}, {20 + swish, 50, -1}, {tailX, 53, -1}}, 5.5, 2.6, kSkin);
  for (int side : {-1, 1}) {
    const double a = kPi / 2 + side * 0.62 - swish * 0.12;
    s.Ellipsoid({tailX + std::cos(a) * 6, 53 + std::sin(a) * 4.5, -2}, {7.5, 3, 1.2}, RotateZ(a), kFin);
  }
  // A plump body, the pale belly below the jaw; a spout on the crown of the head.
  const int body = s.NewPart();
  s.SetPaint([](Vec3 q) {
    const double u = (q.x - 20) / 7.5, v = (q.y - 38) / 12;
    return u * u + v * v < 1 && q.z > 3 ? static_cast<int>(kBelly) : -1;
  });
  s.Ellipsoid({20, 35, 0}, {10.5, 13, 8}, kSkin, body);
  s.SetPaint(nullptr);
  s.Ellipsoid({20, 22, 0}, {13, 12, 11}, kSkin, body);
  s.Ellipsoid({20.5, 11.5, 4}, {4.6, 3.4, 4}, kSkin, body);
  // Devil horns sweeping out and up from behind the eyes.
  for (int side : {-1, 1})
    s.Tube({{20.0 + side * 9, 14, 2},
            {20.0 + side * 13, 10, 1},
            {20 + side * 14.5, 5.5, 0},
            {20.0 + side * 13, 2, 0}},
           2.5, 0.5, kHorn);
  s.Render(canvas, materials);

  const Ramp skin = MakeRamp(look.skin), belly = MakeRamp(look.belly), fin = MakeRamp(look.fin);
  for (int side : {-1, 1}) {
    const double a = side > 0 ? 0.55 + 0.32 * flap : kPi - 0.55 - 0.32 * flap;
    FinRays(canvas, s, 20 + side * 8, 31, a, 0.9, 15, 4, fin[1]);
  }
  for (int row = 0; row < 4; ++row) {
    const double y = 33 + row * 3.4;
    const double half = 6.8 * std::sqrt(std::max(0.0, 1 - std::pow((y - 38) / 12, 2)));
    ThickLine(canvas, 20 - half + 1.2, y, 20 + half - 1.2, y + 0.5, 0.4, belly[1]);
  }
  // Scales on the flanks.
  for (int row = 0; row < 5; ++row)
    for (int side : {-1, 1}) {
      const double y = 31 + row * 3.2;
      const double x = 20 + side * (9.6 - std::abs(y - 36) * 0.2 - (row % 2) * 1.2);
      if (s.MaterialAt(static_cast<int>(x), static_cast<int>(y)) == kSkin)
        ThickLine(canvas, x - 1, y, x + 1, y, 0.4, skin[1]);
    }
  if (look.spots)
    for (auto [x, y] :
         {std::pair{11.0, 24.0}, {29.0, 24.5}, {10.5, 34.0}, {29.5, 34.5}, {13.0, 43.0}, {27.0, 43.5}})
      if (s.MaterialAt(static_cast<int>(x), static_cast<int>(y)) == kSkin)
        FillDisc(canvas, x, y, 1.3, skin[3]);
  // Angry eyes and a piranha grin on the face.
  const Ramp eye = MakeRamp(look.eye);
  for (int side : {-1, 1}) {
    GlowEye(canvas, 20 + side * 6, 19.5, 2.7, eye, -side * 0.4);
    ThickLine(canvas, 20 + side * 10, 15.2, 20 + side * 2.5, 17.8, 0.7, kOutline);
  }
  const Ramp tooth = MakeRamp(Rgb(246, 240, 226));
  const double my = 27.5;
  FillPolygon(
      canvas,
      {{10.5, my - 2.5}, {20, my + 0.5}, {29.5, my - 2.5}, {27, my + 2.5}, {20, my + 4}, {13, my + 2.5}},
      kOutline);
  FillPolygon(
      canvas,
      {{13, my - 0.6}, {20, my + 1.6}, {27, my - 0.6}, {25.5, my + 1.8}, {20, my + 2.8}, {14.5, my + 1.8}},
      Rgb(110, 24, 44));
  for (double x : {14.0, 17.0, 20.0, 23.0, 26.0}) {
    const double top = my - 1.4 + 0.03 * (x - 20) * (x - 20) * 1.8 + (x == 20.0 ? 1.2 : 0);
    Fang(canvas, x - 0.9, top, x, top + 2.3, 1.9, tooth[3], tooth[1]);
  }
  for (double x : {15.5, 24.5}) Fang(canvas, x + 0.9, my + 2.8, x, my + 0.4, 1.9, tooth[3], tooth[1]);
  // The spout on top glows hot: that is where it spits from.
  const Ramp ember = MakeRamp(Rgb(255, 120, 30));
  FillEllipse(canvas, 20.5, 10.5, 3.2, 1.7, kOutline);
  FillEllipse(canvas, 20.5, 10.6, 2.3, 1.0, ember[1 + static_cast<int>(pulse * 1.5)]);
  FillEllipse(canvas, 20.5, 10.6, 1.0 + pulse * 0.8, 0.6, ember[4]);
  FinishSprite(canvas);
}

constexpr int kSwimFrames = 9;

// The White Devilfish in its own axes: x forward, y down, z out of its right flank. `yaw`
// turns it about the vertical axis (0 faces right, pi faces left) and `phase` runs the swim.
void PaintWhite(Picture& canvas, double yaw, double phase) {
  const DevilfishLook& look = kWhite;
  const auto materials = FishMaterials(look);
  Sculpt s(canvas.Width(), canvas.Height());
  s.SetTransform({30, 21, 0}, RotateY(yaw));
  const double beat = 2 * kPi * phase;
  // The tail sweeps up and down behind a steady head.
  auto wave = [&](double x) { return std::clamp((4 - x) / 26, 0.0, 1.0) * 3.2 * std::sin(beat - x * 0.16); };
  auto slope = [&](double x) { return (wave(x - 1) - wave(x + 1)) / 2; };
  const double flap = std::sin(beat + 1.2);

  auto pectoral = [&](double side) {
    s.Ellipsoid({5, 5.5, side * 7.6}, {6.5, 2.4, 1.1}, RotateZ(0.55 + 0.35 * flap) * RotateX(side * 0.3),
                kFin);
  };
  pectoral(-1);
  const int body = s.NewPart();
  // Pale belly below the flank line.
  s.SetPaint([](Vec3 q) {
    if (q.y > 3.2 + q.x * 0.05) return static_cast<int>(kBelly);
    return q.y < -3.5 - 0.12 * q.x + 0.8 * std::sin(q.x * 0.9) ? static_cast<int>(kBack) : -1;
  });
  s.Ellipsoid({0, 0.5, 0}, {17, 8.8, 7.5}, kSkin, body);
  s.Ellipsoid({12, -0.5, 0}, {9.5, 7.8, 7}, kSkin, body);
  s.Ellipsoid({15, 4.2, 0}, {6.5, 2.8, 5.2}, RotateZ(-0.15), kBelly);
  s.SetPaint(nullptr);
  const Vec3 tail{-22, wave(-22), 0};
  s.Tube({{-12, wave(-12), 0}, {-17, wave(-17), 0}, tail}, 5.2, 2.2, kSkin);
  const double tilt = slope(-22) * 0.35;
  for (double side : {-1.0, 1.0})
    s.Ellipsoid(tail + Vec3{-3.5, side * 4.4, 0}, {6.8, 2.5, 1.1}, RotateZ(side * -2.1 + tilt), kFin);
  // A spined crest on the back and swept horns.
  s.Ellipsoid({-2, -8.5, 0}, {9, 4.2, 1}, RotateZ(0.12), kFin);
  for (double x : {-8.0, -4.0, 0.0, 4.0})
    s.Tube({{x, -8, 0}, {x - 2.5, -13.5 + std::abs(x + 2) * 0.25, 0}}, 1.1, 0.4, kHorn);
  for (double side : {-1.0, 1.0})
    s.Tube({{14, -6, side * 3.4}, {11.5, -11.5, side * 4.4}, {7, -15, side * 5}, {3.5, -16.5, side * 5}}, 2.0,
           0.45, kHorn);
  pectoral(1);
  s.Render(canvas, materials);

  const Ramp skin = MakeRamp(look.skin), fin = MakeRamp(look.fin), tooth = MakeRamp(Rgb(246, 240, 226));
  // Fin rays on whatever of the crest and tail shows.
  for (double x = -9; x <= 5; x += 3.5) {
    const Vec3 a = s.Project({x, -6.5, 0.9}), b = s.Project({x - 2.2, -11.5, 0.9});
    for (double t = 0; t <= 1; t += 0.1) {
      const Vec3 q = Lerp(a, b, t);
      if (s.Visible(q, 2.5) && canvas.GetPixel(static_cast<int>(q.x), static_cast<int>(q.y)) != kOutline)
        canvas.SetPixel(static_cast<int>(std::floor(q.x)), static_cast<int>(std::floor(q.y)), fin[1]);
    }
  }
  // Gill slits and the jaw line with fangs, on each flank that faces us.
  for (double side : {-1.0, 1.0}) {
    for (int g = 0; g < 3; ++g) {
      const Vec3 a = s.Project({5.5 - g * 2.2, -3 + g * 0.3, side * 7.2}),
                 b = s.Project({4.5 - g * 2.2, 2.5, side * 7.2});
      if (s.Visible(a, 2) && s.Visible(b, 2)) ThickLine(canvas, a.x, a.y, b.x, b.y, 0.4, skin[0]);
    }
    const Vec3 jaw[] = {
        {21.2, 2.2, 0}, {19, 2.8, side * 3.2}, {16, 3.2, side * 5.2}, {12.5, 2.6, side * 6.4}};
    for (int i = 0; i + 1 < 4; ++i) {
      const Vec3 a = s.Project(jaw[i]), b = s.Project(jaw[i + 1]);
      if (s.Visible(a, 2.5) && s.Visible(b, 2.5)) ThickLine(canvas, a.x, a.y, b.x, b.y, 0.5, kOutline);
    }
    for (int i = 0; i < 3; ++i) {
      const Vec3 root = s.Project(Lerp(jaw[i], jaw[i + 1], 0.5));
      if (!s.Visible(root, 2.5)) continue;
      Fang(canvas, root.x - 0.8, root.y + 0.2, root.x - 0.2, root.y + 2.6, 2.0, tooth[3], tooth[1]);
    }
    const Vec3 eyeAt = s.Project({15, -2.6, side * 5.4});
    if (s.Visible(eyeAt, 3.6)) {
      const double toward = std::cos(yaw);
      GlowEye(canvas, eyeAt.x, eyeAt.y, 2.3, MakeRamp(look.eye), toward * 0.5);
      const Vec3 brow0 = s.Project({18, -5.2, side * 5}), brow1 = s.Project({12, -5.8, side * 5.6});
      ThickLine(canvas, brow0.x, brow0.y + 0.6, brow1.x, brow1.y - 0.4, 0.55, kOutline);
    }
  }
  FinishSprite(canvas);
}

void PaintWhiteFrame(Picture& canvas, int frame) {
  if (frame < kSwimFrames) {
    PaintWhite(canvas, 0, static_cast<double>(frame) / kSwimFrames);
  } else if (frame < 2 * kSwimFrames) {
    PaintWhite(canvas, kPi, static_cast<double>(frame - kSwimFrames) / kSwimFrames);
  } else {
    // The turn: right-facing at its first frame, left-facing at its last, facing us half way.
    const int step = frame - 2 * kSwimFrames;
    PaintWhite(canvas, kPi * step / 8.0, static_cast<double>(step) / kSwimFrames);
  }
}

}  // namespace

void DrawDevilfish(const std::filesystem::path& adat) {
  for (const DevilfishLook& look : kUpright)
    SaveEnemySheet(adat, look.kind,
                   [&](Picture& canvas, int frame, Rng&) { PaintUpright(canvas, look, frame); });
  SaveEnemySheet(adat, kWhite.kind, [](Picture& canvas, int frame, Rng&) { PaintWhiteFrame(canvas, frame); });
}

}  // namespace nw::picgen
