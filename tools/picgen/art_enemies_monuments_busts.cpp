// The Grelt busts (41 stone, 42 ivory): a tusked, big-eared Grelt head on shoulders and a
// rune-cut pedestal, modelled as a solid so it can really turn its head. Asleep it is dead
// stone with shut eyes; waking opens the eyes and lights eyes, mouth and runes one by one.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"
#include "zone_palettes.h"

namespace nw::picgen {
namespace {

using namespace monuments;

constexpr double kPi = 3.14159265358979;

struct BustLook {
  Colour stone;   // the head and shoulders
  Colour plinth;  // the pedestal
  Colour tusk;    // tusks and trim
  Colour glow;    // eyes, mouth and runes when awake
  uint32_t seed;
  Colour moss = 0;  // on the upward faces; 0 for none
};

// Materials of the model.
enum : int { kStone, kEye, kMouth, kTusk, kPlinth, kBand, kMaterials };

struct BustPose {
  double yaw = 0;        // radians, + turns the face to the right
  double lidOpen = 0;    // 0 shut .. 1 wide
  double glow = 0;       // 0 dead stone .. 1 awake
  double mouthOpen = 0;  // 0 shut .. 1 open
  int runesLit = 0;      // 0..8
};

// What frame f shows: 0 asleep, 1-8 waking, 9 awake, 10-12 turning right, 13-15 left.
BustPose PoseOf(int frame) {
  BustPose pose;
  if (frame <= 8) {
    const double t = frame / 8.0;
    pose.lidOpen = std::pow(t, 0.8);
    pose.glow = t;
    pose.mouthOpen = std::max(0.0, t - 0.5) * 0.8;
    pose.runesLit = frame;
    return pose;
  }
  pose.lidOpen = 1;
  pose.glow = 1;
  pose.runesLit = 8;
  pose.mouthOpen = 0.55;
  const double step = 13 * kPi / 180;
  if (frame >= 10 && frame <= 12) pose.yaw = step * (frame - 9);
  if (frame >= 13) pose.yaw = -step * (frame - 12);
  if (frame == 12 || frame == 15) pose.mouthOpen = 0.75;
  return pose;
}

// Model units are pixels; x = 0 is the middle of the canvas, y = 0 its top, z toward us.
double BustModel(Vec3 p, int& material, const BustPose& pose) {
  // Head and neck turn about the neck's axis.
  const Vec3 pivot{0, 60, 0};
  const Vec3 h = RotateY(p - pivot, -pose.yaw) + pivot;
  // Paired features are modelled once, on the mirrored point.
  const Vec3 hm{std::abs(h.x), h.y, h.z};

  double head = SdEllipsoid(h, {0, 38, -2}, {27, 33, 25});
  head = SmoothUnion(head, SdEllipsoid(h, {0, 66, 6}, {27, 16, 20}), 8);    // heavy jaw
  head = SmoothUnion(head, SdEllipsoid(hm, {19, 58, 12}, {10, 9, 12}), 5);  // cheeks
  // Brow: a ridge that dips toward the nose, for the scowl.
  head = SmoothUnion(head, SdCapsule(hm, {4, 40, 21}, {22, 32, 16}, 5.5), 4);
  // Swept, leaf-shaped ears with a hollow inside.
  {
    const Vec3 e = RotateZ(hm - Vec3{24, 43, -4}, 0.62);
    double ear = SdEllipsoid(e, {15, 0, 0}, {17, 6.5, 3.2});
    ear = SmoothCut(ear, SdEllipsoid(e, {16, 0.5, 3.2}, {12, 3.5, 2.2}), 1);
    head = SmoothUnion(head, ear, 3);
  }
  // Curved horns from the brow of the skull.
  const double horn =
      std::min(SdCapsule(hm, {10, 15, 6}, {18, 7, 2}, 5), SdCapsule(hm, {18, 7, 2}, {27, 3, -2}, 2.6));
  head = SmoothUnion(head, horn, 3);
  // Eye sockets and the mouth cut into the stone.
  head = SmoothCut(head, SdEllipsoid(hm, {11, 45, 22}, {8, 5.5, 6}), 2.5);
  const double mouthH = 2.2 + 5 * pose.mouthOpen;
  head = SmoothCut(head, SdEllipsoid(h, {0, 71, 24}, {14, mouthH, 10}), 1.5);
  // Nostrils under a broad nose.
  double nose = SdEllipsoid(h, {0, 55, 24}, {7.5, 8, 6});
  nose = SmoothCut(nose, SdSphere(hm, {3.6, 61, 28}, 2.2), 1);
  head = SmoothUnion(head, nose, 3);
  const double neck = SdCapsule(h, {0, 74, -6}, {0, 98, -6}, 15);
  head = SmoothUnion(head, neck, 6);

  material = kStone;
  double d = head;
  // Eyes: balls that glow once awake, under lids that open from the middle.
  const double eyeball = SdSphere(hm, {11, 45.5, 18.5}, 4.6);
  const double lid =
      std::max(SdSphere(hm, {11, 45.5, 18.5}, 5.4), 0.4 + pose.lidOpen * 5.2 - std::abs(h.y - 45.5));
  if (eyeball < d) d = eyeball, material = kEye;
  if (lid < d) d = lid, material = kStone;
  // The mouth's throat and the tusks.
  const double throat = SdEllipsoid(h, {0, 71, 16}, {13, mouthH + 1, 6});
  if (throat < d) d = throat, material = kMouth;
  const double tusk = std::min(SdCapsule(hm, {10, 74, 24}, {12.5, 63, 27}, 2.6),
                               SdCapsule(hm, {12.5, 63, 27}, {13.5, 58.5, 26}, 1.4));
  if (tusk < d) d = tusk, material = kTusk;
  double teeth = 1e9;
  for (const double tx : {2.4, 7.0}) {
    teeth = std::min(teeth, SdBox(hm, {tx, 71 + mouthH * 0.75, 22.5}, {1.5, 1.7, 1.6}, 0.5));
    teeth = std::min(teeth, SdBox(hm, {tx, 71 - mouthH * 0.75, 22.5}, {1.5, 1.5, 1.6}, 0.5));
  }
  if (teeth < d) d = teeth, material = kTusk;

  // The fixed body: sloping shoulders under stone pauldrons and a chest, standing flat on
  // the plinth.
  const Vec3 pm{std::abs(p.x), p.y, p.z};
  double body = SdEllipsoid(p, {0, 108, 2}, {27, 14, 16});
  body = SmoothUnion(body, SdCapsule(pm, {8, 92, -6}, {34, 104, -6}, 11), 8);
  body = SmoothUnion(body, SdSphere(pm, {37, 108, -4}, 12), 6);
  body = std::max(body, p.y - 119.5);
  if (body < d) d = body, material = kStone;
  double pauldron = SdEllipsoid(pm, {37, 103, -2}, {17, 11, 16});
  pauldron = std::max(pauldron, p.y - 111);
  pauldron = SmoothUnion(pauldron, SdCapsule(pm, {39, 97, -2}, {44, 87, -4}, 2.6), 2);
  if (pauldron < d) d = pauldron, material = kPlinth;
  const double gem = SdEllipsoid(p, {0, 109, 16.5}, {4, 5, 3});  // lights with the eyes
  if (gem < d) d = gem, material = kEye;
  const double torc = SdCapsule(p, {-13, 94, 6}, {13, 94, 6}, 3.2);
  if (torc < d) d = torc, material = kBand;
  const double collar = SdBox(p, {0, 122, 0}, {44, 2.5, 22}, 1.5);
  if (collar < d) d = collar, material = kBand;
  const double pedestal =
      std::min(SdBox(p, {0, 134, 0}, {36, 10, 18}, 2), SdBox(p, {0, 144.5, 0}, {45, 3.5, 23}, 1.5));
  if (pedestal < d) d = pedestal, material = kPlinth;
  const double band = SdBox(p, {0, 141, 0}, {40, 1.2, 20.5}, 0.8);
  if (band < d) d = band, material = kBand;
  return d;
}

// Rune glyphs cut into the pedestal's face, lit one by one while the bust wakes.
constexpr std::string_view kRunes[4][9] = {
    {"..#..", ".###.", "#.#.#", "..#..", "..#..", "..#..", ".#.#.", "#...#", "#...#"},
    {"#....", "##...", "#.#..", "#..#.", "#...#", "#..#.", "#.#..", "##...", "#...."},
    {"#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#", ".#.#.", "..#..", "..#.."},
    {"..#..", ".#.#.", "#...#", ".#.#.", "..#..", "..#..", "#.#.#", ".###.", "..#.."},
};
constexpr int kRuneOrder[8] = {0, 1, 2, 3, 1, 0, 3, 2};

void DrawRunes(Picture& p, const BustLook& look, int lit) {
  const Ramp carved = MakeRamp(look.plinth), glow = MakeRamp(look.glow);
  for (int k = 0; k < 8; ++k) {
    const int x0 = 23 + 8 * k, y0 = 128;
    for (int j = 0; j < 9; ++j)
      for (int i = 0; i < 5; ++i) {
        if (kRunes[kRuneOrder[k]][j][i] != '#') continue;
        if (k < lit) {
          p.SetPixel(x0 + i, y0 + j, (i + j) % 3 == 0 ? glow[4] : glow[3]);
        } else {
          p.SetPixel(x0 + i, y0 + j, carved[0]);
          if (p.GetPixel(x0 + i + 1, y0 + j + 1) != carved[0]) p.SetPixel(x0 + i + 1, y0 + j + 1, carved[3]);
        }
      }
    if (k < lit) Glow(p, x0 + 2.5, y0 + 4.5, 7, look.glow, 0.35);
  }
}

void PaintBust(Picture& p, int frame, const BustLook& look) {
  const BustPose pose = PoseOf(frame);
  const Colour deadEye = Scale(look.stone, 0.5);
  const Colour eyeColour = Mix(deadEye, look.glow, pose.glow);
  const Finish stoneFinish{.texture = 0.4, .grain = 5, .seed = look.seed};
  SdfMaterial materials[kMaterials];
  const Ramp moss = MakeRamp(look.moss);
  materials[kStone] = {MakeRamp(look.stone), stoneFinish};
  if (look.moss != 0) materials[kStone].moss = &moss, materials[kStone].mossCover = 0.42;
  materials[kEye] = {MakeRamp(eyeColour), {}, pose.glow > 0.05, 1.2 + 1.3 * pose.glow};
  materials[kMouth] = {MakeRamp(Mix(Scale(look.stone, 0.3), look.glow, pose.glow)),
                       {},
                       pose.glow > 0.4,
                       0.6 + 1.6 * pose.glow};
  materials[kTusk] = {MakeRamp(look.tusk), {.bias = 0.3, .texture = 0.2, .grain = 3, .seed = look.seed + 1}};
  materials[kPlinth] = {MakeRamp(look.plinth), {.texture = 0.35, .grain = 6, .seed = look.seed + 2}};
  materials[kBand] = {MakeRamp(look.tusk), {.bias = -0.2, .texture = 0.2, .seed = look.seed + 3}};
  auto model = [&](Vec3 q, int& material) { return BustModel(q, material, pose); };
  RenderSdf(p, model, materials, 54, 0, 1.0, 60);
  DrawRunes(p, look, pose.runesLit);
  // Cracks in the shoulders, which never turn.
  const Ramp stone = MakeRamp(look.stone);
  Rng crackRng(look.seed);
  for (int c = 0; c < 3; ++c) {
    double x = crackRng.Range(20, 88), y = crackRng.Range(102, 108);
    for (int s = 0; s < 8; ++s) {
      const int ix = static_cast<int>(x), iy = static_cast<int>(y);
      if (p.GetPixel(ix, iy) != kBlack && p.GetPixel(ix, iy) != kOutline) {
        p.SetPixel(ix, iy, stone[0]);
        if (p.GetPixel(ix + 1, iy) != kBlack) p.SetPixel(ix + 1, iy, stone[3]);
      }
      x += crackRng.Range(-1, 1);
      y += 1;
    }
  }
  // Awake: white-hot pupils and light spilling from eyes and mouth.
  if (pose.glow > 0.2) {
    const double c = std::cos(pose.yaw), s = std::sin(pose.yaw);
    for (const double side : {-11.0, 11.0}) {
      const double ex = 54 + side * c + 20 * s, ey = 45.5;
      Glow(p, ex, ey, 10, look.glow, 0.4 * pose.glow);
      if (pose.lidOpen > 0.45)
        Spark(p, ex, ey, 1.2 + 1.2 * pose.glow, Rgb(255, 255, 240), Mix(look.glow, Rgb(255, 255, 220), 0.4));
    }
    Glow(p, 54 + 24 * s, 71, 13, look.glow, 0.3 * pose.glow);
  }
  FinishSprite(p);
}

}  // namespace

void DrawGreltBusts(const std::filesystem::path& adat) {
  const ZonePalette& ivory = kZonePalettes[7];
  const BustLook stone{Rgb(132, 130, 124), Rgb(110, 104, 98), Rgb(196, 188, 160), Rgb(255, 140, 40), 4101,
                       Rgb(96, 138, 64)};
  const BustLook bone{ivory.stone, ivory.trim, ivory.accent, Rgb(70, 225, 255), 4202};
  SaveEnemySheet(adat, kStoneGreltBust, [&](Picture& p, int frame, Rng&) { PaintBust(p, frame, stone); });
  SaveEnemySheet(adat, kIvoryGreltBust, [&](Picture& p, int frame, Rng&) { PaintBust(p, frame, bone); });
}

}  // namespace nw::picgen
