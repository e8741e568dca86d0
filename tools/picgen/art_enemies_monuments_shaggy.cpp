// Shaggy: a hulking mound of russet hair whose head flies off on its own. The body (13) has
// an empty, smouldering neck, a grinning belly maw and two long arms raised to the top
// corners, where an eye in each palm spits its shots; it heaves (frames 0-3) and shakes
// itself (4-6). The head (14) is a ball of the same hair with glaring eyes and a toothy
// mouth, its side tufts flapping like wings.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"

namespace nw::picgen {
namespace {

using namespace monuments;

constexpr double kPi = 3.14159265358979;
const Colour kHair = Rgb(178, 90, 54);
const Colour kHairDeep = Rgb(110, 50, 44);
const Colour kGlare = Rgb(255, 236, 90);
const Colour kEmber = Rgb(255, 120, 40);

// Fur in tiers of pointed locks: each tier hangs its tips over the tier below, so a mass
// reads as shaggy hair. `tone(x, y)` is the light on the mass there (0..4); `sway(tier)`
// shifts a tier's tips sideways (animated).
struct Fur {
  double top;      // root line of the first tier
  double spacing;  // tier height
  double period;   // width of one lock
  double depth;    // how far the tips hang
  uint32_t seed;
};

double Triangle(double t) {
  const double f = t - std::floor(t);
  return 1 - std::abs(2 * f - 1);  // 0 between locks, 1 at a tip
}

void PaintFur(Picture& p, const Shape& region, const Fur& f, const Ramp& hair,
              const std::function<double(double, double)>& tone, const std::function<double(int)>& sway) {
  int bottom = 0;
  for (int y = 0; y < region.Height(); ++y)
    for (int x = 0; x < region.Width(); ++x)
      if (region.At(x, y)) bottom = std::max(bottom, y);
  const int tiers = static_cast<int>(std::ceil((bottom - f.top) / f.spacing)) + 1;
  // Each lock has its own length, and each tier its own offset, so the locks don't line up.
  auto hash = [&](int t, int i) {
    uint32_t v = static_cast<uint32_t>(t * 7919 + i * 104729) ^ (f.seed * 2654435761u);
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    v ^= v >> 15;
    return (v & 0xFFFF) / 65535.0;
  };
  auto lockAt = [&](int t, double x) { return (x + sway(t)) / f.period + hash(t, -1) * 3; };
  auto tipAt = [&](int t, double x) {
    const double u = lockAt(t, x);
    return f.depth * (0.55 + 0.8 * hash(t, static_cast<int>(std::floor(u)))) * Triangle(u);
  };
  for (int t = tiers - 1; t >= 0; --t) {
    const double y0 = f.top + t * f.spacing, y1 = y0 + f.spacing;
    for (int y = static_cast<int>(std::floor(y0)); y <= y1 + f.depth * 1.4; ++y)
      for (int x = 0; x < p.Width(); ++x) {
        const double tip = tipAt(t, x + 0.5);
        if (y + 0.5 > y1 + tip) continue;
        const int rootY = static_cast<int>(std::max(y0, y - tip));
        if (!region.At(x, y) && !region.At(x, rootY)) continue;
        const double along = Triangle(lockAt(t, x + 0.5));  // 1 mid-lock
        double v = tone(x + 0.5, y + 0.5) + (along - 0.5) * 1.8;
        v += (ValueNoise(x * 1.0, y * 0.15, 1.2, f.seed + t) - 0.5) * 1.0;  // strands
        // Shadow under the tips of the tier above, and a dark edge along this tier's tips.
        if (t > 0 && y + 0.5 - (y0 + tipAt(t - 1, x + 0.5)) < 3) v -= 1.4;
        const Colour c = y + 1.5 > y1 + tip ? hair[0] : ToneColour(hair, v, x, y, false);
        p.SetPixel(x, y, c);
      }
  }
}

// The light on an ellipsoid mass at (x, y), as a tone.
std::function<double(double, double)> MassTone(double cx, double cy, double rx, double ry, double bias = 0) {
  return [=](double x, double y) {
    const double nx = std::clamp((x - cx) / rx, -1.0, 1.0), ny = std::clamp((y - cy) / ry, -1.0, 1.0);
    return LightTone({nx, ny, std::sqrt(std::max(0.08, 1 - nx * nx - ny * ny))}) + bias;
  };
}

// An eye that glares from the hair: white, a hot iris and a slit pupil.
void DrawGlaringEye(Picture& p, double cx, double cy, double r, const Colour iris) {
  PaintBall(p, cx, cy, r, r * 0.8, MakeRamp(Rgb(240, 230, 200)),
            {.bias = 0.3, .shadeFloor = 0.8, .dither = false, .rim = 5});
  Spark(p, cx, cy + 0.3, r * 0.55, Mix(iris, Rgb(255, 255, 255), 0.4), iris);
  for (int y = static_cast<int>(cy - r * 0.45); y <= cy + r * 0.45; ++y)
    p.SetPixel(static_cast<int>(cx), y, kOutline);
  p.SetPixel(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 0.35), Rgb(255, 255, 255));
}

// A row of fangs along a mouth's edge: `down` fangs hang from the top lip.
void DrawFangs(Picture& p, double x0, double x1, double y, int count, double size, bool down) {
  const Ramp tooth = MakeRamp(Rgb(236, 228, 204));
  for (int k = 0; k < count; ++k) {
    const double x = x0 + (x1 - x0) * (k + 0.5) / count;
    const double len = size * (k % 2 ? 0.7 : 1.0);
    const TubePoint fang[] = {{x, y, std::max(1.6, size * 0.5)}, {x, y + (down ? len : -len), 0.5}};
    PaintTube(p, fang, tooth, {.bias = 0.4, .dither = false, .rim = 0});
  }
}

// Body poses: lift of the mass, how high the arms reach, sway of the hair, maw opening.
struct BodyPose {
  double heave, armLift, swayPhase, swayAmount, maw, shake;
};

BodyPose BodyPoseOf(int frame) {
  // 0-3: a heave that swells the mass and lifts the arms; 4-6: a shake from side to side.
  if (frame <= 3) {
    const double t = frame / 3.0;
    return {t * 3, t * 4, 0.4 + t * 0.6, 1.5 + t, 0.25 + t * 0.75, 0};
  }
  const double t = (frame - 3) / 3.0;
  return {0.5,       0.5, 0.4 + t * 2.4,
          2 + t * 3, 0.2, std::sin(t * kPi) * (frame == 5 ? 2.5 : 2.0) * (frame % 2 ? 1 : -1)};
}

// The light across a limb running through `pts`, as a tone.
std::function<double(double, double)> LimbTone(std::vector<TubePoint> pts) {
  return [pts](double x, double y) {
    double best = 1e9, ex = 0, ey = 0, r = 1;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const TubePoint a = pts[i], b = pts[i + 1];
      const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0);
      const double qx = x - (a.x + t * dx), qy = y - (a.y + t * dy), d = std::hypot(qx, qy);
      if (d < best) best = d, ex = qx, ey = qy, r = a.r + (b.r - a.r) * t;
    }
    const double nx = std::clamp(ex / (r + 3), -1.0, 1.0), ny = std::clamp(ey / (r + 3), -1.0, 1.0);
    return LightTone({nx, ny, std::sqrt(std::max(0.08, 1 - nx * nx - ny * ny))});
  };
}

