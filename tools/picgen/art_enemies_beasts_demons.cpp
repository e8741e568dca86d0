// Demons: wide, hulking bosses with bat wings, clawed arms and a horned skull of a head. The Red
// Demon's horn tips heat up over the loop and flare on the firing frame; the Green Demon holds
// its hands up, green ghost-fire flickering in them, to call its wraiths.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

struct DemonLook {
  int kind;
  Colour skin, belly, wing, horn, eye, fire;
  bool conjurer;
};

constexpr DemonLook kDemons[] = {
    {kRedDemon, Rgb(196, 52, 44), Rgb(236, 150, 96), Rgb(96, 22, 40), Rgb(84, 62, 66), Rgb(255, 230, 70),
     Rgb(255, 170, 40), false},
    {kGreenDemon, Rgb(70, 150, 72), Rgb(196, 210, 120), Rgb(30, 70, 64), Rgb(222, 212, 182),
     Rgb(255, 90, 200), Rgb(150, 255, 190), true},
};

constexpr int kFrames = 4;
enum { kSkin, kBelly, kWing, kHorn };

// Mirrors a point of the left half to the right half of the 160-pixel frame.
Vec3 Side(Vec3 p, int side) { return side < 0 ? p : Vec3{160 - p.x, p.y, p.z}; }

// One wing: bones from the shoulder to the wrist and out to the finger tips, a membrane between
// them whose trailing edges sag in scallops, each panel folded at its own angle.
void Wing(Sculpt& s, int side, double flap) {
  const Vec3 shoulder = Side({60, 34, -14}, side);
  const Vec3 wrist = Side({30, 15 - 9 * flap, -18}, side);
  const Vec3 tips[] = {Side({3, 8 - 6 * flap, -20}, side), Side({2, 30 - 4 * flap, -20}, side),
                       Side({12, 47 - 2 * flap, -20}, side), Side({34, 52, -18}, side),
                       Side({54, 54, -16}, side)};
  const int membrane = s.NewPart();
  for (int panel = 0; panel + 1 < 5; ++panel) {
    const Vec3 hub = panel < 3 ? wrist : shoulder;
    const Vec3 a = tips[panel], b = tips[panel + 1];
    const Vec3 fold = panel % 2 ? Vec3{side * 0.35, 0.15, 1} : Vec3{-side * 0.3, -0.25, 1};
    constexpr int kSteps = 8;
    Vec3 prev = a;
    for (int k = 1; k <= kSteps; ++k) {
      const double t = static_cast<double>(k) / kSteps;
      const Vec3 edge = Lerp(a, b, t) + (hub - Lerp(a, b, t)) * (0.16 * std::sin(kPi * t));
      s.Triangle(hub, prev, edge, kWing, membrane, fold);
      prev = edge;
    }
    if (panel == 2) s.Triangle(wrist, tips[3], shoulder, kWing, membrane, {side * 0.1, -0.3, 1});
  }
  s.Tube({shoulder, Lerp(shoulder, wrist, 0.5) + Vec3{0, -2, 0}, wrist}, 3.0, 2.0, kSkin);
  for (int i = 0; i < 3; ++i) s.Tube({wrist, tips[i]}, 1.7, 0.6, kSkin);
  s.Tube({wrist, wrist + Vec3{side * -1.0, -5, 0}}, 1.6, 0.4, kHorn);
}

void PaintFlame(Picture& canvas, double x, double y, double size, int frame, const Ramp& fire) {
  // Three tongues of ghost-fire that lick up in turn; the sprite outline rings the outer one.
  for (int layer = 0; layer < 3; ++layer) {
    const double s = size * (1 - layer * 0.3);
    const double lean = 1.8 * std::sin(frame * 1.7 + layer);
    const double tall = s * (2.0 + 0.45 * std::sin(frame * 2.1 + layer * 1.3));
    const Colour c = fire[1 + layer + (layer == 2)];
    FillPolygon(canvas,
                {{x - s, y},
                 {x - s * 0.6, y - tall * 0.45},
                 {x + lean, y - tall},
                 {x + s * 0.6, y - tall * 0.4},
                 {x + s, y}},
                c);
    FillEllipse(canvas, x, y, s, s * 0.8, c);
  }
  canvas.SetPixel(static_cast<int>(x), static_cast<int>(y - size * 0.3), Rgb(255, 255, 240));
}

