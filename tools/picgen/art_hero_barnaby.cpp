// BarnabyPics: the hero on foot, 24 pictures of 20 x 20. He is drawn facing right from a
// small skeleton (hips, knees, feet, hands) so the walk really swings arms and legs; the
// left-facing pictures are the same poses mirrored.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "art_hero.h"
#include "art_hero_kit.h"
#include "art_hero_palette.h"
#include "draw/primitives.h"

namespace nw::picgen {
namespace {

constexpr int kSize = 20, kPitch = 22, kMaskY = 22, kPictures = 24;

struct Point {
  int x, y;
};

// One picture's pose, facing right. Positions are pixels in the 20 x 20 picture.
struct Pose {
  int bob;  // how far head and body sit lower than when standing
  Point farHand, nearHand;
  Point farKnee, farFoot, nearKnee, nearFoot;  // a foot is the ankle; the boot grows forward
  int scarf;                                   // which flutter of the scarf's tail
  int shift;                                   // how far the whole body sits left of its usual place
  bool handUp;  // the near arm raised straight up past his face to grip (or let go of) the umbrella
};

// Hips and shoulders, before the bob.
constexpr Point kNearHip{10, 14}, kFarHip{7, 14}, kNearShoulder{10, 10}, kFarShoulder{9, 10};

// Standing, the walk (the cycle runs 1..7 and back to 1), throwing, jumping, falling and
// the two long-fall or swimming strokes.
constexpr Pose kStand{0, {9, 13}, {11, 13}, {7, 16}, {7, 17}, {10, 16}, {10, 17}, 0, 0, false};
constexpr Pose kWalk[6] = {
    {0, {11, 13}, {8, 13}, {6, 16}, {6, 17}, {11, 16}, {12, 17}, 1, 0, false},
    {1, {12, 13}, {7, 12}, {5, 16}, {4, 17}, {12, 16}, {13, 17}, 2, 0, false},
    {0, {10, 13}, {10, 13}, {8, 16}, {8, 17}, {11, 15}, {11, 16}, 0, 0, false},
    {0, {8, 13}, {12, 13}, {10, 16}, {11, 17}, {8, 16}, {7, 17}, 1, 0, false},
    {1, {7, 13}, {13, 12}, {11, 16}, {12, 17}, {7, 16}, {5, 17}, 2, 0, false},
    {0, {10, 13}, {10, 13}, {9, 15}, {9, 16}, {9, 16}, {9, 17}, 0, 0, false},
};
// Throwing, or hanging from the umbrella's handle: the hand at the middle of the top edge,
// right under the handle, and the body beside the arm.
constexpr Pose kThrow{0, {3, 12}, {9, 0}, {3, 16}, {2, 17}, {6, 16}, {6, 17}, 1, 4, true};
constexpr Pose kJump{0, {6, 11}, {13, 8}, {6, 15}, {5, 16}, {12, 14}, {12, 16}, 2, 0, false};
constexpr Pose kFall{0, {6, 6}, {14, 6}, {7, 16}, {6, 17}, {11, 16}, {12, 17}, 1, 0, false};
constexpr Pose kFlail[2] = {
    {0, {5, 9}, {14, 5}, {6, 15}, {5, 16}, {12, 16}, {13, 17}, 2, 0, false},
    {0, {5, 5}, {14, 10}, {6, 16}, {5, 17}, {12, 15}, {14, 15}, 0, 0, false},
};

// Points of a line, Bresenham.
template <typename F>
void ForLine(Point a, Point b, F f) {
  int x = a.x, y = a.y;
  const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    f(x, y);
    if (x == b.x && y == b.y) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
}

// A limb two pixels thick: the second pixel beside a steep line, under a flat one.
void ThickLine(Picture& p, Point a, Point b, Colour c) {
  const bool steep = std::abs(b.y - a.y) >= std::abs(b.x - a.x);
  ForLine(a, b, [&](int x, int y) {
    p.SetPixel(x, y, c);
    p.SetPixel(steep ? x + 1 : x, steep ? y : y + 1, c);
  });
}

// Puts a part over the body, with a dark edge where it crosses the body so the two read apart.
void OverlayPart(Picture& body, const Picture& part, Colour edge) {
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (part.GetPixel(x, y) != kBlack || body.GetPixel(x, y) == kBlack) continue;
      auto in = [&](int i, int j) { return part.Contains(i, j) && part.GetPixel(i, j) != kBlack; };
      if (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1)) body.SetPixel(x, y, edge);
    }
  Overlay(body, 0, 0, part);
}

void DrawLeg(Picture& p, Point hip, Point knee, Point foot, bool near) {
  const Colour cloth = near ? kTrousers : Tone(kTrousers, 1);
  const Colour boot = near ? kBoots : Tone(kBoots, 1);
  ThickLine(p, hip, knee, cloth);
  ThickLine(p, knee, {foot.x, foot.y - 1}, cloth);
  // The boot: an ankle over a sole that points forward.
  p.SetPixel(foot.x, foot.y, near ? Tone(kBoots, 3) : boot);
  p.SetPixel(foot.x + 1, foot.y, boot);
  for (int i = 0; i < 3; ++i) p.SetPixel(foot.x + i, foot.y + 1, boot);
}