void PaintBody(Picture& p, int frame) {
  const int w = p.Width(), h = p.Height();
  const BodyPose pose = BodyPoseOf(frame);
  const Ramp hair = MakeRamp(kHair), deep = MakeRamp(kHairDeep);
  const Ramp bone = MakeRamp(Rgb(232, 222, 196));
  const double cx = 72 + pose.shake, cy = 60 - pose.heave;
  // Arms first: long shaggy limbs from the shoulders up to the palms in the top corners.
  for (const double side : {-1.0, 1.0}) {
    const double palmX = 72 + side * 62, palmY = 12 - pose.armLift * 0.25;
    const double shoulderX = cx + side * 34, shoulderY = cy - 10;
    const double elbowX = 72 + side * (57 + pose.armLift * 0.5), elbowY = 46 - pose.armLift;
    const std::vector<TubePoint> arm = {
        {shoulderX, shoulderY, 11}, {elbowX, elbowY, 8}, {palmX, palmY + 6, 6}};
    Shape armShape(w, h);
    armShape.Capsule(shoulderX, shoulderY, elbowX, elbowY, 10).Capsule(elbowX, elbowY, palmX, palmY + 6, 7);
    const Fur fur{palmY, 6, 5.5, 8, side < 0 ? 1302u : 1303u};
    PaintFur(p, armShape, fur, hair, LimbTone(arm), [&](int t) {
      return std::sin(pose.swayPhase + t * 0.7) * pose.swayAmount * 0.6 + side * t * 0.4;
    });
    // The palm: a hairless pad with an eye that spits the shots, ringed with claws.
    for (int k = -2; k <= 2; ++k) {
      const double a = -kPi / 2 + k * 0.55 + side * 0.2;
      const TubePoint claw[] = {{palmX + std::cos(a) * 7, palmY + std::sin(a) * 7, 1.9},
                                {palmX + std::cos(a) * 11.5 + side * 1.5, palmY + std::sin(a) * 11.5, 0.6}};
      PaintTube(p, claw, bone, {.bias = 0.3, .dither = false, .rim = 0});
    }
    PaintBall(p, palmX, palmY, 8.6, 8, MakeRamp(Rgb(210, 150, 130)), {.shadeFloor = 0.5, .rim = 0});
    DrawGlaringEye(p, palmX - side * 0.5, palmY + 0.5, 5.6, kGlare);
    Glow(p, palmX, palmY, 11, kGlare, 0.25 + 0.15 * pose.maw);
  }
  // Legs: clawed stumps under the mass.
  for (const double side : {-1.0, 1.0}) {
    Shape foot(w, h);
    foot.Ellipse(72 + side * 30, 88, 13, 7);
    PaintShape(p, foot, deep, 4, {.texture = 0.4, .seed = 1304, .rim = 0});
    for (int k = -1; k <= 1; ++k) {
      const double x = 72 + side * 30 + k * 6;
      const TubePoint claw[] = {{x, 92, 1.9}, {x + k, 95.5, 0.7}};
      PaintTube(p, claw, bone, {.dither = false, .rim = 0});
    }
  }
  // The mass of hair.
  Shape mass(w, h);
  mass.Ellipse(cx, cy, 47, 31 + pose.heave * 0.5).Ellipse(cx, cy + 12, 51, 17);
  const Fur fur{cy - 32, 9, 10, 14, 1305};
  PaintFur(p, mass, fur, hair, MassTone(cx, cy, 52, 36), [&](int t) {
    return std::sin(pose.swayPhase + t * 0.6) * pose.swayAmount * (0.3 + t * 0.15) + pose.shake * t * 0.6;
  });
  // The empty neck: a smouldering hole where the head belongs.
  PaintBall(p, cx, cy - 28, 14, 6.5, MakeRamp(Rgb(70, 30, 40)),
            {.bias = -1.2, .shadeFloor = -1.5, .dither = false, .rim = 0});
  PaintBall(p, cx, cy - 27.5, 9, 3.6, MakeRamp(kEmber),
            {.bias = 0.5, .shadeFloor = -1.5, .dither = false, .rim = -1});
  Spark(p, cx - 1, cy - 28, 3, Rgb(255, 240, 160), kEmber);
  Glow(p, cx, cy - 25, 18, kEmber, 0.3);
  // Two mean little eyes, and the belly maw grinning through the hair.
  for (const double side : {-1.0, 1.0}) {
    DrawGlaringEye(p, cx + side * 15, cy - 6, 5.4, kGlare);
    const TubePoint brow[] = {{cx + side * 8, cy - 11, 2.2}, {cx + side * 22, cy - 15, 1.6}};
    PaintTube(p, brow, MakeRamp(kHairDeep), {.dither = false, .rim = 0});
  }
  {
    const double mawH = 4 + 7 * pose.maw, my = cy + 12;
    Shape maw(w, h);
    maw.Ellipse(cx, my, 32, mawH + 2).Ellipse(cx, my - mawH - 6, 36, mawH + 4, false);
    PaintShape(p, maw, MakeRamp(Rgb(110, 26, 40)), 3, {.bias = -0.6, .shadeFloor = -0.5, .rim = 5});
    Glow(p, cx, my, 16, kEmber, 0.25 * pose.maw);
    DrawFangs(p, cx - 26, cx + 26, my - 1.5 - mawH * 0.2, 6, 5 + pose.maw * 2.5, true);
    DrawFangs(p, cx - 20, cx + 20, my + mawH + 1, 5, 3.5 + pose.maw * 2, false);
  }
  FinishSprite(p);
}

