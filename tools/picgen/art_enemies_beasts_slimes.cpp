// Slimes: glossy columns of goo that rise out of the floor, bubbles drifting up inside them.
// Lurking they peer about with a shut mouth; risen to shoot they glare, swell and gape with a
// glowing gob in the mouth. The larva is a segmented grub of the same goo that inches along.
#include <algorithm>
#include <array>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

struct SlimeLook {
  int kind;
  Colour goo, eye, gob;
};

constexpr SlimeLook kSlimes[] = {
    {kGreenSlime, Rgb(76, 186, 52), Rgb(250, 240, 120), Rgb(220, 255, 120)},
    {kRedSlime, Rgb(214, 54, 66), Rgb(255, 220, 90), Rgb(255, 170, 60)},
};

constexpr int kLoop = 13;

enum { kGoo, kGooDeep };

// Goo shades with a glossy wet highlight and a slow mottle.
std::array<Material, 2> GooMaterials(Colour goo, uint32_t seed) {
  return {Material{MakeRamp(goo), 1.0, 0.05, false,
                   [seed](double x, double y) { return (FractalNoise(x, y, 5, seed, 2) - 0.5) * 0.16; }, 60},
          Material{MakeRamp(Scale(goo, 0.7)), 0.6, 0.05, false, {}}};
}

// A bubble inside the goo: a ring with a catch light.
void Bubble(Picture& canvas, double x, double y, double r, const Ramp& goo) {
  if (r < 1.2) {
    canvas.SetPixel(static_cast<int>(x), static_cast<int>(y), goo[4]);
    return;
  }
  FillDisc(canvas, x, y, r, goo[3]);
  FillDisc(canvas, x + 0.3, y + 0.3, r - 0.8, goo[2]);
  canvas.SetPixel(static_cast<int>(std::floor(x - r * 0.4)), static_cast<int>(std::floor(y - r * 0.4)),
                  goo[4]);
}

