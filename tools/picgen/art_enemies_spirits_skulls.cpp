// Small skulls: a bony dome with a glaring brow, burning eyes and a jaw that snaps. The Skull
// is ivory with red fire in its eyes; the Skull Ambusher is old grey-green bone with little
// horns, asleep until it wakes with a rattle and hunts with its sockets ablaze.
#include <algorithm>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_spirits.h"
#include "art_enemies_spirits_kit.h"

namespace nw::picgen {
namespace {

using namespace spirits;

constexpr Colour kSocket = Rgb(40, 18, 40);
constexpr Colour kWhiteHot = Rgb(255, 252, 236);

struct SkullLook {
  Colour bone;
  Colour fire;
  bool horns;
};

constexpr SkullLook kSkullLook{Rgb(234, 222, 190), Rgb(255, 80, 40), false};
constexpr SkullLook kAmbusher{Rgb(176, 186, 158), Rgb(200, 255, 60), true};

// One frame's state.
struct SkullPose {
  int dx = 0, dy = 0;  // rattle
  int open = 0;        // jaw drop in pixels, 0..2
  double eyes = 1.0;   // 0 dark sockets .. 1 blazing
  bool leftOnly = false;
  double dim = 0;  // tone shift: a sleeping skull is duller
};

void PaintSkull(Picture& c, const SkullLook& look, const SkullPose& pose) {
  const int w = c.Width(), h = c.Height();
  const double cx = w / 2.0 + pose.dx;
  const double top = 2.0 + pose.dy;
  const Ramp bone = MakeRamp(look.bone);
  const Ramp fire = MakeRamp(look.fire);

  // The jaw hangs below the cheekbones, teeth up.
  const double jawTop = top + 15.0 + pose.open;
  const Shape jaw = Shape::Of(w, h, [&](double x, double y) {
    const double s = y - jawTop;
    // The jaw's hinges reach up to the cheekbones however wide it gapes.
    if (s < 0 && s >= -pose.open - 1.5) return std::fabs(x - cx) >= 3.6 && std::fabs(x - cx) <= 5.2;
    if (s < 0 || s > 3.5) return false;
    return std::fabs(x - cx) <= 5.2 - 0.25 * s * s * 0.5;
  });
  Picture jawLayer(w, h);
  Shade(jawLayer, jaw, bone, {.depth = 2.0, .gradient = 0.4, .bias = -0.1 + pose.dim});
  // Lower teeth; two front ones are missing, which shows when it gapes.
  for (int i = -4; i < 4; ++i)
    if ((i != -1 && i != 0) || pose.open == 0)
      jawLayer.SetPixel(static_cast<int>(cx) + i, static_cast<int>(jawTop), (i + 8) % 2 ? bone[4] : bone[3]);
  Stack(c, jawLayer);

  // The dome and cheekbones.
  const Shape skull = Shape::Of(w, h, [&](double x, double y) {
    const double dx = (x - cx) / 8.0, dy = (y - (top + 7.0)) / 7.0;
    if (dx * dx + dy * dy <= 1.0) return true;
    const double s = y - (top + 7.0);
    return s >= 0 && s <= 8.0 && std::fabs(x - cx) <= 6.6 - 0.06 * s * s;
  });
  Picture layer(w, h);
  Shade(layer, skull, bone, {.depth = 4.0, .gradient = 0.6, .bias = 0.2 + pose.dim});
  // A gloss on the dome and a crack down its side.
  layer.SetPixel(static_cast<int>(cx) - 4, static_cast<int>(top) + 2, bone[4]);
  layer.SetPixel(static_cast<int>(cx) - 3, static_cast<int>(top) + 2, bone[4]);
  layer.SetPixel(static_cast<int>(cx) - 5, static_cast<int>(top) + 3, bone[4]);
  constexpr int kCrack[][2] = {{3, 2}, {3, 3}, {4, 4}, {5, 4}, {5, 5}};
  for (const auto& k : kCrack)
    layer.SetPixel(static_cast<int>(cx) + k[0], static_cast<int>(top) + k[1], bone[0]);

  // Eye sockets under a scowling brow.
  const int ey = static_cast<int>(top) + 7;
  for (int side = -1; side <= 1; side += 2) {
    const double ex = cx + side * 3.4;
    for (int j = -3; j <= 2; ++j)
      for (int i = -3; i <= 2; ++i) {
        const double fx = (i + 0.5) / 2.7, fy = (j + 0.5) / 2.6;
        const double brow = 0.6 * (-side * (i + 0.5)) - 1.6;
        if (fx * fx + fy * fy > 1.0 || j < brow) continue;
        // Blazing eyes light their whole socket.
        layer.SetPixel(static_cast<int>(std::floor(ex)) + i, ey + j, pose.eyes > 1.0 ? fire[0] : kSocket);
      }
    if (pose.eyes <= 0 || (pose.leftOnly && side > 0)) continue;
    const int px = static_cast<int>(std::floor(ex)) + (side < 0 ? 0 : -1);
    const Colour core = Mix(fire[3], kWhiteHot, std::max(0.0, pose.eyes - 0.5) * 1.6);
    if (pose.eyes < 0.5) {
      layer.SetPixel(px, ey, fire[2]);
      continue;
    }
    layer.SetPixel(px, ey, core);
    layer.SetPixel(px + 1, ey, fire[3]);
    layer.SetPixel(px, ey + 1, fire[2]);
    layer.SetPixel(px + 1, ey + 1, fire[1]);
    if (pose.eyes >= 1.0) layer.SetPixel(px + (side < 0 ? -1 : 2), ey, fire[pose.eyes > 1.0 ? 2 : 1]);
    if (pose.eyes > 1.0) {
      layer.SetPixel(px, ey - 1, fire[2]);
      layer.SetPixel(px + 1, ey - 1, fire[2]);
      layer.SetPixel(px + 1, ey, core);
    }
  }
  // The nose and the upper teeth.
  const int nx = static_cast<int>(cx) - 1, ny = ey + 4;
  layer.SetPixel(nx, ny, kSocket);
  layer.SetPixel(nx + 1, ny, kSocket);
  layer.SetPixel(nx, ny + 1, kSocket);
  layer.SetPixel(nx + 1, ny + 1, kSocket);
  const int teeth = static_cast<int>(top) + 13;
  for (int i = -4; i < 4; ++i)
    layer.SetPixel(static_cast<int>(cx) + i, teeth, (i + 8) % 2 ? bone[3] : bone[2]);
  for (int i = -4; i < 4; ++i)
    layer.SetPixel(static_cast<int>(cx) + i, teeth + 1, (i + 8) % 2 ? bone[4] : kSocket);
  Stack(c, layer);

  if (look.horns) {
    // Stubby horns curling up from the temples.
    Shape horns(w, h);
    for (int side = -1; side <= 1; side += 2)
      AddCurve(horns, cx + side * 5.0, top + 3.0, cx + side * 8.0, top + 2.0, cx + side * 7.4, top - 1.0, 1.7,
               0.5);
    Picture hornLayer(w, h);
    Shade(hornLayer, horns, MakeRamp(Rgb(120, 96, 86)),
          {.depth = 1.5, .gradient = 0.3, .bias = 0.5, .maxTone = 4});
    Stack(c, hornLayer);
  }

  // The mouth between the jaws glows with the same fire as the eyes.
  for (int gap = 0; gap < pose.open; ++gap)
    for (int i = -3; i < 3; ++i) {
      const int x = static_cast<int>(cx) + i, y = teeth + 2 + gap;
      if (c.GetPixel(x, y) == kOutline || c.GetPixel(x, y) == kBlack)
        c.SetPixel(x, y,
                   pose.eyes > 0.5 && gap == pose.open - 1 && std::abs(i + 0.5) < 2 ? fire[1] : kSocket);
    }
}

SkullPose SkullFrame(int frame) {
  // Chomping as it homes in: the jaw opens and shuts once per loop, the eyes flicker.
  constexpr int kOpen[] = {0, 1, 2, 2, 1, 0, 0, 1};
  SkullPose p;
  p.open = kOpen[frame % 8];
  p.eyes = frame % 4 == 2 ? 0.8 : 1.0;
  return p;
}

SkullPose AmbusherFrame(int frame) {
  SkullPose p;
  if (frame == 0) {  // asleep: dark sockets, jaw shut, dull and sunk a little
    p.eyes = 0;
    p.dy = 1;
    p.dim = -0.4;
    return p;
  }
  if (frame < 8) {
    // Waking: a spark in one eye, both eyes kindling, a rattle, then a shriek.
    struct Step {
      int dx, dy, open;
      double eyes;
      bool leftOnly;
    };
    constexpr Step kWake[] = {{0, 1, 0, 0.3, true},   {0, 1, 0, 0.3, false}, {0, 0, 0, 0.6, false},
                              {-1, 0, 1, 0.8, false}, {1, 0, 0, 0.8, false}, {-1, 0, 1, 1.0, false},
                              {0, 0, 2, 1.4, false}};
    const Step& s = kWake[frame - 1];
    p.dx = s.dx, p.dy = s.dy, p.open = s.open, p.eyes = s.eyes, p.leftOnly = s.leftOnly;
    p.dim = frame < 3 ? -0.3 : 0.0;
    return p;
  }
  // Hunting: blazing eyes and a jaw that snaps twice a loop, looping 8..15.
  constexpr int kOpen[] = {2, 1, 0, 1, 2, 1, 0, 1};
  const int k = frame - 8;
  p.open = kOpen[k];
  p.eyes = k % 4 == 3 ? 1.2 : 1.4;
  p.dy = k % 4 < 2 ? 0 : 1;
  return p;
}

}  // namespace

void DrawSkulls(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kSkull, [](Picture& c, int frame, Rng&) {
    PaintSkull(c, kSkullLook, SkullFrame(frame));
    ClosePinholes(c);
  });
  SaveEnemySheet(adat, kSkullAmbusher, [](Picture& c, int frame, Rng&) {
    PaintSkull(c, kAmbusher, AmbusherFrame(frame));
    ClosePinholes(c);
  });
}

}  // namespace nw::picgen
