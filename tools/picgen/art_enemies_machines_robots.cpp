// The factory's robots, in factory steel and hazard yellow: the stomping Robomb with its
// mortar and a Hunter Robo riding inside, the jet-driven Hunter Robo with its red glare, the
// rotor-borne Patrol Robo with its one curious lens, and the Teleporter gate that beams
// Hunter Robos in. All walk or fly both ways, so all face the viewer.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_enemies_machines_kit.h"
#include "art_enemies_machines_parts.h"

namespace nw::picgen::machines {
namespace {

constexpr Colour kHunterRed = Rgb(255, 50, 40);
constexpr Colour kEnergy = Rgb(90, 230, 255);

// A jet flame pointing down from (cx, top), `length` long: white core, yellow, orange tip.
void JetFlame(Picture& p, double cx, double top, double length, double halfWidth) {
  for (int y = static_cast<int>(top); y < static_cast<int>(top + length); ++y) {
    const double t = (y + 0.5 - top) / length;
    const double w = halfWidth * (1 - t * t);
    for (int x = static_cast<int>(cx - halfWidth) - 1; x <= static_cast<int>(cx + halfWidth) + 1; ++x) {
      const double d = std::abs(x + 0.5 - cx);
      if (d > w) continue;
      const Colour c = t < 0.3 && d < w * 0.5 ? Rgb(255, 250, 220)
                       : t < 0.6              ? Rgb(255, 200, 70)
                                              : Rgb(255, 110, 40);
      p.SetPixel(x, y, c);
    }
  }
}

// A jagged electric arc from a to b, drawn as light.
void Arc(Picture& p, Point a, Point b, int seed, Colour colour) {
  Rng rng(static_cast<uint64_t>(seed) * 7919 + 13);
  constexpr int kSteps = 6;
  Point prev = a;
  const double nx = -(b.y - a.y), ny = b.x - a.x, len = std::hypot(nx, ny);
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps, off = i == kSteps ? 0 : (rng.Uniform() - 0.5) * 6;
    const Point q{a.x + (b.x - a.x) * t + nx / len * off, a.y + (b.y - a.y) * t + ny / len * off};
    Line(p, prev.x, prev.y, q.x, q.y, colour);
    prev = q;
  }
}

}  // namespace