void DrawArm(Picture& p, Point shoulder, Point hand, bool near) {
  const Colour sleeve = near ? Tone(kCoat, 3) : Tone(kCoat, 1);
  ThickLine(p, shoulder, hand, sleeve);
  const Colour skin = near ? kSkin : Tone(kSkin, 1);
  p.SetPixel(hand.x, hand.y, skin);
  p.SetPixel(hand.x + 1, hand.y, skin);
}

void DrawTorso(Picture& p, int dx, int bob, int scarf) {
  // clang-format off
  static constexpr std::string_view kTorso[] = {
      ".RRRRRr",
      "kkCCCCc",
      "kCCCCCc",
      "kCCCCCc",
      "cccCccc",
  };
  // clang-format on
  DrawPixelRows(p, 6 + dx, 9 + bob, kTorso, kBarnabyKeys);
  // The scarf's tail streams out behind him.
  static constexpr std::string_view kTails[3][3] = {
      {".rR", ".r.", ".r."},
      {"rrR", "r..", "..."},
      {"rrR", "..r", "..."},
  };
  DrawPixelRows(p, 4 + dx, 9 + bob, kTails[scarf], kBarnabyKeys);
}

void DrawHead(Picture& p, int dx, int bob) {
  // clang-format off
  static constexpr std::string_view kHead[] = {
      "...HHHH...",
      "..iHHHHh..",
      "..bbbbbb..",
      "iiHHHHHHHh",
      ".aaSSSSS..",
      ".aSSSSeS..",
      ".aSSSSSSS.",
      "..sSSSSs..",
  };
  // clang-format on
  DrawPixelRows(p, 5 + dx, 1 + bob, kHead, kBarnabyKeys);
}

Picture DrawBarnaby(const Pose& pose) {
  const Colour sleeveEdge = Tone(kCoat, 0), legEdge = Tone(kTrousers, 0);
  const Point shift{-pose.shift, pose.bob};
  auto at = [&](Point p) { return Point{p.x + shift.x, p.y + shift.y}; };
  Picture body(kSize, kSize, kBlack);
  DrawArm(body, at(kFarShoulder), pose.farHand, false);
  DrawLeg(body, at(kFarHip), pose.farKnee, pose.farFoot, false);
  Picture nearLeg(kSize, kSize, kBlack);
  DrawLeg(nearLeg, at(kNearHip), pose.nearKnee, pose.nearFoot, true);
  OverlayPart(body, nearLeg, legEdge);
  DrawTorso(body, shift.x, pose.bob, pose.scarf);
  DrawHead(body, shift.x, pose.bob);
  Picture arm(kSize, kSize, kBlack);
  if (pose.handUp) {
    // Straight up from the shoulder, past his face.
    const Point shoulder = at(kNearShoulder);
    ThickLine(arm, {pose.nearHand.x, shoulder.y}, {pose.nearHand.x, pose.nearHand.y + 2}, Tone(kCoat, 3));
    for (int y = pose.nearHand.y; y < pose.nearHand.y + 2; ++y) {
      arm.SetPixel(pose.nearHand.x, y, kSkin);
      arm.SetPixel(pose.nearHand.x + 1, y, Tone(kSkin, 1));
    }
    for (int x = shoulder.x; x < pose.nearHand.x; ++x) arm.SetPixel(x, shoulder.y, Tone(kCoat, 3));
  } else {
    DrawArm(arm, at(kNearShoulder), pose.nearHand, true);
  }
  OverlayPart(body, arm, sleeveEdge);
  OutlineAll(body);
  ClosePinholes(body);
  return body;
}

// Picture n (1..24): its pose and whether it faces left.
struct PictureRole {
  const Pose* pose;
  bool left;
};

PictureRole PictureFor(int n) {
  if (n == 1) return {&kStand, false};
  if (n <= 7) return {&kWalk[n - 2], false};
  if (n <= 13) return {&kWalk[n - 8], true};
  if (n == 14) return {&kStand, true};
  const bool left = (n % 2) == 0;
  if (n <= 16) return {&kThrow, left};
  if (n <= 18) return {&kJump, left};
  if (n <= 20) return {&kFall, left};
  if (n <= 22) return {&kFlail[0], left};
  return {&kFlail[1], left};
}

}  // namespace

void DrawBarnabySheet(const std::filesystem::path& adat) {
  Picture sheet(kPitch * kPictures, kMaskY + kSize, kBlack);
  FillBox(sheet, 0, kMaskY, sheet.Width() - 1, sheet.Height() - 1, kWhite, kPenCopy);
  for (int n = 1; n <= kPictures; ++n) {
    const PictureRole pic = PictureFor(n);
    const Picture right = DrawBarnaby(*pic.pose);
    PlaceFrame(sheet, pic.left ? Mirrored(right) : right, (n - 1) * kPitch, 0, (n - 1) * kPitch, kMaskY);
  }
  SaveArt(sheet, adat, "pxl/frm/barnaby.dat");
}

}  // namespace nw::picgen