void PaintSlime(Picture& canvas, const SlimeLook& look, int frame) {
  const bool risen = frame >= kLoop;
  const int f = frame % kLoop;
  const double phase = static_cast<double>(f) / kLoop;
  const double sway = risen ? 2.0 : 1.4;
  const double swell = risen ? 0.8 + 0.6 * (0.5 + 0.5 * std::sin(2 * kPi * phase * 2)) : 0;
  auto wobble = [&](double y) {
    return sway * std::sin(2 * kPi * phase - y * 0.075) * std::min(1.0, (84 - y) / 50);
  };

  const auto materials = GooMaterials(look.goo, 500u + look.kind);
  Sculpt s(canvas.Width(), canvas.Height());
  const int body = s.NewPart();
  // A dome of goo drawn out into a column, a curled tip on top, and a foot that widens into the
  // floor it comes out of.
  const double curl = risen ? 1.0 : 0.5 + 0.5 * std::sin(2 * kPi * phase);
  const double top = 4 - swell, shoulder = 19;
  const double width = 11.6 + swell * 0.4;
  auto shape = [&](double y) {
    double r;
    if (y < shoulder) {
      const double t = (y - top) / (shoulder - top);
      r = width * std::sqrt(std::max(0.0, 1 - (1 - t) * (1 - t)));
    } else {
      const double t = (y - shoulder) / (80 - shoulder);
      r = width - 1.2 * std::sin(std::min(1.0, t * 1.6) * kPi) + std::max(0.0, (y - 60) * 0.12);
    }
    return Sculpt::Section{15 + wobble(y), std::min(r, 14.3)};
  };
  s.Column(top, 80, shape, 0, kGoo, body);
  // Two gooey arms: hanging and dripping while it lurks, raised and clawing once it has risen.
  for (int side : {-1, 1}) {
    const double sx = 15 + wobble(31) + side * 8.5;
    const double lift = risen ? 0.5 + 0.5 * std::sin(2 * kPi * phase * 2 + side) : 0;
    if (risen) {
      s.Tube({{sx, 31, 1},
              {sx + side * 4.2, 27, 2},
              {sx + side * 5.2, 21 - 2 * lift, 2},
              {sx + side * 4.2, 17 - 2.5 * lift, 2}},
             3.4, 1.6, kGoo);
    } else {
      const double hang = 1.5 * std::sin(2 * kPi * phase + side * 0.8);
      s.Tube({{sx, 30, 1},
              {sx + side * 4, 35, 2},
              {sx + side * 4.8 + hang * 0.3, 42, 2},
              {sx + side * 4.5, 47 + hang, 2}},
             3.4, 1.4, kGoo);
    }
  }
  const double tipX = 15 + wobble(top);
  s.Tube({{tipX, top + 2.5, 3}, {tipX + 1.5, top - 0.5, 3}, {tipX + 3 + curl, top - 1.8, 2.5}}, 2.6, 0.8,
         kGoo, body);
  const double headX = 15 + wobble(14);
  s.Render(canvas, materials);

  const Ramp goo = MakeRamp(look.goo);
  // Light passes through the thin edges of the goo, the thick middle is deeper: a murky core.
  const Colour deep = Mix(Scale(look.goo, 0.55), kOutline, 0.25);
  for (int y = static_cast<int>(top) + 6; y < 80; ++y) {
    const Sculpt::Section sec = shape(y + 0.5);
    const double coreHalf = sec.radius * (0.42 + 0.08 * std::sin(y * 0.21 + 2 * kPi * phase));
    for (int x = static_cast<int>(sec.centre - coreHalf); x <= static_cast<int>(sec.centre + coreHalf); ++x) {
      const Colour c = canvas.GetPixel(x, y);
      if (c == kBlack || c == kOutline || !s.Covered(x, y)) continue;
      canvas.SetPixel(x, y, Mix(c, deep, 0.4 * std::min(1.0, (y - top - 6) / 10.0)));
    }
  }
  // A wet sheen down the lit side, broken where the goo bulges.
  for (double y = top + 3; y < 74; y += 1) {
    const Sculpt::Section sec = shape(y + 0.5);
    if (std::sin(y * 0.45 - 2 * kPi * phase) < -0.55) continue;
    const int x = static_cast<int>(std::floor(sec.centre - sec.radius * 0.62));
    canvas.SetPixel(x, static_cast<int>(y), goo[4]);
    canvas.SetPixel(x + 1, static_cast<int>(y), goo[3]);
  }
  // Bubbles drift up through the column and loop with the animation.
  for (int i = 0; i < 5; ++i) {
    const double travel = std::fmod(i / 5.0 + phase, 1.0);
    const double y = 78 - travel * 50;
    const double x = 15 + wobble(y) + 5 * std::sin(i * 2.1 + travel * 3);
    Bubble(canvas, x, y, 1.0 + (i % 3) * 0.7 + travel * 0.6, goo);
  }
  // Something it swallowed hangs in the goo: a bone, dimmed by the slime around it.
  {
    const double bx = 15 + wobble(52), by = 52 + 1.5 * std::sin(2 * kPi * phase);
    const Colour bone = Mix(Rgb(236, 226, 200), look.goo, 0.45), boneDark = Mix(bone, kOutline, 0.35);
    const double ax = bx - 4.5, ay = by + 2.5, cx2 = bx + 4.5, cy2 = by - 2.5;
    ThickLine(canvas, ax, ay + 0.6, cx2, cy2 + 0.6, 0.9, boneDark);
    ThickLine(canvas, ax, ay, cx2, cy2, 0.8, bone);
    for (auto [x, y] : {std::pair{ax, ay}, {cx2, cy2}}) {
      FillDisc(canvas, x - 0.8, y - 0.5, 1.2, bone);
      FillDisc(canvas, x + 0.6, y + 0.7, 1.2, boneDark);
    }
  }

  const Ramp eye = MakeRamp(look.eye);
  const double eyeY = 10.5;
  if (!risen) {
    // Peering about with a shut mouth while it lurks.
    const double look = 1.2 * std::sin(2 * kPi * phase);
    const bool blink = f == 6;
    for (int side : {-1, 1}) {
      const double ex = headX + side * 5.2;
      if (blink) {
        ThickLine(canvas, ex - 2.8, eyeY + 0.4, ex + 2.8, eyeY + 0.4, 0.6, kOutline);
        ThickLine(canvas, ex - 2.2, eyeY - 0.8, ex + 2.2, eyeY - 0.8, 0.45, goo[3]);
        continue;
      }
      FillEllipse(canvas, ex, eyeY, 3.4, 3.6, kOutline);
      FillEllipse(canvas, ex, eyeY, 2.6, 2.8, Rgb(240, 244, 226));
      FillDisc(canvas, ex + look, eyeY + 0.6, 1.3, kOutline);
      canvas.SetPixel(static_cast<int>(ex - 1.2), static_cast<int>(eyeY - 1.4), Rgb(255, 255, 255));
      // Heavy lids: it is only watching.
      FillEllipse(canvas, ex, eyeY - 2.2, 3.2, 1.4, goo[2]);
      ThickLine(canvas, ex - 2.8, eyeY - 1.0, ex + 2.8, eyeY - 1.0, 0.45, kOutline);
    }
    ThickLine(canvas, headX - 3, 18.5, headX + 3.5, 18.5 + 0.6, 0.5, kOutline);
    canvas.SetPixel(static_cast<int>(headX + 4), 18, kOutline);
  } else {
    // Risen: glaring, brows down, mouth wide with a glowing gob ready to spit.
    const double gape = 2.3 + 0.9 * (0.5 + 0.5 * std::sin(2 * kPi * phase * 2));
    for (int side : {-1, 1}) {
      const double ex = headX + side * 5.4;
      GlowEye(canvas, ex, eyeY, 2.6, eye, -side * 0.4);
      // A scowling lid cuts the top of each eye, lowest toward the middle.
      const double outer = ex + side * 4.2, inner = ex - side * 3.6;
      FillPolygon(canvas, {{outer, eyeY - 5}, {inner, eyeY - 5}, {inner, eyeY - 0.2}, {outer, eyeY - 3.2}},
                  goo[2]);
      ThickLine(canvas, outer, eyeY - 3.2, inner, eyeY - 0.2, 0.6, kOutline);
    }
    const double mx = headX + 1.5, my = 18.5;
    FillEllipse(canvas, mx, my, 4.6, gape + 0.9, kOutline);
    FillEllipse(canvas, mx, my + 0.3, 3.6, gape - 0.1, Rgb(70, 16, 30));
    const Ramp gob = MakeRamp(look.gob);
    FillDisc(canvas, mx, my + 0.4, std::max(1.0, gape - 0.9), gob[3]);
    FillDisc(canvas, mx - 0.4, my, std::max(0.6, gape - 1.8), gob[4]);
    for (int side : {-1, 1}) {
      canvas.SetPixel(static_cast<int>(mx + side * 2.2), static_cast<int>(my - gape + 0.2),
                      Rgb(246, 240, 226));
      canvas.SetPixel(static_cast<int>(mx + side * 2.2), static_cast<int>(my - gape + 1.2),
                      Rgb(200, 196, 180));
    }
  }
  FinishSprite(canvas);
}