void PaintRobomb(Picture& p, int frame) {
  const int w = p.Width(), h = p.Height();
  const Material hull = MakeMaterial(Rgb(126, 138, 160), Finish::kMetal, 0.06, 5301);
  const Material steel = MakeMaterial(kSteel, Finish::kMetal, 0.04, 5302);
  const Material paint = MakeMaterial(kHazard, Finish::kMetal, 0.04, 5303);
  // The walk: both feet down, left lifted, both down and squashed, right lifted.
  constexpr int kLift[4][2] = {{0, 0}, {3, 0}, {0, 0}, {0, 3}};
  constexpr int kBody[4] = {0, -1, 1, -1};
  const int by = kBody[frame % 4];

  for (int side = 0; side < 2; ++side) {
    const double lx = side == 0 ? 12.0 : 34.0, lift = kLift[frame % 4][side];
    Shape leg(w, h);
    leg.Box(static_cast<int>(lx) - 2, 24 + by, static_cast<int>(lx) + 1, static_cast<int>(31 - lift));
    PaintBarrelY(p, leg, steel, lx, 2.5);
    Shape foot(w, h);
    foot.RoundBox(static_cast<int>(lx) - 6, static_cast<int>(30 - lift), static_cast<int>(lx) + 5,
                  static_cast<int>(34 - lift), 2);
    PaintPlate(p, foot, paint, 1);
  }
  // The mortar on top, where its shell leaves straight up.
  Shape tube(w, h);
  tube.Box(17, 1 + by, 24, 12 + by);
  PaintBarrelY(p, tube, steel, 21, 4);
  Shape band(w, h);
  band.Box(16, 4 + by, 25, 7 + by);
  PaintBarrelY(p, band, paint, 21, 5);
  HazardStripes(p, band, 4, 0);
  Shape mouth(w, h);
  mouth.Ellipse(21, 1.8 + by, 4.5, 1.6);
  PaintFlat(p, mouth, Rgb(40, 30, 40));
  SeparateFrom(p, mouth);

  // The bomb-shaped hull with its warning band.
  Shape body(w, h);
  body.Ellipse(23, 19.5 + by, 20, 10);
  PaintDome(p, body, hull, 20, 15 + by, 22, 13);
  // A hard hat of hazard yellow over the steel belly.
  Shape cap(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5 - 23) / 20;
      if (y + 0.5 < 17.5 + by + 2.5 * std::sqrt(std::max(0.0, 1 - u * u))) cap.Set(x, y, true);
    }
  cap.Intersect(body);
  PaintDome(p, cap, paint, 20, 15 + by, 22, 13);
  Shape stripe(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double u = (x + 0.5 - 23) / 19.5, mid = 23 + by + 2.5 * std::sqrt(std::max(0.0, 1 - u * u));
      if (std::abs(y + 0.5 - mid) < 1.6) stripe.Set(x, y, true);
    }
  stripe.Intersect(body);
  HazardStripes(p, stripe, 6, 0);
  // The porthole: the Hunter Robo it carries glares out through the glass.
  Shape rim(w, h);
  rim.Circle(23, 15 + by, 6.5);
  PaintDome(p, rim, steel, 22, 14 + by, 7, 7);
  Shape glass(w, h);
  glass.Circle(23, 15 + by, 4.5);
  PaintDome(p, glass, MakeMaterial(Rgb(60, 70, 110), Finish::kMetal, 0.0, 5304), 21, 13 + by, 6, 6, false);
  Lamp(p, 23 + (frame % 4 == 1 ? -1 : frame % 4 == 3 ? 1 : 0), 16 + by, 1.4, kHunterRed);
  p.SetPixel(20, 12 + by, Rgb(230, 240, 255));
  for (int x : {8, 36}) Rivet(p, x, 17 + by, steel.ramp);
  // Side lamps, blinking left and right with the steps.
  Lamp(p, 8, 13 + by, 1.3, frame % 2 == 0 ? Rgb(255, 190, 50) : Rgb(150, 90, 40));
  Lamp(p, 38, 13 + by, 1.3, frame % 2 == 1 ? Rgb(255, 190, 50) : Rgb(150, 90, 40));
  Finalize(p);
}

