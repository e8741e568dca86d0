// The Constructor: a grumpy flying block-layer in hazard yellow. Twin rotors keep it up, the
// next Blockhead waits in the chute between its jaws, and the drills on its arms sit on the
// two bottom corners, where it chews away the building blocks it floats over. The Blockhead
// it drops is the building block itself, so a landed one becomes the tile seamlessly.
#include <algorithm>
#include <cmath>

#include "art_enemies_machines_kit.h"
#include "art_enemies_machines_parts.h"
#include "art_tilesets_blockhead.h"

namespace nw::picgen::machines {
namespace {

constexpr int kW = 80, kH = 100;

// A rotor seen edge-on: the blade's reach shrinks and grows as it turns.
void PaintRotor(Picture& p, double cx, double y, int phase, const Material& steel, const Material& blade) {
  constexpr double kReach[4] = {17, 12, 2.5, 12};
  const double reach = kReach[phase % 4];
  Shape mast(kW, kH);
  mast.Box(static_cast<int>(cx) - 2, static_cast<int>(y), static_cast<int>(cx) + 1, static_cast<int>(y) + 10);
  PaintBarrelY(p, mast, steel, cx, 2.5);
  // The blur of the turning blade, a faint disc edge.
  if (phase % 2 == 1)
    for (double x = cx - 17; x <= cx + 17; x += 1) {
      const double dy = 1.8 * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / 17, 2)));
      p.SetPixel(static_cast<int>(x), static_cast<int>(y + dy), Mix(blade.ramp[1], kOutline, 0.3));
    }
  Shape b(kW, kH);
  b.Capsule({cx - reach, y}, {cx + reach, y}, phase % 4 == 2 ? 3.5 : 3);
  PaintBarrelX(p, b, blade, y, 2.0);
  Shape hub(kW, kH);
  hub.Circle(cx, y, 3);
  PaintDome(p, hub, steel, cx, y, 3, 3);
}

// A mini building block, the next Blockhead waiting in the chute.
void PaintLoadedBlock(Picture& p, int x0, int y0) {
  Shape block(kW, kH);
  block.RoundBox(x0, y0, x0 + 17, y0 + 15, 2);
  PaintPlate(p, block, MakeMaterial(Rgb(158, 146, 128), Finish::kMatte, 0.08, 3203), 2);
  const Colour hole = Rgb(60, 48, 52);
  Line(p, x0 + 3, y0 + 4, x0 + 7, y0 + 5, Rgb(120, 108, 96));
  Line(p, x0 + 14, y0 + 4, x0 + 10, y0 + 5, Rgb(120, 108, 96));
  for (int ex : {x0 + 4, x0 + 11}) {
    p.SetPixel(ex, y0 + 7, hole);
    p.SetPixel(ex + 1, y0 + 7, hole);
    p.SetPixel(ex + 1, y0 + 7, Rgb(255, 196, 70));
  }
  Line(p, x0 + 5, y0 + 11, x0 + 12, y0 + 11, hole);
}

// A drill bit pointing down, its spiral turning with the frame.
void PaintDrill(Picture& p, double cx, double top, int phase, const Material& steel) {
  Shape bit(kW, kH);
  bit.Polygon({{cx - 6.5, top}, {cx + 6.5, top}, {cx + 0.8, top + 15}, {cx - 0.8, top + 15}});
  PaintBarrelY(p, bit, steel, cx, 6.5);
  // The flutes: dark slanting bands that climb as the bit turns.
  for (int y = static_cast<int>(top) + 1; y < static_cast<int>(top) + 15; ++y)
    for (int x = static_cast<int>(cx) - 7; x <= static_cast<int>(cx) + 7; ++x)
      if (bit.At(x, y) && ((x - static_cast<int>(cx)) + 2 * y + phase * 2) % 6 == 0)
        p.SetPixel(x, y, steel.ramp[0]);
  Shape collar(kW, kH);
  collar.Box(static_cast<int>(cx) - 7, static_cast<int>(top) - 4, static_cast<int>(cx) + 6,
             static_cast<int>(top));
  PaintPlate(p, collar, MakeMaterial(kGunmetal, Finish::kMetal, 0.04, 3204), 1);
}

}  // namespace

