// The holy relics (the Cruciform and the Keystone it is restored to) and the ten realm
// runes. Relics are warm gold so they stand out in every zone.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art_effects.h"
#include "art_effects_paint.h"
#include "draw/primitives.h"
#include "draw/raster.h"

namespace nw::picgen::fx {
namespace {

const Ramp kGold = MakeRamp(Rgb(236, 176, 52));
const Ramp kRuby = MakeRamp(Rgb(215, 30, 75));
const Ramp kSapphire = MakeRamp(Rgb(70, 170, 240));

// ---------------------------------------------------------------------------------------
// The Cruciform: a gold cross with flared arms, a ruby at its heart and a blade-like foot.

constexpr int kCruxWidth = 20, kCruxHeight = 40;
enum CruxPart : uint8_t { kCruxGold = 1, kCruxRuby, kCruxStones };

Shape CruxShape() {
  Shape s(kCruxWidth, kCruxHeight);
  s.FillPolygon({{6, 1}, {14, 1}, {12.5, 4}, {12.5, 10}, {7.5, 10}, {7.5, 4}}, kCruxGold);
  s.FillPolygon({{1, 8}, {4.5, 9.5}, {15.5, 9.5}, {19, 8}, {19, 17}, {15.5, 15.5}, {4.5, 15.5}, {1, 17}},
                kCruxGold);
  s.FillPolygon({{7.5, 15}, {12.5, 15}, {12.5, 28}, {11.5, 32}, {10, 39}, {8.5, 32}, {7.5, 28}}, kCruxGold);
  s.FillEllipse(10, 12.5, 4.6, 4.6, kCruxGold);
  s.FillEllipse(10, 12.5, 2.7, 2.7, kCruxRuby);
  s.FillRect(9, 3, 10, 4, kCruxStones);
  s.FillRect(2, 12, 3, 13, kCruxStones);
  s.FillRect(16, 12, 17, 13, kCruxStones);
  return s;
}

// Draws the Cruciform with its top left at (x, y); its outline is left to the caller.
void PaintCrux(Picture& p, int x, int y) {
  const Shape s = CruxShape();
  BevelShade(p, x, y, s, kCruxGold, kGold, 2);
  BevelShade(p, x, y, s, kCruxRuby, kRuby, 2, -0.7071, -0.7071, 1.8);
  BevelShade(p, x, y, s, kCruxStones, kSapphire, 1, -0.7071, -0.7071, 2.5);
  p.SetPixel(x + 9, y + 11, kRuby[4]);  // the ruby's glint
  p.SetPixel(x + 9, y + 3, kSapphire[4]);
  // A groove down the foot: dark on its left wall, lit on its right.
  for (int j = 18; j <= 29; ++j) {
    p.SetPixel(x + 9, y + j, kGold[1]);
    p.SetPixel(x + 10, y + j, kGold[3]);
  }
}

// ---------------------------------------------------------------------------------------
// The Keystone: a wedge of violet stone with a gold inlay and a cross-shaped socket. Empty,
// the socket is a wound in the stone with Hell's glow deep inside and cracks running out;
// restored, the Cruciform sits in it in a rim of light and the cracks are sealed with gold.

constexpr int kKeyWidth = 58, kKeyHeight = 60, kKeyPitch = 60, kKeyMaskY = 62;
constexpr int kSocketX = 19, kSocketY = 11;  // where the Cruciform sits
const Ramp kKeyStone = MakeRamp(Rgb(124, 106, 156));
enum KeyPart : uint8_t { kKeyStoneBody = 1, kKeyInlay, kKeySocket, kKeyCrack, kKeyStud };

// Gold studs at the corners of the inlay.
constexpr Point kKeyStuds[] = {{9.5, 9.5}, {48.5, 9.5}, {15.5, 49.5}, {42.5, 49.5}};
// Cracks leaving the socket, as polylines.
const std::vector<std::vector<Point>> kKeyCracks = {
    {{19, 21}, {15, 24}, {13, 23}, {9, 27}},
    {{40, 24}, {44, 27}, {46, 26}, {49, 31}},
    {{31, 50}, {33, 54}, {32, 57}},
    {{26, 11}, {24, 7}, {25, 4}},
};

Shape KeystoneShape() {
  Shape s(kKeyWidth, kKeyHeight);
  s.FillPolygon({{1, 1}, {57, 1}, {49, 59}, {9, 59}}, kKeyStoneBody);
  // The inlay: a band between two wedges a few pixels inside the outline.
  Shape inner(kKeyWidth, kKeyHeight);
  inner.FillPolygon({{5, 5}, {53, 5}, {46.6, 55}, {11.4, 55}}, 1);
  inner.FillPolygon({{6.5, 6.5}, {51.5, 6.5}, {45.5, 53.5}, {12.5, 53.5}}, 0);
  for (int y = 0; y < kKeyHeight; ++y)
    for (int x = 0; x < kKeyWidth; ++x)
      if (inner.Get(x, y)) s.Set(x, y, kKeyInlay);
  for (const Point& stud : kKeyStuds) s.FillEllipse(stud.x, stud.y, 2.2, 2.2, kKeyStud);
  for (const auto& crack : kKeyCracks)
    for (size_t i = 1; i < crack.size(); ++i) s.Stroke(crack[i - 1], crack[i], 0.5, kKeyCrack);
  // The socket: the Cruciform's outline grown by one pixel.
  const Shape crux = CruxShape();
  for (int y = 0; y < kCruxHeight; ++y)
    for (int x = 0; x < kCruxWidth; ++x) {
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          near = near || (std::abs(dx) + std::abs(dy) <= 1 && crux.Get(x + dx, y + dy));
      if (near) s.Set(kSocketX + x, kSocketY + y, kKeySocket);
    }
  return s;
}

void DrawKeystoneFrame(Picture& p, int ox, bool restored) {
  const Shape s = KeystoneShape();
  // The stone is bevelled as one block; inlay, cracks and socket are cut into its face.
  Shape block(kKeyWidth, kKeyHeight);
  for (int y = 0; y < kKeyHeight; ++y)
    for (int x = 0; x < kKeyWidth; ++x) block.Set(x, y, s.Get(x, y) ? 1 : 0);
  BevelShade(p, ox, 0, block, 1, kKeyStone, 3);
  // Weathering: paler and darker patches on the flat of the face, and a few pits.
  for (int y = 0; y < kKeyHeight; ++y)
    for (int x = 0; x < kKeyWidth; ++x) {
      if (s.Get(x, y) != kKeyStoneBody || p.GetPixel(ox + x, y) != kKeyStone[2]) continue;
      const double n = FractalNoise(x, y, 9, 2103, 3) + (Bayer4(x, y) - 0.5) * 0.08;
      if (n > 0.6)
        p.SetPixel(ox + x, y, kKeyStone[3]);
      else if (n < 0.36)
        p.SetPixel(ox + x, y, kKeyStone[1]);
    }
  Rng rng(2101);
  for (int i = 0; i < 24; ++i) {
    const int x = rng.Range(6, 51), y = rng.Range(6, 53);
    if (s.Get(x, y) == kKeyStoneBody && s.Get(x + 1, y + 1) == kKeyStoneBody) {
      p.SetPixel(ox + x, y, kKeyStone[0]);
      p.SetPixel(ox + x + 1, y + 1, kKeyStone[3]);
    }
  }
  BevelShade(p, ox, 0, s, kKeyInlay, kGold, 1, -0.7071, -0.7071, restored ? 3.0 : 1.8);
  BevelShade(p, ox, 0, s, kKeyStud, restored ? kGold : MakeRamp(Rgb(170, 130, 60)), 1, -0.7071, -0.7071,
             restored ? 2.8 : 1.8);
  PaintShape(p, ox, 0, s, kKeyCrack, [&](int x, int y) {
    if (restored) return (x + y) % 3 ? kGold[4] : kGold[3];
    return y % 2 ? kKeyStone[0] : Mix(kKeyStone[0], kOutline, 0.5);
  });
  const Shape crux = CruxShape();
  for (int y = 0; y < kKeyHeight; ++y)
    for (int x = 0; x < kKeyWidth; ++x) {
      if (s.Get(x, y) != kKeySocket) continue;
      const int cx = x - kSocketX, cy = y - kSocketY;
      if (restored) {
        // A rim of light round the seated Cruciform.
        if (!crux.Get(cx, cy)) p.SetPixel(ox + x, y, (x + y) % 2 ? Rgb(255, 246, 200) : Rgb(255, 222, 120));
        continue;
      }
      // The empty socket as a hole: its upper and left walls in shadow, the lower and
      // right walls catching the light, and a red glow from below at its heart.
      const bool wallAbove = s.Get(x, y - 1) != kKeySocket, wallLeft = s.Get(x - 1, y) != kKeySocket;
      const bool wallBelow = s.Get(x, y + 1) != kKeySocket, wallRight = s.Get(x + 1, y) != kKeySocket;
      Colour c = Mix(kOutline, Rgb(60, 20, 40), 0.35);
      const double glow = std::exp(-std::pow(std::hypot(cx - 10, (cy - 13) * 0.55) / 6.5, 2));
      c = Mix(c, Rgb(200, 50, 30), glow * 0.8);
      if (glow > 0.75 && (x + y) % 2 == 0) c = Rgb(250, 120, 40);
      if (wallBelow || wallRight) c = kKeyStone[3];
      if (wallAbove || wallLeft) c = Mix(kOutline, kKeyStone[0], 0.3);
      p.SetPixel(ox + x, y, c);
    }
  if (restored) PaintCrux(p, ox + kSocketX, kSocketY);
}

// ---------------------------------------------------------------------------------------
// The runes: ten carved signs, one per realm, in that realm's colour. They flank a title
// plain on the left and mirrored on the right, so they are lit from straight above and
// none is the mirror image of another.

constexpr int kRuneSize = 20, kRunePitch = 21, kRuneMaskY = 21, kRunes = 10;

struct Stroke {
  Point a, b;
};
struct Rune {
  Colour colour;
  std::vector<Stroke> strokes;
  std::vector<Point> dots;  // round studs
};

std::vector<Stroke> Polyline(std::initializer_list<Point> points) {
  std::vector<Stroke> strokes;
  const Point* prev = nullptr;
  for (const Point& p : points) {
    if (prev) strokes.push_back({*prev, p});
    prev = &p;
  }
  return strokes;
}

std::vector<Stroke> Join(std::initializer_list<std::vector<Stroke>> parts) {
  std::vector<Stroke> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<Stroke> Spiral() {
  std::vector<Stroke> strokes;
  Point prev{10.5, 10.5};
  for (int i = 1; i <= 34; ++i) {
    const double a = i * 0.33, r = 0.235 * i;
    const Point next{10.5 + r * std::cos(a), 10.5 + r * std::sin(a)};
    strokes.push_back({prev, next});
    prev = next;
  }
  return strokes;
}

const std::vector<Rune>& Runes() {
  static const std::vector<Rune> runes = {
      // 1 Firestone: a stave with two flames licking up from it.
      {Rgb(255, 122, 40),
       Join({Polyline({{6, 3}, {6, 17}}), Polyline({{6, 10}, {12, 6}, {13, 3}}),
             Polyline({{6, 15}, {14, 10}, {15, 7}})}),
       {}},
      // 2 Frostbite: an icicle stave with crystal twigs, heavier on one side.
      {Rgb(150, 225, 255),
       Join({Polyline({{10, 3}, {10, 17}}), Polyline({{6, 3}, {10, 7}, {14, 3}}),
             Polyline({{10, 11}, {15, 9}}), Polyline({{10, 14}, {5, 17}})}),
       {}},
      // 3 Technodeath: a gate of circuit traces ending in a solder pad.
      {Rgb(80, 240, 130),
       Join(
           {Polyline({{4.5, 17}, {4.5, 8}, {9.5, 3}, {15, 8.5}, {15, 12}}), Polyline({{9.5, 9}, {9.5, 17}})}),
       {{15, 15.5}}},
      // 4 Foulblight: a thorn on a stave, dripping.
      {Rgb(196, 206, 44),
       Join({Polyline({{6, 3}, {6, 17}}), Polyline({{6, 5}, {13, 10}, {6, 14}})}),
       {{13.5, 15.5}}},
      // 5 Hellflesh: a hooked, horned sign.
      {Rgb(245, 80, 110),
       Join({Polyline({{6, 3}, {6, 17}}), Polyline({{6, 3}, {13, 6}, {6, 10}}), Polyline({{6, 10}, {14, 17}}),
             Polyline({{13, 6}, {16, 3}})}),
       {}},
      // 6 Mindwarp: a spiral.
      {Rgb(240, 90, 235), Spiral(), {}},
      // 7 Darkwater: a bent stave over a wave.
      {Rgb(60, 205, 200),
       Join({Polyline({{7, 3}, {7, 12}}), Polyline({{7, 3}, {14, 8}}),
             Polyline({{4, 16}, {7, 13}, {10, 16}, {13, 13}, {16, 16}})}),
       {}},
      // 8 Grimbone: forked bones with a knuckle.
      {Rgb(238, 228, 196),
       Join({Polyline({{10, 6}, {10, 17}}), Polyline({{10, 10}, {5, 4}}), Polyline({{10, 10}, {15, 4}}),
             Polyline({{10, 14}, {14, 14}})}),
       {{5, 4}, {15, 4}, {10, 17}}},
      // 9 Graveyard: a leaning grave cross under a small moon.
      {Rgb(175, 195, 228),
       Join({Polyline({{8, 5}, {8, 17}}), Polyline({{4, 9}, {12, 8}}), Polyline({{8, 17}, {15, 17}})}),
       {{15, 4.5}}},
      // 10 Quicksand: a sliding zigzag with a grain falling.
      {Rgb(252, 200, 60), Join({Polyline({{13, 3}, {6, 8}, {14, 12}, {7, 17}})}), {{15.5, 16.5}}},
  };
  return runes;
}

void DrawRune(Picture& p, int ox, const Rune& rune) {
  Shape s(kRuneSize, kRuneSize);
  for (const Stroke& st : rune.strokes) s.Stroke(st.a, st.b, 1.3, 1);
  for (const Point& d : rune.dots) s.FillEllipse(d.x, d.y, 1.8, 1.8, 1);
  for (int y = 0; y < kRuneSize; ++y)
    for (int x = 0; x < kRuneSize; ++x)
      if (x == 0 || y == 0 || x == kRuneSize - 1 || y == kRuneSize - 1) s.Set(x, y, 0);
  BevelShade(p, ox, 0, s, 1, MakeRamp(rune.colour), 1, 0.0, -1.0, 2.4);
}

}  // namespace

Picture DrawCruxSheet() {
  Picture p(40, 60, kBlack);
  FillBox(p, 0, 0, kCruxWidth - 1, p.Height() - 1, kWhite, kPenCopy);
  PaintCrux(p, kCruxWidth, 0);
  OutlineBlock(p, kCruxWidth, 0, kCruxWidth, kCruxHeight);
  MaskFromImage(p, kCruxWidth, 0, kCruxWidth, kCruxHeight, 0, 0);
  return p;
}

Picture DrawKeystoneSheet() {
  Picture p(120, 124, kBlack);
  FillBox(p, 0, kKeyMaskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int f = 0; f < 2; ++f) {
    DrawKeystoneFrame(p, f * kKeyPitch, f == 1);
    FinishMaskedFrame(p, f * kKeyPitch, 0, kKeyWidth, kKeyHeight, f * kKeyPitch, kKeyMaskY);
  }
  return p;
}

Picture DrawRuneSheet() {
  Picture p(210, 42, kBlack);
  FillBox(p, 0, kRuneMaskY, p.Width() - 1, p.Height() - 1, kWhite, kPenCopy);
  for (int n = 0; n < kRunes; ++n) {
    DrawRune(p, n * kRunePitch, Runes()[n]);
    FinishMaskedFrame(p, n * kRunePitch, 0, kRuneSize, kRuneSize, n * kRunePitch, kRuneMaskY);
  }
  return p;
}

}  // namespace nw::picgen::fx