void PaintHead(Picture& p, int frame) {
  const int w = p.Width(), h = p.Height();
  const double phase = frame * 2 * kPi / 8;
  const Ramp hair = MakeRamp(kHair);
  const double flap = std::sin(phase);
  const double bob = std::round(-flap * 1.2);
  const double cx = 30, cy = 31 + bob;
  // Wing-tufts on both sides, beating.
  for (const double side : {-1.0, 1.0}) {
    const double tipX = 30 + side * 29, tipY = 14 + flap * 10;
    Shape wing(w, h);
    const Pt outline[] = {
        {cx + side * 10, cy - 8}, {tipX, tipY}, {tipX - side * 3, tipY + 7}, {cx + side * 12, cy + 8}};
    wing.Polygon(outline);
    const Fur fur{tipY - 1, 5, 5, 5, side < 0 ? 1403u : 1404u};
    PaintFur(p, wing, fur, hair, MassTone(cx + side * 14, tipY + 6, 20, 14, -0.3),
             [&](int t) { return side * t * 1.5 + flap * 2; });
  }
  Shape ball(w, h);
  ball.Ellipse(cx, cy, 20, 19);
  const Fur fur{cy - 20, 6, 5, 7, 1401};
  PaintFur(p, ball, fur, hair, MassTone(cx, cy, 22, 22),
           [&](int t) { return std::sin(phase + t * 0.8) * 1.5; });
  // Face: glaring eyes under the fringe, a fanged mouth that chomps.
  for (const double side : {-1.0, 1.0}) DrawGlaringEye(p, cx + side * 8.5, cy - 4, 4.8, kGlare);
  const double open = 0.5 + 0.5 * std::cos(phase);
  Shape mouth(w, h);
  mouth.Ellipse(cx - 1, cy + 7, 12, 3 + 4 * open).Ellipse(cx - 1, cy + 1.5 - open * 2, 15, 4, false);
  PaintShape(p, mouth, MakeRamp(Rgb(90, 20, 36)), 2, {.bias = -0.8, .shadeFloor = -0.5, .rim = 5});
  Glow(p, cx - 1, cy + 8, 8, kEmber, 0.4 * open);
  DrawFangs(p, cx - 10, cx + 8, cy + 4.5 - open, 4, 3.2 + open * 1.2, true);
  DrawFangs(p, cx - 7, cx + 5, cy + 9.5 + open * 3, 3, 2 + open, false);
  // Scowling brows of darker hair.
  for (const double side : {-1.0, 1.0}) {
    const TubePoint brow[] = {{cx + side * 3, cy - 7.5, 1.6}, {cx + side * 13, cy - 11, 1.2}};
    PaintTube(p, brow, MakeRamp(kHairDeep), {.dither = false, .rim = 0});
  }
  FinishSprite(p);
}

}  // namespace

void DrawShaggy(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kShaggysBody, [](Picture& p, int frame, Rng&) { PaintBody(p, frame); });
  SaveEnemySheet(adat, kShaggysHead, [](Picture& p, int frame, Rng&) { PaintHead(p, frame); });
}

}  // namespace nw::picgen