void PaintConstructor(Picture& p, int frame) {
  constexpr int kBob[4] = {0, 1, 2, 1};
  const int dy = kBob[frame % 4];
  const Material paint = MakeMaterial(kHazard, Finish::kMetal, 0.05, 3201);
  const Material steel = MakeMaterial(kSteel, Finish::kMetal, 0.05, 3202);
  const Material dark = MakeMaterial(kGunmetal, Finish::kMetal, 0.05, 3205);

  PaintRotor(p, 19, 5 + dy, frame, steel, dark);
  PaintRotor(p, 61, 5 + dy, frame + 2, steel, dark);

  // Arms down the sides to the drills on the bottom corners.
  for (int side : {-1, 1}) {
    const double sx = side < 0 ? 0.0 : kW - 1.0;
    const Point shoulder{40 + side * 26.0, 44.0 + dy}, elbow{sx - side * 6.0, 58.0 + dy},
        wrist{sx - side * 7.0, 76.0 + dy};
    Shape upper(kW, kH);
    upper.Capsule(shoulder, elbow, 8);
    PaintBarrelX(p, upper, dark, elbow.y - 2, 4);
    Shape fore(kW, kH);
    fore.Capsule(elbow, wrist, 7);
    PaintBarrelY(p, fore, steel, elbow.x - 1, 3.5);
    Shape piston(kW, kH);
    piston.Capsule({shoulder.x - side * 3, shoulder.y + 8}, {wrist.x + side * 3, wrist.y - 6}, 3);
    PaintBarrelY(p, piston, steel, wrist.x + side * 3, 1.5);
    Shape joint(kW, kH);
    joint.Circle(elbow.x, elbow.y, 4.5);
    PaintDome(p, joint, paint, elbow.x, elbow.y, 4.5, 4.5);
    Rivet(p, static_cast<int>(elbow.x) - 1, static_cast<int>(elbow.y) - 1, steel.ramp);
    PaintDrill(p, wrist.x, 82 + dy, frame, steel);
  }

  // The chute under the cab and the jaws holding the next block.
  Shape chute(kW, kH);
  chute.Polygon({{24, 58.0 + dy}, {56, 58.0 + dy}, {52, 70.0 + dy}, {28, 70.0 + dy}});
  PaintPlate(p, chute, dark, 2);
  const int open = kBob[(frame + 1) % 4];
  PaintLoadedBlock(p, 31, 70 + dy + open);
  for (int side : {-1, 1}) {
    const double x = 40 + side * (12.0 + open);
    Shape jaw(kW, kH);
    jaw.Capsule({x, 68.0 + dy}, {x + side * 1.5, 84.0 + dy}, 5)
        .Capsule({x + side * 1.5, 84.0 + dy}, {x - side * 4.5, 91.0 + dy}, 4);
    PaintBarrelY(p, jaw, steel, x, 3);
  }

  // The cab: a yellow box with a steel roof, hazard stripes on its skirt.
  Shape cab(kW, kH);
  cab.RoundBox(10, 15 + dy, 69, 61 + dy, 6);
  PaintPlate(p, cab, paint, 2);
  Shape skirt(kW, kH);
  skirt.Box(10, 53 + dy, 69, 61 + dy).Intersect(cab);
  HazardStripes(p, skirt, 8, 0);
  Line(p, 12, 52 + dy, 67, 52 + dy, paint.ramp[0]);
  Shape roof(kW, kH);
  roof.RoundBox(16, 12 + dy, 63, 19 + dy, 3);
  PaintPlate(p, roof, steel, 1);
  for (int x = 13; x <= 64; x += 51) {
    Rivet(p, x, 24 + dy, steel.ramp);
    Rivet(p, x, 47 + dy, steel.ramp);
  }

  // The beacon: it blinks as it works.
  Shape beaconBase(kW, kH);
  beaconBase.Box(36, 8 + dy, 43, 12 + dy);
  PaintPlate(p, beaconBase, dark, 1);
  Lamp(p, 40, 7 + dy, 3, frame < 2 ? Rgb(255, 150, 30) : Rgb(150, 70, 30));

  // The face: two glaring cab windows under a heavy brow, and a grille of clenched teeth.
  const Colour glass = Rgb(40, 34, 56);
  for (int side : {-1, 1}) {
    Shape window(kW, kH);
    const int x0 = side < 0 ? 17 : 44;
    window.RoundBox(x0, 27 + dy, x0 + 18, 39 + dy, 3);
    PaintFlat(p, window, glass);
    SeparateFrom(p, window);
    Line(p, x0 + 2, 29 + dy, x0 + 6, 29 + dy, Rgb(90, 90, 130));
    // The pupils glare down and in: at whatever it is about to build on.
    Lamp(p, 40 + side * 8.5, 35.5 + dy, 3.2, Rgb(255, 190, 60));
  }
  Shape brow(kW, kH);
  brow.Polygon(
      {{14, 21.0 + dy}, {40, 29.0 + dy}, {66, 21.0 + dy}, {66, 26.0 + dy}, {40, 34.0 + dy}, {14, 26.0 + dy}});
  PaintPlate(p, brow, steel, 1);
  Shape grille(kW, kH);
  grille.RoundBox(25, 42 + dy, 54, 50 + dy, 2);
  PaintPlate(p, grille, dark, 1);
  for (int x = 28; x <= 51; x += 4) {
    Shape tooth(kW, kH);
    tooth.Box(x, 43 + dy, x + 2, 49 + dy);
    PaintBarrelY(p, tooth, steel, x + 1.5, 2, false);
  }
  Finalize(p);
}

void PaintBlockhead(Picture& p) {
  DrawBuildingBlock(p, 0, 0, false);
  // Black is "nothing" in a sprite: the block must be solid all through.
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x)
      if (p.GetPixel(x, y) == kBlack) p.SetPixel(x, y, kOutline);
}

}  // namespace nw::picgen::machines
