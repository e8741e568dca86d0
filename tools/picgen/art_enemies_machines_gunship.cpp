// The Demon Gunship: a furnace-hearted iron fortress with a demon's face, bone horns and eight
// cannons pointing out to its corners and side midpoints, where its shots leave. It wanders
// every way, so it is built round and symmetric; its loop breathes fire through the maw,
// turns a ring of lights on its brass collar and heats the muzzles one after another,
// clockwise from the top left, in the order its first volley fires.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_enemies_machines_kit.h"
#include "art_enemies_machines_parts.h"

namespace nw::picgen::machines {
namespace {

constexpr int kSize = 120;
constexpr double kMid = 60.0;
constexpr Colour kFire = Rgb(255, 120, 30), kFireHot = Rgb(255, 220, 90);

// The eight ports, clockwise from the top left.
constexpr Point kPorts[8] = {{9, 9},     {kMid, 6},   {111, 9}, {114, kMid},
                             {111, 111}, {kMid, 114}, {9, 111}, {6, kMid}};

}  // namespace

void PaintGunship(Picture& p, int frame) {
  const Material iron = MakeMaterial(Rgb(150, 46, 46), Finish::kMetal, 0.07, 5701);
  const Material gun = MakeMaterial(Rgb(88, 84, 100), Finish::kMetal, 0.05, 5702);
  const Material brass = MakeMaterial(Rgb(210, 160, 70), Finish::kMetal, 0.04, 5703);
  const Material bone = MakeMaterial(Rgb(222, 206, 170), Finish::kMatte, 0.05, 5704);
  const Material soot = MakeMaterial(Rgb(64, 50, 62), Finish::kMetal, 0.05, 5705);
  const int f = frame % 8;

  // Iron spikes between the cannons.
  for (int k = 0; k < 8; ++k) {
    const double a = (k * 45 + 22.5) * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = std::sin(a);
    Shape spike(kSize, kSize);
    spike.Polygon({{kMid + ux * 34 - uy * 6, kMid + uy * 34 + ux * 6},
                   {kMid + ux * 52, kMid + uy * 52},
                   {kMid + ux * 34 + uy * 6, kMid + uy * 34 - ux * 6}});
    PaintPlate(p, spike, soot, 1);
  }
  // The cannons: a barrel from the hull to each port, with a banded muzzle.
  for (int k = 0; k < 8; ++k) {
    const Point port = kPorts[k];
    const double dx = port.x - kMid, dy = port.y - kMid, len = std::hypot(dx, dy), ux = dx / len,
                 uy = dy / len;
    const Point base{kMid + ux * 30, kMid + uy * 30}, neck{port.x - ux * 7, port.y - uy * 7};
    PaintRod(p, gun, base, neck, 11);
    PaintRod(p, brass, {neck.x - ux * 9, neck.y - uy * 9}, {neck.x - ux * 7, neck.y - uy * 7}, 13);
    PaintRod(p, gun, neck, {port.x - ux * 1.5, port.y - uy * 1.5}, 14);
  }

  // The hull: a round iron body.
  Shape hull(kSize, kSize);
  hull.Circle(kMid, kMid, 36);
  PaintDome(p, hull, iron, kMid - 6, kMid - 8, 42, 42);
  // Its brass collar, lights running round it.
  Shape collar(kSize, kSize);
  collar.Circle(kMid, kMid, 36).Circle(kMid, kMid, 32.5, false);
  PaintDome(p, collar, brass, kMid - 6, kMid - 8, 40, 40, false);
  for (int i = 0; i < 16; ++i) {
    const double a = (i * 22.5 - 90 + 11.25) * std::numbers::pi / 180;
    const int lx = static_cast<int>(kMid + 34.2 * std::cos(a)),
              ly = static_cast<int>(kMid + 34.2 * std::sin(a));
    const int lit = (i - 2 * f + 32) % 16;
    const Colour c = lit == 0 ? kFireHot : lit == 15 ? kFire : lit == 14 ? Rgb(160, 60, 30) : Rgb(70, 30, 30);
    p.SetPixel(lx, ly, c);
    p.SetPixel(lx + 1, ly, c);
    p.SetPixel(lx, ly + 1, c);
    p.SetPixel(lx + 1, ly + 1, Scale(c, 0.7));
  }
  // Riveted armour seams.
  for (int k = 0; k < 8; ++k) {
    const double a = (k * 45 + 22.5) * std::numbers::pi / 180;
    Line(p, kMid + 20 * std::cos(a), kMid + 20 * std::sin(a), kMid + 31 * std::cos(a),
         kMid + 31 * std::sin(a), iron.ramp[0]);
    Rivet(p, static_cast<int>(kMid + 28 * std::cos(a + 0.12)),
          static_cast<int>(kMid + 28 * std::sin(a + 0.12)), brass.ramp);
  }

  // Bone horns sweeping up and out, clear of the cannons.
  for (int side : {-1, 1}) {
    Shape horn(kSize, kSize);
    horn.Polygon({{kMid + side * 12.0, 32},
                  {kMid + side * 24.0, 28},
                  {kMid + side * 28.0, 16},
                  {kMid + side * 28.0, 4},
                  {kMid + side * 23.0, 14},
                  {kMid + side * 17.0, 22},
                  {kMid + side * 10.0, 26}});
    PaintPlate(p, horn, bone, 2);
    for (int r = 0; r < 3; ++r)
      Line(p, kMid + side * (16.0 + r * 4), 25.0 - r * 5, kMid + side * (21.0 + r * 3), 27.0 - r * 6,
           bone.ramp[1]);
  }

  // The face: a heavy brow over two burning eyes.
  const double flicker = (f % 4 == 1 || f % 4 == 2) ? 0.15 : 0.0;
  for (int side : {-1, 1}) {
    Shape socket(kSize, kSize);
    socket.Polygon({{kMid + side * 5.0, 49},
                    {kMid + side * 24.0, 41},
                    {kMid + side * 25.0, 50},
                    {kMid + side * 9.0, 56}});
    PaintFlat(p, socket, Rgb(46, 18, 24));
    SeparateFrom(p, socket);
    Shape eye(kSize, kSize);
    eye.Polygon({{kMid + side * 8.0, 50},
                 {kMid + side * 22.0, 44.5},
                 {kMid + side * 22.5, 49.5},
                 {kMid + side * 11.0, 53.5}});
    PaintFlat(p, eye, Mix(kFireHot, kFire, 0.3 + flicker));
    Line(p, kMid + side * 10.0, 50.5, kMid + side * 20.0, 47.0, Rgb(255, 250, 210));
    Glow(p, kMid + side * 15.0, 49, 11, kFire, 0.4);
  }
  Shape brow(kSize, kSize);
  brow.Polygon({{kMid - 28, 36},
                {kMid - 6, 45},
                {kMid, 41},
                {kMid + 6, 45},
                {kMid + 28, 36},
                {kMid + 27, 41},
                {kMid + 5, 50},
                {kMid, 47},
                {kMid - 5, 50},
                {kMid - 27, 41}});
  PaintPlate(p, brow, soot, 2);

  // The maw: a furnace behind iron fangs, breathing.
  constexpr int kOpen[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  const int open = kOpen[f];
  Shape maw(kSize, kSize);
  maw.Polygon({{kMid - 22, 64}, {kMid + 22, 64}, {kMid + 16, 78.0 + open}, {kMid - 16, 78.0 + open}});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!maw.At(x, y)) continue;
      const double t = (y - 64.0) / (14.0 + open), d = std::abs(x + 0.5 - kMid) / 22;
      const double heat = 1 - std::max(std::abs(t - 0.55) * 1.6, d) + open * 0.05;
      p.SetPixel(x, y,
                 heat > 0.55  ? kFireHot
                 : heat > 0.3 ? kFire
                 : heat > 0.1 ? Rgb(190, 50, 30)
                              : Rgb(80, 20, 26));
    }
  SeparateFrom(p, maw);
  for (int i = 0; i < 6; ++i) {
    const double x = kMid - 17.5 + i * 7;
    Shape fang(kSize, kSize);
    fang.Polygon({{x - 3, 64}, {x + 3, 64}, {x, 71.0 + (i == 0 || i == 5 ? 0 : 1)}});
    if (i < 5) fang.Polygon({{x + 0.5, 79.0 + open}, {x + 4.5, 79.0 + open}, {x + 2.5, 74.0 + open}});
    PaintPlate(p, fang, bone, 1);
  }
  Shape jaw(kSize, kSize);
  jaw.Polygon({{kMid - 18, 79.0 + open},
               {kMid + 18, 79.0 + open},
               {kMid + 12, 86.0 + open},
               {kMid - 12, 86.0 + open}});
  PaintPlate(p, jaw, soot, 2);
  Glow(p, kMid, 72 + open * 0.5, 26, kFire, 0.18 + open * 0.04);
  Finalize(p);

  // The muzzles: dark bores, glowing in turn.
  for (int k = 0; k < 8; ++k) {
    const Point port = kPorts[k];
    Shape bore(kSize, kSize);
    bore.Circle(port.x, port.y, 4.2);
    PaintFlat(p, bore, Rgb(40, 16, 22));
    const int heat = (k - f + 8) % 8;
    if (heat == 0) {
      Lamp(p, port.x, port.y, 3.2, kFireHot);
    } else if (heat == 7) {
      Lamp(p, port.x, port.y, 2.4, kFire);
    } else {
      Lamp(p, port.x, port.y, 1.6, Rgb(170, 50, 30));
    }
  }
}

}  // namespace nw::picgen::machines
