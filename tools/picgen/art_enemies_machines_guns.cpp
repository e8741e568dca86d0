// Autoguns, the Mine and its Spikeballs: the factory's fixed and floating ordnance.
// An Autogun sits on a bolted, hazard-striped mount; its barrel points one way only, so the
// two kinds are the same gun facing left (48) and right (49), lit from the top left both ways.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_enemies_machines_kit.h"
#include "art_enemies_machines_parts.h"

namespace nw::picgen::machines {
namespace {

constexpr int kGunW = 60, kGunH = 36;
constexpr double kBoreY = 11.0;  // the shot leaves at (-7, 2) / (28, 2): its middle is row 11

// Left-facing geometry, mirrored for the right-facing kind.
struct Facing {
  bool right;
  Shape Of(const Shape& s) const { return right ? s.Mirrored() : s; }
  double X(double x) const { return right ? kGunW - x : x; }  // continuous coordinates
  int Px(int x) const { return right ? kGunW - 1 - x : x; }   // pixel columns
};

// A flash of burning powder: a star of rays around a white-hot core, drawn on top as light.
void MuzzleFlash(Picture& p, double cx, double cy, double size, int seed) {
  const Colour outer = Rgb(255, 120, 30), mid = Rgb(255, 205, 60), core = Rgb(255, 250, 210);
  for (int y = static_cast<int>(cy - size) - 1; y <= static_cast<int>(cy + size) + 1; ++y)
    for (int x = static_cast<int>(cx - size) - 1; x <= static_cast<int>(cx + size) + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = (y + 0.5 - cy) * 1.5, d = std::hypot(dx, dy);
      const double a = std::atan2(dy, dx);
      // Six rays, the longest along the barrel.
      const double ray = 0.45 + 0.55 * std::pow(std::abs(std::cos(3 * a + seed * 0.4)), 6) +
                         0.35 * std::pow(std::abs(std::cos(a)), 8);
      const double r = size * std::min(1.0, ray);
      if (d > r) continue;
      p.SetPixel(x, y, d < r * 0.35 ? core : d < r * 0.7 ? mid : outer);
    }
}

// Grey puffs of smoke, on top, without outline.
void Smoke(Picture& p, double cx, double cy, double r, double fade) {
  const Colour light = Mix(Rgb(200, 196, 190), Rgb(90, 86, 96), fade),
               dark = Mix(light, Rgb(60, 56, 70), 0.5);
  Shape puff(p.Width(), p.Height());
  puff.Circle(cx, cy, r)
      .Circle(cx + r * 0.9, cy - r * 0.5, r * 0.7)
      .Circle(cx - r * 0.8, cy + r * 0.3, r * 0.6);
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (puff.At(x, y)) p.SetPixel(x, y, (x - cx) + (y - cy) > r * 0.3 ? dark : light);
}

// A cone-shaped spike from radius r0 to r1 along angle a, shaded round across its width.
void PaintSpike(Picture& p, const Material& m, double cx, double cy, double a, double r0, double r1,
                double halfWidth) {
  const double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
  Shape s(p.Width(), p.Height());
  s.Polygon({{cx + ux * r0 + vx * halfWidth, cy + uy * r0 + vy * halfWidth},
             {cx + ux * r1, cy + uy * r1},
             {cx + ux * r0 - vx * halfWidth, cy + uy * r0 - vy * halfWidth}});
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) {
      if (!s.At(x, y)) continue;
      const double px = x + 0.5 - cx, py = y + 0.5 - cy;
      const double along = px * ux + py * uy, across = px * vx + py * vy;
      const double width = std::max(0.6, halfWidth * (r1 - along) / (r1 - r0));
      const double k = std::clamp(across / width, -0.95, 0.95);
      const V3 n{vx * k + ux * 0.35, vy * k + uy * 0.35, std::sqrt(1 - k * k)};
      p.SetPixel(x, y, ShadeNormal(m, n, x, y));
    }
  SeparateFrom(p, s);
}

}  // namespace

