// The Queen Slime: a towering column of violet goo wearing a gold crown. Closed, two great
// membranes wrap her face like a bud; they peel open to show her glaring eyes, flare while she
// settles, and she spits a glowing gob from her mouth.
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

constexpr Colour kGooColour = Rgb(146, 76, 196);
constexpr Colour kMembraneColour = Rgb(112, 40, 140);
constexpr Colour kFaceColour = Rgb(190, 132, 226);
constexpr Colour kGold = Rgb(250, 196, 56);
constexpr Colour kGobColour = Rgb(200, 255, 90);

// One frame's pose.
struct QueenPose {
  double open;    // 0 wrapped shut .. 1 open; above 1 flared
  double mouth;   // 0 shut .. 1 gaping
  double eyes;    // 0 shut .. 1 open
  double bounce;  // crown and head lift in pixels
  double sway;    // sideways lean of the column in pixels
  bool spit;      // a gob in the mouth
};

// 0 closed, 1-5 opening (5 is the open rest), 6-12 a flourish that settles back to the rest
// pose (12 leads into 5), 13 spitting. Closing plays 5 back to 0.
constexpr QueenPose kPoses[14] = {
    {0.00, 0.0, 0.0, 0.0, 0.0, false},   {0.16, 0.0, 0.0, 0.5, 0.3, false},
    {0.36, 0.0, 0.2, 1.0, 0.5, false},   {0.58, 0.0, 0.5, 1.0, 0.4, false},
    {0.80, 0.1, 0.8, 0.5, 0.2, false},   {1.00, 0.15, 1.0, 0.0, 0.0, false},
    {1.10, 0.4, 1.0, -1.0, -0.5, false}, {1.20, 0.8, 1.0, -1.5, -1.0, false},
    {1.16, 1.0, 1.0, -1.0, -0.6, false}, {1.08, 0.7, 1.0, 0.0, 0.4, false},
    {1.04, 0.4, 0.0, 0.5, 0.6, false},   {1.02, 0.25, 1.0, 0.3, 0.3, false},
    {1.00, 0.15, 1.0, 0.0, 0.0, false},  {1.14, 1.0, 1.0, -2.0, 0.0, true},
};

enum { kGoo, kMembrane, kFace };

void PaintCrown(Picture& canvas, double cx, double baseY) {
  const Ramp gold = MakeRamp(kGold);
  const Ramp ruby = MakeRamp(Rgb(230, 40, 80));
  const Ramp sapphire = MakeRamp(Rgb(60, 140, 255));
  // Five points rising from a band; the middle one is tallest.
  constexpr double kPoints[5][2] = {{-14, 9}, {-7, 13}, {0, 17}, {7, 13}, {14, 9}};
  for (const auto& pt : kPoints) {
    const double x = cx + pt[0], h = pt[1];
    FillPolygon(canvas, {{x - 4.6, baseY - 1}, {x, baseY - h - 1.2}, {x + 4.6, baseY - 1}}, kOutline);
    FillPolygon(canvas, {{x - 3.4, baseY}, {x, baseY - h}, {x + 3.4, baseY}}, gold[2]);
    FillPolygon(canvas, {{x - 3.4, baseY}, {x, baseY - h}, {x - 0.6, baseY}}, gold[3]);
    FillPolygon(canvas, {{x + 1.4, baseY}, {x, baseY - h}, {x + 3.4, baseY}}, gold[1]);
    FillDisc(canvas, x, baseY - h - 0.6, 1.9, kOutline);
    FillDisc(canvas, x, baseY - h - 0.6, 1.2, gold[4]);
  }
  // The band, curved round the head.
  for (int i = -18; i <= 18; ++i) {
    const double x = cx + i, sag = 0.012 * i * i;
    for (int j = -1; j <= 7; ++j) {
      const Colour c = j < 0 || j == 7 ? kOutline : j < 2 ? gold[3] : j < 5 ? gold[2] : gold[1];
      canvas.SetPixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(baseY + sag + j)), c);
    }
  }
  for (int i : {-12, 0, 12}) {
    const Ramp& gem = i == 0 ? ruby : sapphire;
    const double x = cx + i, y = baseY + 0.012 * i * i + 3;
    FillDisc(canvas, x, y, 2.6, kOutline);
    FillDisc(canvas, x, y, 1.8, gem[2]);
    canvas.SetPixel(static_cast<int>(x - 1), static_cast<int>(y - 1), gem[4]);
  }
  canvas.SetPixel(static_cast<int>(cx - 17), static_cast<int>(baseY + 4), gold[4]);
}

