// The Giant Skull (39): a cracked, old-bone skull taller than the hero's balloon, chattering
// its jaw and burning with red ghost-light in its sockets while it bounces about.
#include <algorithm>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"

namespace nw::picgen {
namespace {

using namespace monuments;

constexpr double kPi = 3.14159265358979;

enum : int { kBone, kSocket, kEyeFire, kTooth, kMaterials };

struct SkullPose {
  double jaw;   // radians open
  double tilt;  // radians, a sway as it bounces
  double fire;  // 0..1 pulse of the eye-light
};

SkullPose SkullPoseOf(int frame) {
  constexpr double kJaw[8] = {0.02, 0.12, 0.26, 0.34, 0.26, 0.12, 0.03, 0.0};
  const double phase = frame * 2 * kPi / 8;
  return {kJaw[frame], 0.05 * std::sin(phase), 0.65 + 0.35 * std::cos(phase)};
}

double SkullModel(Vec3 p, int& material, const SkullPose& pose) {
  // Sway about the middle of the skull.
  const Vec3 centre{0, 70, 0};
  p = RotateZ(p - centre, -pose.tilt) + centre;
  const Vec3 m{std::abs(p.x), p.y, p.z};

  double cranium = SdEllipsoid(p, {0, 44, -2}, {45, 42, 38});
  cranium = SmoothUnion(cranium, SdEllipsoid(m, {28, 73, 14}, {14, 9, 14}), 6);   // cheekbones
  cranium = SmoothUnion(cranium, SdEllipsoid(p, {0, 86, 12}, {27, 15, 22}), 8);   // upper jaw
  cranium = SmoothUnion(cranium, SdCapsule(m, {5, 50, 31}, {28, 44, 25}, 6), 5);  // scowling brow
  // Temples pinch in a little under the dome.
  cranium = SmoothCut(cranium, SdEllipsoid(m, {52, 70, -4}, {12, 20, 26}), 8);
  // Sockets and the nose hole.
  const double socket = SdEllipsoid(m, {17, 61, 34}, {14, 13, 16});
  cranium = SmoothCut(cranium, socket, 3);
  const Vec3 n = RotateZ(m - Vec3{3.4, 80, 36}, -0.35);
  cranium = SmoothCut(cranium, SdEllipsoid(n, {0, 0, 0}, {4.4, 9, 12}), 1.5);

  material = kBone;
  double d = cranium;
  // Deep in the sockets: darkness, and a burning ember.
  double hollow = std::min(SdEllipsoid(m, {17, 61, 20}, {13, 12, 8}), SdEllipsoid(p, {0, 80, 24}, {7, 9, 5}));
  hollow = std::min(hollow, SdEllipsoid(p, {0, 106, 6}, {21, 10, 14}));  // the throat
  if (hollow < d) d = hollow, material = kSocket;
  const double ember = SdSphere(m, {17, 62, 25}, 3.2 + 1.8 * pose.fire);
  if (ember < d) d = ember, material = kEyeFire;
  // Upper teeth along the jaw's arc, one of them lost.
  for (int k = -3; k <= 3; ++k) {
    if (k == 2) continue;
    const double tx = k * 6.4, tz = 29 - tx * tx / 34;
    const double tooth = SdBox(p, {tx, 101, tz}, {2.7, 5, 2.6}, 1.2);
    if (tooth < d) d = tooth, material = kTooth;
  }
  // The lower jaw drops open (and tips back a little) below the cheekbones.
  const Vec3 hinge{0, 84, -8};
  const Vec3 j = RotateX(p - hinge - Vec3{0, pose.jaw * 40, pose.jaw * 6}, -pose.jaw * 0.6) + hinge;
  const Vec3 jm{std::abs(j.x), j.y, j.z};
  double jaw = SdEllipsoid(j, {0, 114, 10}, {25, 11, 21});
  jaw = SmoothUnion(jaw, SdEllipsoid(j, {0, 121, 18}, {13, 6, 9}), 5);  // chin
  jaw = SmoothCut(jaw, SdEllipsoid(j, {0, 104, 4}, {20, 8, 20}), 3);    // hollow behind the teeth
  jaw = SmoothUnion(jaw, SdCapsule(jm, {29, 90, -6}, {24, 112, 6}, 5.5), 5);
  if (jaw < d) d = jaw, material = kBone;
  for (int k = -3; k <= 3; ++k) {
    const double tx = k * 6.0, tz = 26 - tx * tx / 34;
    const double tooth = SdBox(j, {tx, 105, tz}, {2.5, 4.4, 2.4}, 1.1);
    if (tooth < d) d = tooth, material = kTooth;
  }
  return d;
}

// Cracks over the dome, drawn as a dark line with a light lip below it.
void DrawCracks(Picture& p, const Ramp& bone, const SkullPose& pose) {
  struct Crack {
    double x, y;
    int steps;
    int dir;
  };
  const Crack cracks[] = {{42, 6, 20, 1}, {66, 14, 14, -1}, {30, 26, 8, -1}};
  Rng rng(3903);
  for (const Crack& c : cracks) {
    double x = c.x, y = c.y;
    for (int s = 0; s < c.steps; ++s) {
      // Follow the sway so the cracks stay on the bone.
      const double dx = x - 50, dy = y - 70;
      const int px = static_cast<int>(50 + dx * std::cos(pose.tilt) - dy * std::sin(pose.tilt));
      const int py = static_cast<int>(70 + dx * std::sin(pose.tilt) + dy * std::cos(pose.tilt));
      if (p.GetPixel(px, py) != kBlack && p.GetPixel(px, py + 1) != kBlack) {
        p.SetPixel(px, py, s < c.steps / 2 ? kOutline : bone[0]);
        p.SetPixel(px + 1, py, bone[1]);
        p.SetPixel(px, py + 1, bone[3]);
      }
      y += 1;
      x += rng.Chance(0.45) ? c.dir : rng.Chance(0.3) ? -c.dir : 0;
    }
  }
}

void PaintGiantSkull(Picture& p, int frame) {
  const SkullPose pose = SkullPoseOf(frame);
  const Colour boneColour = Rgb(214, 200, 164), fire = Rgb(255, 96, 48);
  SdfMaterial materials[kMaterials];
  materials[kBone] = {MakeRamp(boneColour), {.texture = 0.3, .grain = 6, .seed = 3901}};
  materials[kSocket] = {MakeRamp(Rgb(50, 34, 62)), {.bias = -1.2}};
  materials[kEyeFire] = {MakeRamp(Mix(Rgb(150, 30, 30), fire, pose.fire)), {}, true, 2.4 + pose.fire};
  materials[kTooth] = {MakeRamp(Rgb(232, 222, 190)), {.bias = 0.2, .texture = 0.25, .seed = 3902}};
  auto model = [&](Vec3 q, int& material) { return SkullModel(q, material, pose); };
  RenderSdf(p, model, materials, 50, 0, 1.0, 60);
  DrawCracks(p, MakeRamp(boneColour), pose);
  // Ghost-light spilling round the sockets.
  for (const double side : {-17.0, 17.0}) {
    const double ex = 50 + side * std::cos(pose.tilt) - (62 - 70) * std::sin(pose.tilt);
    const double ey = 70 + side * std::sin(pose.tilt) + (62 - 70) * std::cos(pose.tilt);
    Glow(p, ex, ey, 13, fire, 0.35 + 0.25 * pose.fire);
    Spark(p, ex - 0.5, ey - 0.5, 1.2 + 0.6 * pose.fire, Rgb(255, 250, 220),
          Mix(fire, Rgb(255, 240, 160), 0.5));
  }
  FinishSprite(p);
}

}  // namespace

void DrawGiantSkull(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kGiantSkull, [](Picture& p, int frame, Rng&) { PaintGiantSkull(p, frame); });
}

}  // namespace nw::picgen