void PaintAutogun(Picture& p, int frame, bool facesRight) {
  const Facing f{facesRight};
  const Material steel = MakeMaterial(kSteel, Finish::kMetal, 0.05, 4801);
  const Material dark = MakeMaterial(kGunmetal, Finish::kMetal, 0.05, 4802);
  const Material paint = MakeMaterial(kHazard, Finish::kMetal, 0.05, 4803);
  constexpr int kRecoil[4] = {0, 5, 3, 1};
  const int back = kRecoil[frame % 4];

  // The mount: a bolted foot with warning stripes.
  Shape foot(kGunW, kGunH);
  foot.Polygon({{14, 35}, {18, 25}, {57, 25}, {59, 35}});
  PaintPlate(p, f.Of(foot), dark, 2);
  Shape stripe(kGunW, kGunH);
  stripe.Box(17, 28, 57, 32).Intersect(foot);
  HazardStripes(p, f.Of(stripe), 6, facesRight ? 3 : 0);
  for (int x : {19, 53}) Rivet(p, f.Px(x) - (facesRight ? 1 : 0), 33, steel.ramp);

  // The ammunition drum behind the housing, its round face towards us.
  Shape drum(kGunW, kGunH);
  drum.Circle(50, 15, 8.5);
  PaintPlate(p, f.Of(drum), paint, 2);
  Shape hub(kGunW, kGunH);
  hub.Circle(50, 15, 2.6);
  PaintDome(p, f.Of(hub), steel, f.X(49.5), 14.5, 3, 3);
  // Bolts round the lid.
  for (int k = 0; k < 6; ++k) {
    const double a = k * std::numbers::pi / 3 + std::numbers::pi / 6;
    const int bx = f.Px(static_cast<int>(50 + 5.2 * std::cos(a))),
              by = static_cast<int>(15 + 5.2 * std::sin(a));
    p.SetPixel(bx, by, paint.ramp[4]);
    p.SetPixel(bx, by + 1, paint.ramp[0]);
  }

  // The barrel, pushed back by the recoil: cooling jacket, then the slotted muzzle brake.
  Shape barrel(kGunW, kGunH);
  barrel.Box(3 + back, 7, 30, 15);
  PaintBarrelX(p, f.Of(barrel), steel, kBoreY + 0.5, 4);
  for (int x = 12 + back; x <= 24; x += 4) {
    Shape ring(kGunW, kGunH);
    ring.Box(x, 6, x + 1, 16);
    PaintBarrelX(p, f.Of(ring), dark, kBoreY + 0.5, 5);
  }
  Shape brake(kGunW, kGunH);
  brake.Box(1 + back, 5, 8 + back, 17);
  PaintBarrelX(p, f.Of(brake), dark, kBoreY + 0.5, 5.5);
  for (int y : {7, 15}) Line(p, f.Px(3 + back), y, f.Px(6 + back), y, Mix(kOutline, dark.ramp[0], 0.4));
  // A hot muzzle after the shot.
  if (frame == 3) Glow(p, f.X(2.5 + back), kBoreY + 0.5, 5, Rgb(255, 90, 40), 0.7);
  if (frame == 2) Glow(p, f.X(2.5 + back), kBoreY + 0.5, 6, Rgb(255, 160, 60), 0.8);

  // The housing: an armoured box with a sighting eye over the barrel.
  Shape housing(kGunW, kGunH);
  housing.RoundBox(22, 2, 44, 26, 4);
  PaintPlate(p, f.Of(housing), steel, 2);
  Shape plate(kGunW, kGunH);
  plate.Polygon({{20, 6}, {33, 4}, {33, 22}, {20, 20}});
  PaintPlate(p, f.Of(plate), dark, 1);
  Rivet(p, f.Px(38) - (facesRight ? 1 : 0), 6, steel.ramp);
  Rivet(p, f.Px(38) - (facesRight ? 1 : 0), 20, steel.ramp);
  // The eye: amber while it waits, red once it fires.
  Shape socket(kGunW, kGunH);
  socket.Circle(38, 13, 3.5);
  PaintFlat(p, f.Of(socket), Rgb(40, 30, 46));
  Lamp(p, f.X(38), 13, 2.2, frame == 0 ? Rgb(255, 190, 50) : Rgb(255, 60, 40));

  // The spent case, thrown out of the housing's top and falling behind.
  if (frame == 1 || frame == 2) {
    const double cx = frame == 1 ? 37 : 48, cy = frame == 1 ? 1.5 : 3.5;
    Shape shell(kGunW, kGunH);
    shell.Capsule({cx - 1.5, cy}, {cx + 1.5, cy + (frame == 1 ? 0 : 1.5)}, 2.2);
    PaintBarrelX(p, f.Of(shell), MakeMaterial(Rgb(220, 170, 60), Finish::kMetal, 0.0, 4804), cy, 1.2);
  }
  Finalize(p);

  // Light and smoke go over the outline.
  if (frame == 1) {
    MuzzleFlash(p, f.X(back - 0.5), kBoreY + 0.5, 11, 1);
  } else if (frame == 2) {
    MuzzleFlash(p, f.X(back - 1.5), kBoreY + 0.5, 6, 3);
    Smoke(p, f.X(4), 3.5, 2.5, 0.2);
  } else if (frame == 3) {
    Smoke(p, f.X(5), 2.5, 2.2, 0.6);
    Smoke(p, f.X(12), 2.0, 1.5, 0.8);
  }
}