void PaintDemon(Picture& canvas, const DemonLook& look, int frame) {
  const double flap = std::cos(2 * kPi * frame / kFrames);
  const double stride = std::sin(2 * kPi * frame / kFrames);
  const double bob = 0.8 * flap;
  const std::array<Material, 4> materials = {
      Material{MakeRamp(look.skin), 0.35, 0.05, false,
               [seed = 900u + look.kind](double x, double y) {
                 return (FractalNoise(x, y, 5, seed, 2) - 0.5) * 0.2;
               }},
      Material{MakeRamp(look.belly), 0.3, 0.04, false, {}},
      Material{MakeRamp(look.wing), 0.2, 0.0, false,
               [seed = 950u + look.kind](double x, double y) {
                 return (FractalNoise(x, y, 4, seed, 2) - 0.5) * 0.12 - 0.16;
               }},
      Material{MakeRamp(look.horn), 0.6, 0.03, false, {}},
  };
  Sculpt s(canvas.Width(), canvas.Height());
  for (int side : {-1, 1}) Wing(s, side, flap);
  // Legs planted wide, stepping in turn.
  for (int side : {-1, 1}) {
    const double step = side * stride * 1.8;
    s.Tube({Side({67, 60, -2}, side), Side({63 + step, 70, 0}, side), Side({62 + step, 75, 2}, side)}, 7, 5.2,
           kSkin);
    s.Ellipsoid(Side({61 + step, 76.5, 4}, side), {7.5, 3, 5}, kSkin);
    for (int c = 0; c < 3; ++c)
      s.Tube({Side({56.5 + step + c * 4, 77, 7}, side), Side({55 + step + c * 4, 79.2, 8}, side)}, 1.3, 0.5,
             kHorn);
  }
  // The torso, a pale scaled chest.
  s.SetPaint([bob](Vec3 q) {
    const double u = (q.x - 80) / 17, v = (q.y - 56 - bob) / 15;
    return u * u + v * v < 1 && q.z > 8 ? static_cast<int>(kBelly) : -1;
  });
  s.Ellipsoid({80, 50 + bob, 0}, {30, 20, 16}, kSkin);
  s.SetPaint(nullptr);
  // Arms: hanging claws that swing for the red one, raised to conjure for the green one.
  for (int side : {-1, 1}) {
    const Vec3 shoulder = Side({55, 42 + bob, 4}, side);
    if (look.conjurer) {
      const Vec3 elbow = Side({36, 40 + bob, 8}, side), hand = Side({34, 28 + bob * 0.5, 10}, side);
      s.Tube({shoulder, Lerp(shoulder, elbow, 0.45) + Vec3{0, 1.5, 0}, elbow}, 8, 5.8, kSkin);
      s.Tube({elbow, hand}, 5.8, 4.6, kSkin);
      s.Sphere(hand, 6.2, kSkin);
      for (int c = -1; c <= 1; ++c)
        s.Tube({hand + Vec3{c * 3.0, -3, 1}, hand + Vec3{c * 4.0, -8, 2}}, 1.5, 0.5, kHorn);
    } else {
      const double swing = -side * stride * 2.5;
      const Vec3 elbow = Side({37 + swing, 52 + bob, 8}, side),
                 hand = Side({29 + swing, 67 + bob * 0.5, 11}, side);
      s.Tube({shoulder, Lerp(shoulder, elbow, 0.45) + Vec3{-side * 1.5, -1, 0}, elbow}, 8, 5.8, kSkin);
      s.Tube({elbow, hand}, 5.8, 5, kSkin);
      s.Sphere(hand, 7, kSkin);
      for (int c = -1; c <= 1; ++c)
        s.Tube({hand + Vec3{c * 3.6, 3, 3}, hand + Vec3{c * 5.0 - side * 0.5, 11.5, 4}}, 2.0, 0.5, kHorn);
    }
  }
  // Head: a horned skull with a heavy brow and jaw.
  const Vec3 head{80, 31 + bob * 0.5, 14};
  s.Ellipsoid(head, {16.5, 14.5, 13}, kSkin);
  s.Ellipsoid(head + Vec3{0, 12, 5}, {12.5, 6.5, 8}, kSkin);
  for (int side : {-1, 1})
    s.Ellipsoid(head + Vec3{side * 7.5, -4.5, 9}, {8, 3.6, 5}, RotateZ(side * 0.38), kSkin);
  for (int side : {-1, 1}) {
    if (look.conjurer) {
      // Ram horns curling back down.
      s.Tube({Side({68, 22 + bob, 16}, side), Side({58, 15 + bob, 14}, side), Side({51, 20 + bob, 12}, side),
              Side({52, 29 + bob, 12}, side), Side({58, 31 + bob, 14}, side)},
             4.6, 1.3, kHorn);
    } else {
      // Tall horns; the shots leave their tips.
      s.Tube({Side({69, 22 + bob, 16}, side), Side({61, 17 + bob * 0.6, 13}, side),
              Side({58.5, 11, 11}, side), Side({60.5, 5, 11}, side)},
             5.6, 1.4, kHorn);
    }
  }
  s.Render(canvas, materials);

  const Ramp belly = MakeRamp(look.belly), fire = MakeRamp(look.fire);
  // Chest scales.
  for (int row = 0; row < 4; ++row) {
    const double y = 46 + row * 5 + bob;
    ThickLine(canvas, 69 + row, y, 91 - row, y, 0.45, belly[1]);
  }
  ThickLine(canvas, 80, 42 + bob, 80, 66 + bob, 0.45, belly[1]);
  // Eyes under the brow, and a third one for the conjurer.
  const Ramp eye = MakeRamp(look.eye);
  for (int side : {-1, 1}) {
    const double ex = head.x + side * 7, ey = head.y + 1.5;
    GlowEye(canvas, ex, ey, 2.8, eye, -side * 0.5);
    ThickLine(canvas, ex + side * 5.5, ey - 5, ex - side * 3.5, ey - 2.0, 1.0, kOutline);
  }
  if (look.conjurer) GlowEye(canvas, head.x, head.y - 6.5, 2.1, eye, 0);
  // Nostrils and a fanged grin.
  canvas.SetPixel(78, static_cast<int>(head.y + 8), kOutline);
  canvas.SetPixel(82, static_cast<int>(head.y + 8), kOutline);
  const double my = head.y + 13;
  ThickLine(canvas, 70, my - 1, 90, my - 1, 0.8, kOutline);
  ThickLine(canvas, 70, my - 1, 68.5, my - 3, 0.6, kOutline);
  ThickLine(canvas, 90, my - 1, 91.5, my - 3, 0.6, kOutline);
  const Ramp tooth = MakeRamp(Rgb(244, 236, 214));
  for (double x : {72.5, 77.0, 83.0, 87.5})
    Fang(canvas, x - 1.2, my - 0.5, x, my + (std::abs(x - 80) < 4 ? 2.6 : 3.6), 2.6, tooth[3], tooth[1]);
  for (int side : {-1, 1})
    Fang(canvas, 80 + side * 9.5, my + 1.5, 80 + side * 10.2, my - 4.2, 2.8, tooth[4], tooth[2]);

  if (look.conjurer) {
    for (int side : {-1, 1}) {
      const Vec3 hand = Side({34, 28 + bob * 0.5, 10}, side);
      PaintFlame(canvas, hand.x, hand.y - 7, 6.0 + 0.8 * std::sin(frame * 2.0 + side),
                 frame + (side > 0 ? 2 : 0), fire);
    }
  } else {
    // The horn tips heat up through the loop and flare on the firing frame.
    const double heat = (frame + 1) / static_cast<double>(kFrames);
    for (int side : {-1, 1}) {
      const Vec3 tip = Side({60.5, 5.5, 0}, side);
      const double r = 1.2 + 2.6 * heat;
      for (double t = 0; t < 1; t += 0.05) {
        const Vec3 q = Lerp(Side({58.5, 12, 0}, side), tip, t);
        const int px = static_cast<int>(q.x), py = static_cast<int>(q.y);
        if (canvas.GetPixel(px, py) != kOutline && s.MaterialAt(px, py) == kHorn)
          canvas.SetPixel(px, py, fire[static_cast<int>(1 + heat * 2 * t + 0.5)]);
      }
      FillDisc(canvas, tip.x, tip.y, r + 1, kOutline);
      FillDisc(canvas, tip.x, tip.y, r, fire[2]);
      FillDisc(canvas, tip.x - 0.3, tip.y - 0.3, r * 0.6, fire[4]);
      if (frame == kFrames - 1) {
        Sparkle(canvas, static_cast<int>(tip.x), static_cast<int>(tip.y), 7, fire[4], fire[3]);
        for (int d : {-1, 1})
          for (int e : {-1, 1})
            canvas.SetPixel(static_cast<int>(tip.x) + d * 4, static_cast<int>(tip.y) + e * 4, fire[3]);
      }
    }
  }
  FinishSprite(canvas);
}

}  // namespace

void DrawDemons(const std::filesystem::path& adat) {
  for (const DemonLook& look : kDemons)
    SaveEnemySheet(adat, look.kind,
                   [&](Picture& canvas, int frame, Rng&) { PaintDemon(canvas, look, frame); });
}

}  // namespace nw::picgen