void PaintHunterRobo(Picture& p, int frame) {
  const int w = p.Width(), h = p.Height();
  const Material armour = MakeMaterial(Rgb(84, 92, 116), Finish::kMetal, 0.05, 5401);
  const Material steel = MakeMaterial(kSteel, Finish::kMetal, 0.04, 5402);
  const Material paint = MakeMaterial(kHazard, Finish::kMetal, 0.04, 5403);
  constexpr int kBob[5] = {0, 1, 1, 0, -1};
  constexpr double kFlame[5] = {6, 4.5, 7, 5, 3.5};
  constexpr int kClaw[5] = {0, 1, 2, 1, 0};
  const int by = kBob[frame % 5] + 1, claw = kClaw[frame % 5];

  // Blade arms, twitching open and shut.
  for (int side : {-1, 1}) {
    const double sx = 11 + side * 6.0;
    Shape arm(w, h);
    arm.Capsule({sx, 16.0 + by}, {11 + side * (9.0 + claw * 0.5), 22.0 + by}, 3.5);
    PaintBarrelY(p, arm, steel, sx, 2);
    Shape blade(w, h);
    const double bx = 11 + side * (9.0 + claw * 0.5);
    blade.Polygon({{bx - side * 1.5, 21.0 + by}, {bx + side * 1.5, 21.0 + by}, {bx - side * 2.5, 29.0 + by}});
    PaintPlate(p, blade, MakeMaterial(Rgb(200, 206, 220), Finish::kMetal, 0.02, 5404), 1);
  }
  // The jet under it, flickering.
  Shape nozzle(w, h);
  nozzle.Polygon({{7.5, 22.0 + by}, {14.5, 22.0 + by}, {13, 27.0 + by}, {9, 27.0 + by}});
  PaintBarrelY(p, nozzle, steel, 11, 3.5);
  // The body: a narrow wedge of dark armour with a hazard chevron.
  Shape torso(w, h);
  torso.Polygon({{4.5, 12.0 + by}, {17.5, 12.0 + by}, {15, 24.0 + by}, {7, 24.0 + by}});
  PaintPlate(p, torso, armour, 1);
  Shape chevron(w, h);
  chevron.Polygon(
      {{6, 16.0 + by}, {11, 19.0 + by}, {16, 16.0 + by}, {16, 18.5 + by}, {11, 21.5 + by}, {6, 18.5 + by}});
  chevron.Intersect(torso);
  PaintPlate(p, chevron, paint, 0, false);
  // The head: a horned helmet with a V-shaped visor that glares red.
  Shape horns(w, h);
  horns.Polygon({{1.5, 0.5 + by}, {9, 5.0 + by}, {5, 9.0 + by}})
      .Polygon({{20.5, 0.5 + by}, {13, 5.0 + by}, {17, 9.0 + by}});
  PaintPlate(p, horns, steel, 1);
  Shape head(w, h);
  head.Polygon(
      {{4, 5.0 + by}, {18, 5.0 + by}, {18, 10.0 + by}, {14, 14.0 + by}, {8, 14.0 + by}, {4, 10.0 + by}});
  PaintPlate(p, head, armour, 1);
  Shape visor(w, h);
  visor.Polygon(
      {{5, 7.0 + by}, {11, 10.0 + by}, {17, 7.0 + by}, {17, 9.0 + by}, {11, 12.0 + by}, {5, 9.0 + by}});
  PaintFlat(p, visor, frame % 5 == 2 ? Mix(kHunterRed, Rgb(255, 240, 200), 0.4) : kHunterRed);
  Glow(p, 11, 9.5 + by, 6, kHunterRed, frame % 5 == 2 ? 0.6 : 0.35);
  p.SetPixel(11, 10 + by, Rgb(255, 240, 200));
  p.SetPixel(10, 10 + by, Rgb(255, 200, 150));
  Finalize(p);
  JetFlame(p, 11, 28.0 + by, kFlame[frame % 5], 2.6);
}

void PaintPatrolRobo(Picture& p, int frame) {
  const int w = p.Width(), h = p.Height();
  const Material paint = MakeMaterial(kHazard, Finish::kMetal, 0.05, 5501);
  const Material steel = MakeMaterial(kSteel, Finish::kMetal, 0.04, 5502);
  const Material dark = MakeMaterial(kGunmetal, Finish::kMetal, 0.04, 5503);
  constexpr double kReach[4] = {9.5, 6.5, 1.5, 6.5};
  constexpr int kBob[4] = {0, 1, 1, 0};
  constexpr int kLook[4] = {-1, 0, 1, 0};
  const int by = kBob[frame % 4];

  // The rotor that carries it.
  Shape mast(w, h);
  mast.Box(10, 3 + by, 11, 8 + by);
  PaintPlate(p, mast, steel, 0);
  Shape blade(w, h);
  blade.Capsule({11 - kReach[frame % 4], 2.5 + by}, {11 + kReach[frame % 4], 2.5 + by}, 2.6);
  PaintBarrelX(p, blade, steel, 2.5 + by, 1.5);
  // Little arms hanging at its sides.
  for (int side : {-1, 1}) {
    Shape arm(w, h);
    arm.Capsule({11 + side * 7.0, 17.0 + by}, {11 + side * 9.0, 23.0 + by - (frame % 4 == 2 ? side : 0)}, 3);
    PaintBarrelY(p, arm, steel, 11 + side * 8.0, 1.5);
  }
  // A stubby skirt with warning stripes and a downward lamp.
  Shape skirt(w, h);
  skirt.Polygon({{5, 22.0 + by}, {17, 22.0 + by}, {14.5, 30.0 + by}, {7.5, 30.0 + by}});
  PaintPlate(p, skirt, steel, 1);
  HazardStripes(p, skirt, 4, frame % 4);
  // The round yellow body and its one big lens, looking about as it drifts.
  Shape body(w, h);
  body.Ellipse(11, 15.5 + by, 9, 9);
  PaintDome(p, body, paint, 10, 13 + by, 10, 10);
  Shape rim(w, h);
  rim.Circle(11 + kLook[frame % 4], 15 + by, 5);
  PaintDome(p, rim, dark, 10 + kLook[frame % 4], 14 + by, 5.5, 5.5);
  Shape lens(w, h);
  lens.Circle(11 + kLook[frame % 4], 15 + by, 3.3);
  PaintFlat(p, lens, Rgb(30, 90, 120));
  Lamp(p, 11 + kLook[frame % 4], 15.2 + by, 2.0, Rgb(80, 230, 255));
  Finalize(p);
  // Its search lamp, a small warm point under the skirt.
  p.SetPixel(10, 31 + by, Rgb(255, 220, 120));
  p.SetPixel(11, 31 + by, Rgb(255, 220, 120));
  if (frame % 2 == 0) p.SetPixel(10 + frame / 2, 32 + by, Rgb(255, 160, 60));
}