// Sprinkles a few bubbles through a tier of goo, rising with the frames.
void Bubbles(Picture& canvas, const Sculpt& s, double cx, double y0, double y1, double spread, int count,
             double phase, const Ramp& goo) {
  for (int i = 0; i < count; ++i) {
    const double travel = std::fmod(i / static_cast<double>(count) + phase, 1.0);
    const double y = y1 - travel * (y1 - y0);
    const double x = cx + spread * std::sin(i * 2.3 + travel * 2);
    if (!s.Covered(static_cast<int>(x), static_cast<int>(y))) continue;
    const double r = 1.2 + (i % 3) * 0.8;
    FillDisc(canvas, x, y, r, goo[3]);
    FillDisc(canvas, x + 0.3, y + 0.3, std::max(0.0, r - 0.8), goo[2]);
    canvas.SetPixel(static_cast<int>(x - r * 0.4), static_cast<int>(y - r * 0.4), goo[4]);
  }
}

void PaintQueen(Picture& canvas, int frame) {
  const QueenPose& pose = kPoses[frame];
  const double cx = 41 + pose.sway;
  const double lift = pose.bounce;
  const double phase = frame / 14.0;
  const double open = pose.open;

  const std::array<Material, 3> materials = {
      Material{MakeRamp(kGooColour), 1.0, 0.05, false,
               [](double x, double y) { return (FractalNoise(x, y, 7, 2201u, 2) - 0.5) * 0.16; }, 50},
      Material{MakeRamp(kMembraneColour), 0.6, 0.05, false,
               [](double x, double y) { return (FractalNoise(x * 0.6, y, 4, 2203u, 2) - 0.5) * 0.2; }, 30},
      Material{MakeRamp(kFaceColour), 0.8, 0.04, false, {}, 40},
  };
  Sculpt s(canvas.Width(), canvas.Height());

  // The collar: two veined membranes hinged at the neck. Shut, they fold up in front of her
  // face like a bud; open, they fan out behind her head.
  const Vec3 neck{cx, 88 - lift, 0};
  auto lobeAngle = [&](int side) { return side * (0.2 + 0.48 * open); };
  auto lobeDepth = [&]() { return 26 - 36 * std::min(1.0, open); };
  auto addLobe = [&](int side) {
    const double a = lobeAngle(side);
    const Vec3 c = neck + RotateZ(a) * Vec3{side * 3.0, -34, 0};
    s.Ellipsoid({c.x, c.y, lobeDepth()}, {13.5, 34, 7}, RotateZ(a), kMembrane);
  };
  // The gown: three tiers of goo, each flaring to a dripping hem over the next.
  auto tier = [&](double top, double bottom, double r0, double r1, double z, double hemDrop) {
    s.Column(
        top, bottom,
        [&, top, bottom, r0, r1](double y) {
          const double t = std::clamp((y - top) / (bottom - top), 0.0, 1.0);
          return Sculpt::Section{cx + pose.sway * 0.3 * t, r0 + (r1 - r0) * std::pow(t, 0.8)};
        },
        z, kGoo, -1, hemDrop);
  };
  tier(176 - lift * 0.2, 236, 30, 40, -6, 0);
  tier(128 - lift * 0.4, 178, 22, 36, 0, 8);
  tier(80 - lift, 130 - lift * 0.4, 12, 30, 6, 8);
  if (open >= 0.5) {
    addLobe(-1);
    addLobe(1);
  }
  // Her head, a tall oval, the face on its front.
  const double headY = 58 - lift;
  s.Ellipsoid({cx, headY, 6}, {18, 22, 16}, kFace);
  if (open < 0.5) {
    addLobe(-1);
    addLobe(1);
  }
  s.Render(canvas, materials);

  const Ramp goo = MakeRamp(kGooColour), membrane = MakeRamp(kMembraneColour);
  // Veins fanning up each membrane.
  for (int side : {-1, 1}) {
    const double a = lobeAngle(side);
    for (int v = 0; v < 4; ++v) {
      const double spread = (v - 1.5) * 0.5;
      for (double r = 4; r < 66; r += 0.5) {
        const Vec3 q =
            neck + RotateZ(a) * Vec3{side * 3.0 + spread * r * 0.28 + 0.8 * std::sin(r * 0.25 + v), -r, 0};
        const int px = static_cast<int>(std::floor(q.x)), py = static_cast<int>(std::floor(q.y));
        if (s.MaterialAt(px, py) != kMembrane || canvas.GetPixel(px, py) == kOutline) continue;
        canvas.SetPixel(px, py, Mix(canvas.GetPixel(px, py), membrane[0], 0.6));
      }
    }
  }
  // Drips hanging from the hems, stretching and shrinking, and a wet sheen on each tier.
  for (auto [hemY, radius, count] :
       {std::tuple{178.0 - lift * 0.4, 36.0, 4}, {130.0 - lift * 0.4, 30.0, 3}}) {
    for (int i = 0; i < count; ++i) {
      const double u = (i + 0.5) / count * 2 - 1;
      const double x = cx + u * radius * 0.85;
      const double y = hemY + 8 * std::sqrt(std::max(0.0, 1 - u * u * 0.72)) - 0.5;
      const double len = 3 + 4 * (0.5 + 0.5 * std::sin(2 * kPi * phase + i * 1.7));
      ThickLine(canvas, x, y + 0.5, x, y + len, 3.0, kOutline);
      FillDisc(canvas, x, y + len + 0.5, 4.0, kOutline);
      ThickLine(canvas, x, y - 2, x, y + len, 2.1, goo[1]);
      FillDisc(canvas, x, y + len + 0.5, 3.0, goo[1]);
      ThickLine(canvas, x - 0.6, y - 2, x - 0.6, y + len, 1.2, goo[2]);
      ThickLine(canvas, x - 1.4, y - 1, x - 1.4, y + len, 0.4, goo[3]);
      canvas.SetPixel(static_cast<int>(x - 1.5), static_cast<int>(y + len), goo[4]);
    }
  }
  for (auto [top, bottom, r0, r1] :
       {std::tuple{84.0, 126.0, 12.0, 30.0}, {132.0, 174.0, 22.0, 36.0}, {180.0, 232.0, 30.0, 40.0}}) {
    for (double y = top - lift; y < bottom - lift; y += 1) {
      const double t = (y - top + lift) / (bottom - top);
      if (std::sin(y * 0.35 + 2 * kPi * phase) < -0.5) continue;
      const int x = static_cast<int>(std::floor(cx - (r0 + (r1 - r0) * std::pow(t, 0.8)) * 0.62));
      if (s.MaterialAt(x, static_cast<int>(y)) != kGoo || canvas.GetPixel(x, static_cast<int>(y)) == kOutline)
        continue;
      canvas.SetPixel(x, static_cast<int>(y), goo[4]);
      canvas.SetPixel(x + 1, static_cast<int>(y), goo[3]);
    }
  }
  // Bubbles and the bones of her meals in the gown.
  Bubbles(canvas, s, cx, 140, 226, 22, 7, phase, goo);
  Bubbles(canvas, s, cx, 96, 126, 10, 3, phase + 0.3, goo);
  const Colour bone = Mix(Rgb(236, 226, 200), kGooColour, 0.4), boneDark = Mix(bone, kOutline, 0.35);
  {
    const double sx = 30 + pose.sway * 0.3, sy = 200 + 1.5 * std::sin(2 * kPi * phase);
    FillEllipse(canvas, sx, sy, 6.5, 5.8, boneDark);
    FillEllipse(canvas, sx - 0.5, sy - 0.6, 5.8, 5.0, bone);
    FillEllipse(canvas, sx + 0.5, sy + 5, 3.8, 2.4, bone);
    FillDisc(canvas, sx - 2.4, sy + 0.5, 1.5, boneDark);
    FillDisc(canvas, sx + 2.2, sy + 0.5, 1.5, boneDark);
    const double bx = 54, by = 156 - 1.5 * std::sin(2 * kPi * phase);
    ThickLine(canvas, bx - 7, by + 3, bx + 7, by - 3, 1.0, boneDark);
    ThickLine(canvas, bx - 7, by + 2.4, bx + 7, by - 3.6, 0.8, bone);
    for (auto [x, y] : {std::pair{bx - 7, by + 2.7}, {bx + 7, by - 3.3}}) FillDisc(canvas, x, y, 1.4, bone);
  }

  // The face, wherever the collar has let go of it.
  Picture faceLayer(canvas.Width(), canvas.Height());
  const double eyeY = headY - 2.5;
  if (pose.eyes > 0) {
    const Ramp eye = MakeRamp(Rgb(255, 224, 70));
    for (int side : {-1, 1}) {
      const double ex = cx + side * 8.5;
      const double openY = 4.6 * pose.eyes;
      FillEllipse(faceLayer, ex, eyeY, 6.2, openY + 1.5, kOutline);
      FillEllipse(faceLayer, ex, eyeY, 5.0, openY, eye[2]);
      FillEllipse(faceLayer, ex - 0.8, eyeY - 0.8, 3.4, openY * 0.7, eye[3]);
      FillEllipse(faceLayer, ex - side * 1.0, eyeY + 0.5, 1.5, std::min(openY, 3.6), kOutline);
      faceLayer.SetPixel(static_cast<int>(ex - 2.5), static_cast<int>(eyeY - 2), Rgb(255, 255, 240));
      // Haughty brows sweeping up and out, and lashes.
      ThickLine(faceLayer, ex - side * 5.5, eyeY - 5.6, ex + side * 6.5, eyeY - 8.2, 1.0, kOutline);
      for (int l = 0; l < 2; ++l)
        ThickLine(faceLayer, ex + side * (3.5 + l * 2), eyeY - openY - 0.5, ex + side * (5.5 + l * 2.4),
                  eyeY - openY - 3.5, 0.5, kOutline);
    }
  } else {
    for (int side : {-1, 1}) {
      const double ex = cx + side * 8.5;
      ThickLine(faceLayer, ex - 5, eyeY + 0.5, ex + 5, eyeY + 1.5, 0.8, kOutline);
    }
  }
  // The mouth: a thin sneer at rest, gaping to roar or spit; the gob leaves its middle.
  const double mx = 40, my = 75 - lift;
  const double gape = 1.2 + 6.5 * pose.mouth, halfWidth = 8.5 + 1.5 * pose.mouth;
  FillEllipse(faceLayer, mx, my, halfWidth + 1.2, gape + 1.2, kOutline);
  if (gape > 2.0) {
    FillEllipse(faceLayer, mx, my + 0.4, halfWidth, gape, Rgb(70, 18, 60));
    FillEllipse(faceLayer, mx, my + gape * 0.5, halfWidth * 0.55, gape * 0.4, Rgb(150, 40, 90));
    const Ramp tooth = MakeRamp(Rgb(246, 240, 226));
    for (int t : {-2, -1, 1, 2}) {
      const double x = mx + t * halfWidth * 0.42;
      Fang(faceLayer, x - 1.1, my - gape + 0.3, x, my - gape + 2.2 + gape * 0.2, 2.4, tooth[3], tooth[1]);
    }
  }
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (const Colour c = faceLayer.GetPixel(x, y); c != kBlack && s.MaterialAt(x, y) == kFace)
        canvas.SetPixel(x, y, c);
  if (pose.spit) {
    // The gob bulging out of her mouth, hot and bright: the shot leaves here.
    const Ramp gob = MakeRamp(kGobColour);
    FillDisc(canvas, mx, my + 0.5, 6.8, kOutline);
    FillDisc(canvas, mx, my + 0.5, 5.8, gob[2]);
    FillDisc(canvas, mx - 1, my - 0.4, 3.8, gob[3]);
    FillDisc(canvas, mx - 1.8, my - 1.4, 1.8, gob[4]);
    for (int i = 0; i < 3; ++i) FillDisc(canvas, mx + 6 - i * 6, my + 7.5 + (i % 2) * 1.5, 1.2, gob[1]);
  }

  PaintCrown(canvas, cx + 0.5, headY - 21.5);
  FinishSprite(canvas);
}

}  // namespace

void DrawQueenSlime(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kQueenSlime, [](Picture& canvas, int frame, Rng&) { PaintQueen(canvas, frame); });
}

}  // namespace nw::picgen
