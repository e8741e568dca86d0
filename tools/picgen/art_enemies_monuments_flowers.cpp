// The grave-flowers and their Pixie-Flowers. A Grave-Flower (44) is a man-high carnivorous
// bloom on a thorny stem, rooted in a grave mound with a skull half sunk in it; its petals
// breathe round a fanged maw with a glowing throat (the shot leaves the maw). The rising
// Grave-Flower (45) is blood-red and grows from a root bulb, since it lives in the ground.
// Pixie-Flowers (58-60) are tiny blossom sprites on beating leaf wings, in three colours.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"

namespace nw::picgen {
namespace {

using namespace monuments;

constexpr double kPi = 3.14159265358979;

struct FlowerLook {
  Colour petal;
  Colour tip;
  Colour throat;
  Colour stem;
  bool rising;  // grows from a root bulb instead of a grave mound
};

void DrawLeaf(Picture& p, Pt base, double angle, double length, double width, const Ramp& ramp) {
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<TubePoint> leaf;
  for (int k = 0; k <= 8; ++k) {
    const double t = k / 8.0;
    leaf.push_back({base.x + c * length * t, base.y + s * length * t + t * t * 3,
                    width * std::sin(kPi * std::min(0.95, t * 0.9 + 0.08))});
  }
  PaintTube(p, leaf, ramp, {.dither = false, .rim = 0});
  for (int k = 2; k < 7; ++k)
    p.SetPixel(static_cast<int>(leaf[k].x), static_cast<int>(leaf[k].y), ramp[1]);  // the vein
}

void PaintGraveFlower(Picture& p, int frame, const FlowerLook& look) {
  const int w = p.Width(), h = p.Height();
  const double phase = frame * 2 * kPi / 8;
  const double sway = std::sin(phase) * 2.2;
  const double breathe = 0.5 + 0.5 * std::sin(phase + 0.8);
  const Ramp stem = MakeRamp(look.stem), petal = MakeRamp(look.petal), tip = MakeRamp(look.tip);
  const Ramp leafRamp = MakeRamp(Scale(look.stem, 1.15));
  const Ramp bone = MakeRamp(Rgb(222, 212, 180)), earth = MakeRamp(Rgb(104, 76, 56));
  const Pt head{19 + sway, 20 + std::abs(sway) * 0.3};

  // Ground: a grave mound with a half-sunk skull, or a root bulb for the one that burrows.
  if (!look.rising) {
    Shape mound(w, h);
    mound.Ellipse(20, 75, 19, 9);
    PaintShape(p, mound, earth, 5, {.texture = 0.8, .grain = 2, .seed = 4401});
    PaintBall(p, 29, 68.5, 5.2, 4.6, bone, {.bias = 0.2, .rim = 0});
    p.SetPixel(27, 68, kOutline), p.SetPixel(28, 68, kOutline), p.SetPixel(30, 68, kOutline),
        p.SetPixel(31, 68, kOutline);
    p.SetPixel(29, 70, kOutline);
    for (int x = 9; x <= 14; x += 2) p.SetPixel(x, 71 + (x % 3), earth[3]);  // pebbles
  } else {
    PaintBall(p, 20, 68, 10, 7.5, MakeRamp(Rgb(120, 70, 60)), {.texture = 0.5, .grain = 2, .seed = 4501});
    for (const double side : {-1.0, 1.0}) {
      const auto root = Curve({20 + side * 6, 72}, {20 + side * 12, 74}, {20 + side * 17, 75}, 2.0, 0.7, 6);
      PaintTube(p, root, MakeRamp(Rgb(120, 70, 60)), {.rim = 0});
    }
    for (int k = 0; k < 3; ++k) p.SetPixel(15 + k * 5, 65 + (k % 2) * 3, Rgb(170, 120, 100));
  }
  // Stem with thorns and two leaves.
  const auto stemPts = Curve({20, 68}, {17 - sway * 0.5, 46}, {head.x, head.y + 10}, 3.2, 2.4, 12);
  for (const double side : {-1.0, 1.0}) {
    const TubePoint at = stemPts[side < 0 ? 4 : 7];
    DrawLeaf(p, {at.x, at.y}, side < 0 ? kPi + 0.5 - sway * 0.08 : -0.5 - sway * 0.08, 13, 3.6, leafRamp);
  }
  PaintTube(p, stemPts, stem, {.rim = 0});
  for (int k = 3; k < 11; k += 3) {
    const TubePoint at = stemPts[k];
    const double side = k % 2 ? 1 : -1;
    const TubePoint thorn[] = {{at.x + side * 2, at.y, 1.1}, {at.x + side * 4.6, at.y - 1.5, 0.4}};
    PaintTube(p, thorn, MakeRamp(Rgb(220, 210, 170)), {.dither = false, .rim = -1});
  }
  // Petals: a darker back ring, then five broad front petals, breathing open and shut.
  const double open = 14.5 + breathe * 2.5;
  for (int ring = 0; ring < 2; ++ring) {
    const double length = ring == 0 ? open + 2 : open;
    const double width = ring == 0 ? 5.6 : 6.6;
    for (int k = 0; k < 5; ++k) {
      const double a = (ring == 0 ? kPi / 5 : 0) + k * 2 * kPi / 5 - kPi / 2 + sway * 0.04;
      const double c = std::cos(a), s = std::sin(a) * 0.9;
      std::vector<TubePoint> pts;
      for (int j = 0; j <= 8; ++j) {
        const double t = j / 8.0;
        // Curled tips bend clockwise.
        const double bend = t * t * 3;
        pts.push_back({head.x + c * length * t - s * bend, head.y + s * length * t + c * bend,
                       width * std::pow(std::sin(kPi * std::min(1.0, 0.1 + t * 0.9)), 0.8) + 0.5});
      }
      PaintTube(p, pts, ring == 0 ? MakeRamp(Scale(look.petal, 0.7)) : petal, {.dither = false, .rim = 0});
      // A lighter blush toward the tip.
      if (ring == 1) {
        const TubePoint blush[] = {{pts[5].x, pts[5].y, pts[5].r * 0.5}, {pts[7].x, pts[7].y, 0.8}};
        PaintTube(p, blush, tip, {.bias = 0.3, .dither = false, .rim = -1});
      }
    }
  }
  // The maw: a ring of fangs round a dark mouth with a glowing throat.
  const double mawR = 5.2 + breathe * 1.4;
  PaintBall(p, head.x, head.y, mawR + 1.8, mawR + 1.5, MakeRamp(Scale(look.petal, 0.5)),
            {.bias = -0.4, .rim = 5});
  PaintBall(p, head.x, head.y + 0.5, mawR, mawR - 0.3, MakeRamp(Rgb(78, 18, 36)),
            {.bias = -0.5, .dither = false, .rim = -1});
  Spark(p, head.x, head.y + 1, mawR * 0.5, Mix(look.throat, Rgb(255, 255, 230), 0.5), look.throat);
  for (int k = 0; k < 6; ++k) {
    const double a = k * 2 * kPi / 6 - kPi / 2;
    const double fx = head.x + std::cos(a) * (mawR + 0.8), fy = head.y + 0.5 + std::sin(a) * (mawR + 0.6);
    const TubePoint fang[] = {
        {fx, fy, 1.7}, {head.x + std::cos(a) * (mawR - 2.2), head.y + 0.5 + std::sin(a) * (mawR - 2.2), 0.5}};
    PaintTube(p, fang, bone, {.bias = 0.5, .dither = false, .rim = 0});
  }
  Glow(p, head.x, head.y, 12, look.throat, 0.2 + 0.15 * breathe);
  FinishSprite(p);
}

// A Pixie-Flower at 18 x 20: blossom head with a face, leaf wings, a curled stem tail.
void PaintPixie(Picture& p, int frame, Colour petalColour) {
  const Ramp petal = MakeRamp(petalColour), wing = MakeRamp(Rgb(170, 236, 150));
  const Ramp face = MakeRamp(Rgb(255, 236, 200)), stem = MakeRamp(Rgb(70, 150, 70));
  // Wings beat: up, level, down, level.
  const double beat[4] = {-1, 0, 1, 0};
  const double b = beat[frame];
  for (const double side : {-1.0, 1.0}) {
    const TubePoint leaf[] = {
        {9 + side * 3, 10, 1.2}, {9 + side * 5.8, 10 + b * 3, 2.5}, {9 + side * 8.2, 9.5 + b * 5.5, 0.6}};
    PaintTube(p, leaf, wing, {.bias = 0.4, .dither = false, .rim = 0});
  }
  const TubePoint tail[] = {{9, 12, 1.3}, {9.5, 15, 1.1}, {8, 17.5, 0.9}, {6.5, 17.2, 0.7}};
  PaintTube(p, tail, stem, {.dither = false, .rim = -1});
  // Five petals as one scalloped disc, lit from the top left, with dark creases between
  // them; the disc turns a little each frame.
  const double cx = 9, cy = 7.5, turn = frame * 2 * kPi / 20;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 18; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::hypot(dx, dy);
      const double lobe = std::cos(5 * (std::atan2(dy, dx) - turn + kPi / 2));
      if (r > 5.3 + 1.1 * lobe) continue;
      int tone = dx + dy < -2.5 ? 3 : 2;
      if (r > 4.1 + 1.1 * lobe && dx + dy > 1.5) tone = 1;
      if (lobe < -0.75 && r > 2.8) tone = 0;
      if (lobe > 0.8 && r > 4.0 && r < 5.4 && dx + dy < 0) tone = 4;
      p.SetPixel(x, y, petal[tone]);
    }
  for (int y = 5; y <= 10; ++y)
    for (int x = 6; x <= 12; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > 2.7 * 2.7) continue;
      p.SetPixel(x, y, dx + dy > 1.8 ? face[1] : dx + dy < -1.8 ? face[4] : face[3]);
    }
  p.SetPixel(7, 7, kOutline);
  p.SetPixel(10, 7, kOutline);
  p.SetPixel(7, 6, Mix(face[3], kOutline, 0.5));
  p.SetPixel(10, 6, Mix(face[3], kOutline, 0.5));
  p.SetPixel(8, 9, Mix(face[1], kOutline, 0.5));     // a little mouth
  p.SetPixel(6, 8, Mix(face[2], petalColour, 0.6));  // rosy cheeks
  p.SetPixel(11, 8, Mix(face[2], petalColour, 0.6));
  FinishSprite(p);
}

}  // namespace

void DrawGraveFlowers(const std::filesystem::path& adat) {
  const FlowerLook grave{Rgb(150, 62, 176), Rgb(236, 120, 200), Rgb(200, 255, 90), Rgb(64, 116, 64), false};
  const FlowerLook rising{Rgb(198, 36, 50), Rgb(255, 112, 96), Rgb(255, 190, 60), Rgb(84, 104, 50), true};
  SaveEnemySheet(adat, kGraveFlower, [&](Picture& p, int frame, Rng&) { PaintGraveFlower(p, frame, grave); });
  SaveEnemySheet(adat, kRisingGraveFlower,
                 [&](Picture& p, int frame, Rng&) { PaintGraveFlower(p, frame, rising); });
  const Colour pixies[3] = {Rgb(255, 110, 176), Rgb(255, 204, 50), Rgb(90, 196, 255)};
  for (int k = 0; k < 3; ++k)
    SaveEnemySheet(adat, kPixieFlower1 + k,
                   [&](Picture& p, int frame, Rng&) { PaintPixie(p, frame, pixies[k]); });
}

}  // namespace nw::picgen