void PaintTeleporter(Picture& p, int frame) {
  const int w = p.Width(), h = p.Height();
  const Material steel = MakeMaterial(kSteel, Finish::kMetal, 0.05, 5601);
  const Material dark = MakeMaterial(kGunmetal, Finish::kMetal, 0.05, 5602);
  const Material copper = MakeMaterial(Rgb(200, 116, 60), Finish::kMetal, 0.03, 5603);
  const Material orb = MakeMaterial(Rgb(80, 190, 240), Finish::kMetal, 0.0, 5604);
  const bool beaming = frame >= 4;
  const int pulse = frame % 2;

  // The two coil pylons.
  for (int side : {-1, 1}) {
    const double cx = 50 + side * 31.0;
    Shape tower(w, h);
    tower.Polygon({{cx - 7, 46}, {cx + 7, 46}, {cx + 4, 13}, {cx - 4, 13}});
    PaintBarrelY(p, tower, dark, cx, 7);
    for (int y = 18; y <= 40; y += 5) {
      Shape coil(w, h);
      const double half = 4.5 + (y - 13) * 3.0 / 33;
      coil.RoundBox(static_cast<int>(cx - half - 1), y, static_cast<int>(cx + half), y + 2, 1);
      PaintBarrelY(p, coil, copper, cx, half + 1);
    }
    Shape ball(w, h);
    ball.Circle(cx, 9, 6);
    PaintDome(p, ball, orb, cx - 1.5, 7.5, 6.5, 6.5);
  }
  // The gantry and its emitter head over the bay.
  Shape beam(w, h);
  beam.Box(23, 5, 76, 9);
  PaintPlate(p, beam, steel, 1);
  Shape head(w, h);
  head.Polygon({{39, 4}, {60, 4}, {56, 14}, {43, 14}});
  PaintPlate(p, head, dark, 2);
  Shape lens(w, h);
  lens.Box(44, 13, 55, 14);
  PaintFlat(p, lens, beaming ? Rgb(230, 255, 255) : Mix(kEnergy, Rgb(40, 60, 80), pulse ? 0.2 : 0.5));
  // The plinth with chasing lights and warning stripes.
  Shape plinth(w, h);
  plinth.Polygon({{2, 57}, {6, 45}, {93, 45}, {97, 57}});
  PaintPlate(p, plinth, steel, 2);
  Shape stripe(w, h);
  stripe.Box(0, 52, w - 1, 55).Intersect(plinth);
  HazardStripes(p, stripe, 8, frame * 2);
  // The pad the robots appear on.
  Shape pad(w, h);
  pad.Ellipse(49.5, 45.5, 17, 3.5);
  PaintDome(p, pad, dark, 47, 44, 18, 5);
  Shape padLight(w, h);
  padLight.Ellipse(49.5, 45.5, 12, 2);
  PaintFlat(p, padLight,
            beaming ? Rgb(220, 255, 255) : Mix(kEnergy, Rgb(30, 50, 70), frame % 4 == 0 ? 0.1 : 0.45));
  Finalize(p);

  // Lights along the plinth, chasing towards the middle.
  for (int i = 0; i < 8; ++i) {
    const int x = i < 4 ? 12 + i * 7 : 66 + (i - 4) * 7;
    const bool lit = beaming || (i < 4 ? (i + 4 - frame % 4) % 4 == 0 : (7 - i + 4 - frame % 4) % 4 == 0);
    p.SetPixel(x, 48, lit ? Rgb(255, 240, 180) : Rgb(120, 90, 40));
    p.SetPixel(x + 1, 48, lit ? Rgb(255, 200, 60) : Rgb(100, 76, 36));
    p.SetPixel(x, 49, lit ? Rgb(255, 200, 60) : Rgb(100, 76, 36));
    p.SetPixel(x + 1, 49, lit ? Rgb(230, 150, 40) : Rgb(80, 60, 30));
  }
  // The orbs hum; sparks crawl over them.
  for (int side : {-1, 1}) {
    const double cx = 50 + side * 31.0;
    Glow(p, cx, 9, 5 + pulse, kEnergy, beaming ? 0.8 : 0.45);
    p.SetPixel(static_cast<int>(cx - 2), 7, Rgb(240, 255, 255));
    if (!beaming)
      Arc(p, {cx, 4}, {cx + side * 5.0, 1 + pulse * 2.0}, frame * 2 + (side > 0), Rgb(170, 245, 255));
  }
  if (!beaming) {
    // A faint shimmer rising in the empty bay: the gate is live.
    for (int i = 0; i < 5; ++i) {
      const int sx = 42 + (i * 29) % 16, sy = 42 - (i * 11 + frame * 7) % 28;
      p.SetPixel(sx, sy, i % 2 ? Rgb(70, 170, 210) : Rgb(140, 230, 255));
      if (i % 2 == 0) p.SetPixel(sx, sy + 1, Rgb(50, 110, 150));
    }
  } else {
    // The beam-out: a blazing column from emitter to pad, arcs leaping in from the orbs.
    const double half = frame == 4 ? 9.5 : 5.5;
    for (int y = 15; y <= 45; ++y)
      for (int x = static_cast<int>(49.5 - half); x < static_cast<int>(49.5 + half); ++x) {
        const double d = std::abs(x + 0.5 - 49.5) / half;
        const bool flicker = ((x * 7 + y * 3 + frame) % 11) == 0;
        const Colour c = d < 0.35 ? Rgb(250, 255, 255) : d < 0.7 ? Rgb(160, 245, 255) : Rgb(60, 190, 240);
        p.SetPixel(x, y, flicker && d > 0.35 ? Rgb(230, 255, 255) : c);
      }
    Glow(p, 49.5, 30, frame == 4 ? 20 : 13, kEnergy, 0.5);
    for (int side : {-1, 1}) {
      const double cx = 50 + side * 31.0;
      Arc(p, {cx - side * 5.0, 10}, {49.5 + side * half, 22.0 + frame * 3}, frame * 5 + side,
          Rgb(220, 255, 255));
    }
    // Rising sparks as the beam thins.
    if (frame == 5)
      for (int i = 0; i < 7; ++i) {
        const int sx = 38 + (i * 37) % 24, sy = 16 + (i * 53) % 26;
        p.SetPixel(sx, sy, Rgb(230, 255, 255));
        p.SetPixel(sx, sy + 1, Rgb(90, 210, 250));
      }
  }
}

}  // namespace nw::picgen::machines