void PaintMine(Picture& p) {
  constexpr double c = 20.0;
  const Material iron = MakeMaterial(Rgb(84, 92, 112), Finish::kMetal, 0.07, 5101);
  const Material horn = MakeMaterial(Rgb(150, 158, 176), Finish::kMetal, 0.04, 5103);
  const Material brass = MakeMaterial(Rgb(214, 170, 70), Finish::kMetal, 0.03, 5102);
  // Horns all round: the ones behind first, then the sphere, then the ones in front.
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4 + std::numbers::pi / 8;
    PaintSpike(p, horn, c, c, a, 10, 18.8, 3.2);
  }
  Shape ball(p.Width(), p.Height());
  ball.Circle(c, c, 12.5);
  PaintDome(p, ball, iron, c - 1, c - 1, 14, 14);
  // The warning band round its middle, curved with the sphere.
  Shape band(p.Width(), p.Height());
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) {
      const double u = (x + 0.5 - c) / 12.5, mid = c + 1.5 + 2.5 * std::sqrt(std::max(0.0, 1 - u * u));
      if (std::abs(y + 0.5 - mid) < 2.6) band.Set(x, y, true);
    }
  band.Intersect(ball);
  HazardStripes(p, band, 6, 0);
  // Brass contact caps on four short horns facing the viewer.
  for (int k = 0; k < 4; ++k) {
    const double a = k * std::numbers::pi / 2;
    const double hx = c + 7.5 * std::cos(a), hy = c - 1 + 7.5 * std::sin(a) * 0.8;
    if (k % 2 == 1) continue;  // the band and the light are there
    Shape cap(p.Width(), p.Height());
    cap.Circle(hx, hy, 2.3);
    PaintDome(p, cap, brass, hx - 0.5, hy - 0.5, 2.5, 2.5);
  }
  // The arming light, blinking red in the middle.
  Lamp(p, c, c - 1, 2.4, Rgb(255, 50, 40));
  Finalize(p);
}

void PaintSpikeball(Picture& p) {
  constexpr double c = 14.0;
  const Material steel = MakeMaterial(Rgb(170, 176, 188), Finish::kMetal, 0.04, 5201);
  const Material iron = MakeMaterial(Rgb(92, 98, 112), Finish::kMetal, 0.06, 5202);
  for (int k = 0; k < 8; ++k) PaintSpike(p, steel, c, c, k * std::numbers::pi / 4, 5, 13.2, 2.6);
  Shape ball(p.Width(), p.Height());
  ball.Circle(c, c, 7);
  PaintDome(p, ball, iron, c - 1, c - 1, 8, 8);
  // Still hot from the blast that threw it.
  Glow(p, c + 0.5, c + 0.5, 4.5, Rgb(255, 110, 40), 0.7);
  p.SetPixel(14, 14, Rgb(255, 220, 120));
  p.SetPixel(11, 11, Rgb(240, 244, 250));
  Finalize(p);
}

}  // namespace nw::picgen::machines