constexpr int kLarvaFrames = 6;
constexpr int kLarvaSegments = 11;

// The larva inches along: flat and long at frame 0, humped up in the middle at frame 5. It
// plays there and back, and both ends look alike, so it reads the same crawling either way.
void PaintLarva(Picture& canvas, int frame) {
  const double a = static_cast<double>(frame) / (kLarvaFrames - 1);
  const double hump = 0.5 - 0.5 * std::cos(kPi * a);
  const double width = 102 - 12 * hump, height = 8.5 * hump;
  const Colour gooColour = Rgb(184, 206, 84);
  auto centre = [&](double t) {
    return Vec3{61 + (t - 0.5) * width, 16.5 - height * std::pow(std::sin(kPi * t), 1.6), 0};
  };
  auto radius = [&](double t) { return 7.6 - 1.4 * std::pow(std::abs(t - 0.5) * 2, 3); };

  const auto materials = GooMaterials(gooColour, 927u);
  Sculpt s(canvas.Width(), canvas.Height());
  // Stubby feet under every segment; those under the hump dangle.
  for (int i = 0; i < kLarvaSegments; ++i) {
    const double t = static_cast<double>(i) / (kLarvaSegments - 1);
    const Vec3 c = centre(t);
    const double reach = std::min(25.0, c.y + radius(t) + 2.5);
    const double kick = (i % 2 ? 1 : -1) * 1.2 * hump;
    s.Tube({{c.x, c.y + 3, -2}, {c.x + kick, reach, -2}}, 1.8, 1.2, kGooDeep);
  }
  const int body = s.NewPart();
  for (int i = 0; i < kLarvaSegments; ++i) {
    const double t = static_cast<double>(i) / (kLarvaSegments - 1);
    const Vec3 c = centre(t);
    s.Ellipsoid(c, {radius(t) * 0.98, radius(t), 6.5}, kGoo, body);
  }
  s.Render(canvas, materials);

  const Ramp goo = MakeRamp(gooColour);
  const Ramp spot = MakeRamp(Rgb(236, 96, 190));
  for (int i = 0; i < kLarvaSegments; ++i) {
    const double t = static_cast<double>(i) / (kLarvaSegments - 1);
    const Vec3 c = centre(t);
    // A crease between segments and a glowing spot on each back.
    if (i > 0) {
      const Vec3 p = centre(t - 0.5 / (kLarvaSegments - 1));
      for (double y = p.y - radius(t) * 0.8; y < p.y + radius(t) * 0.7; y += 0.5)
        if (s.Covered(static_cast<int>(p.x), static_cast<int>(y)))
          canvas.SetPixel(static_cast<int>(p.x), static_cast<int>(y), goo[1]);
    }
    if (i > 0 && i + 1 < kLarvaSegments) {
      FillDisc(canvas, c.x, c.y - radius(t) * 0.45, 1.7, spot[1]);
      FillDisc(canvas, c.x - 0.3, c.y - radius(t) * 0.45 - 0.3, 1.0, spot[3]);
    }
    // Sheen along the top.
    canvas.SetPixel(static_cast<int>(c.x - 2), static_cast<int>(c.y - radius(t) * 0.78), goo[4]);
    canvas.SetPixel(static_cast<int>(c.x - 1), static_cast<int>(c.y - radius(t) * 0.8), goo[4]);
  }
  // The same little face at both ends: a beady eye and a pair of pincers.
  for (int end : {0, 1}) {
    const double t = end;
    const Vec3 c = centre(t);
    const double dir = end ? 1 : -1;
    const double r = radius(t);
    const double ex = c.x + dir * r * 0.15, ey = c.y - r * 0.35;
    FillDisc(canvas, ex, ey, 1.9, kOutline);
    FillDisc(canvas, ex, ey, 1.1, Rgb(255, 236, 120));
    canvas.SetPixel(static_cast<int>(ex), static_cast<int>(ey), Rgb(255, 255, 230));
    const double px = c.x + dir * r * 0.75, py = c.y + r * 0.3;
    const double snap = 0.8 * std::sin(kPi * a * 2);
    const Ramp tooth = MakeRamp(Rgb(240, 226, 190));
    Fang(canvas, px, py - 1.2, px + dir * 3.2, py + 0.2 - snap, 2.2, tooth[3], tooth[1]);
    Fang(canvas, px, py + 1.4, px + dir * 3.0, py + 0.6 + snap, 2.2, tooth[3], tooth[1]);
  }
  FinishSprite(canvas);
}

}  // namespace

void DrawSlimes(const std::filesystem::path& adat) {
  for (const SlimeLook& look : kSlimes)
    SaveEnemySheet(adat, look.kind,
                   [&](Picture& canvas, int frame, Rng&) { PaintSlime(canvas, look, frame); });
  SaveEnemySheet(adat, kSlimeLarva, [](Picture& canvas, int frame, Rng&) { PaintLarva(canvas, frame); });
}

}  // namespace nw::picgen
