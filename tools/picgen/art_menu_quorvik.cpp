// The maker's logo, Quorvik Software: a steel ring with a tail (a Q) round a raven's head
// against a gold moon, the raven giving a wink; "QUORVIK" in steel capitals below and
// "SOFTWARE" spaced out in gold. It rises over the day sky, so everything is outlined.
#include <algorithm>
#include <cmath>

#include "art_kit.h"
#include "art_menu.h"
#include "art_menu_kit.h"
#include "art_menu_lettering.h"
#include "draw/primitives.h"

namespace nw::picgen::menu_art {
namespace {

constexpr int kWidth = 240, kHeight = 160, kMaskY = 160;
constexpr double kRingX = 120, kRingY = 50, kRingOuter = 45, kRingInner = 36;

constexpr Colour kSteelBands[] = {Rgb(250, 252, 255), Rgb(214, 222, 236), Rgb(168, 180, 204),
                                  Rgb(120, 130, 164), Rgb(150, 164, 196), Rgb(200, 210, 230)};
constexpr Metal kSteel{kSteelBands, Rgb(255, 255, 255), Rgb(70, 70, 110), 1.5};
constexpr Colour kGoldBands[] = {Rgb(255, 236, 150), Rgb(246, 196, 70), Rgb(222, 150, 40)};
constexpr Metal kGoldLetters{kGoldBands, Rgb(255, 250, 220), Rgb(150, 84, 30), 0.5};

constexpr LetterStyle kNameStyle{30, 0.86, 5, false, {3.4, 3.4, 0}};
constexpr LetterStyle kSoftwareStyle{10, 0.9, 6, false, {1.2, 1.2, 0}};
constexpr double kNameBaseline = 132, kSoftwareBaseline = 152;

// The raven's head in profile, facing right: crown, beak, throat and the ruffled neck.
constexpr Point kRaven[] = {
    {96, 88},  {97, 70},  {99, 56},  {102, 46}, {107, 38}, {114, 33}, {122, 31}, {130, 32}, {136, 35},
    {146, 39}, {154, 44}, {155, 47}, {151, 46}, {144, 48}, {136, 50}, {138, 53}, {132, 56}, {135, 59},
    {128, 62}, {131, 66}, {124, 69}, {127, 74}, {120, 77}, {122, 84}, {115, 81}, {111, 88}, {105, 83},
};

void PaintMoonDisc(Picture& p, const Coverage& disc) {
  const Ramp moon = MakeRamp(Rgb(246, 196, 96));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (!disc.Get(x, y)) continue;
      // Brightest towards the top left, warming to orange below.
      const double t = 1 - ((x - kRingX) * 0.4 + (y - kRingY) * 0.8) / (kRingInner * 1.2);
      p.SetPixel(x, y, RampAt(moon, 0.25 + 0.32 * t, x, y, 1, 4));
    }
}

void PaintRaven(Picture& p, const Coverage& raven) {
  const InsideField inside = MeasureInside(raven);
  const Colour body = Rgb(40, 28, 62), sheen = Rgb(86, 84, 150), shade = Rgb(30, 20, 46);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (!raven.Get(x, y)) continue;
      Colour c = body;
      const double light = inside.Light(x, y);
      if (inside.At(x, y) <= 2.5 && light > 0.3) c = sheen;
      if (inside.At(x, y) <= 1.5 && light < -0.4) c = shade;
      p.SetPixel(x, y, c);
    }
  // The beak's parting line, a glint on it, and the closed, winking eye with its lashes.
  DrawLine(p, 137, 47, 146, 46, shade, kPenCopy);
  DrawLine(p, 138, 38, 150, 43, Rgb(130, 126, 186), kPenCopy);
  constexpr Colour kEye = Rgb(255, 214, 110);
  const int eye[][2] = {{122, 40}, {123, 41}, {124, 41}, {125, 41}, {126, 41}, {127, 40}};
  for (auto [x, y] : eye) p.SetPixel(x, y, kEye);
  p.SetPixel(121, 39, kEye);
  p.SetPixel(128, 39, kEye);
  p.SetPixel(123, 42, kEye);
  p.SetPixel(126, 42, kEye);
}

}  // namespace

Picture DrawQuorvik() {
  Picture p(kWidth, kMaskY + kHeight, kBlack);

  // The emblem's parts as shapes.
  ShapeCanvas ringShape(kWidth, kHeight);
  ringShape.FillEllipse({kRingX, kRingY}, kRingOuter, kRingOuter);
  ringShape.FillEllipse({kRingX, kRingY}, kRingInner, kRingInner, 0, true);
  const Point tail[] = {{128, 80}, {150, 68}, {166, 88}, {192, 100}, {187, 106}, {158, 99}, {142, 90}};
  ringShape.FillPolygon(tail);
  const Coverage ring = ringShape.Resolve();
  ShapeCanvas discShape(kWidth, kHeight);
  discShape.FillEllipse({kRingX, kRingY}, kRingInner, kRingInner);
  const Coverage disc = discShape.Resolve();
  ShapeCanvas ravenShape(kWidth, kHeight);
  ravenShape.FillPolygon(kRaven);
  Coverage raven = ravenShape.Resolve();
  Coverage inDisc(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) inDisc.Set(x, y, raven.Get(x, y) && disc.Get(x, y));
  raven = inDisc;

  ShapeCanvas lettering(kWidth, kHeight);
  const double nameX = (kWidth - WordWidth("QUORVIK", kNameStyle)) / 2;
  DrawWord(lettering, "QUORVIK", kNameStyle, nameX, kNameBaseline);
  const Coverage name = lettering.Resolve();
  ShapeCanvas small(kWidth, kHeight);
  DrawWord(small, "SOFTWARE", kSoftwareStyle, (kWidth - WordWidth("SOFTWARE", kSoftwareStyle)) / 2,
           kSoftwareBaseline);
  const Coverage software = small.Resolve();

  // Outlines first, then the fills over them.
  Coverage emblem = ring;
  emblem.Add(disc);
  Paint(p, emblem.Grown(2), kOutline);
  Paint(p, name.Grown(2), kOutline);
  Paint(p, software.Grown(1), kOutline);

  PaintMoonDisc(p, disc);
  PaintRaven(p, raven);
  PaintMetal(p, ring, kSteel, kRingY - kRingOuter, kRingOuter * 2 + 10);
  PaintMetal(p, name, kSteel, kNameBaseline - kNameStyle.capHeight, kNameStyle.capHeight);
  PaintMetal(p, software, kGoldLetters, kSoftwareBaseline - kSoftwareStyle.capHeight,
             kSoftwareStyle.capHeight);

  MaskFromImage(p, 0, 0, kWidth, kHeight, 0, kMaskY);
  return p;
}

}  // namespace nw::picgen::menu_art
