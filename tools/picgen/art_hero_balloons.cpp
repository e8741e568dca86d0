// The hero's balloons, adat/pxl/bln/1..10: an envelope in the style's colours over a
// basket with Barnaby in it. Frame 0 has the burner off; frames 1 and 2 are two flickers of
// its flame, and nothing else changes between the three.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art_hero.h"
#include "art_hero_kit.h"
#include "art_hero_palette.h"
#include "art_hero_styles.h"
#include "draw/primitives.h"

namespace nw::picgen {
namespace {

constexpr int kFrameWidth = 40, kFrameHeight = 60, kPitch = 42, kMaskY = 62;
constexpr int kSheetWidth = 124, kSheetHeight = 122;

// The envelope fills rows 1..30; the game's body box is the whole 40 x 60 frame, its
// landing probes sit under the basket's corners and the umbrella leaves through the vent.
constexpr EnvelopeShape kEnvelope{20.0, 17.0, 16.0, 31.0, 5.0, 1.7};
constexpr int kMouthY = 30;  // the last row of the envelope
// The basket: its rim and wicker, between the two landing probes (x 12 and 26).
constexpr int kBasketLeft = 11, kBasketRight = 28, kBasketTop = 46, kBasketBottom = 58;
constexpr int kRimRows = 3;
// The burner hangs under the mouth, above Barnaby's hat.
constexpr int kBurnerLeft = 17, kBurnerRight = 22, kBurnerTop = 33, kBurnerBottom = 34;
constexpr double kFlameX = 20.0;

constexpr Colour kRope = Rgb(150, 110, 72);
constexpr Colour kWicker = Rgb(204, 152, 84);
constexpr Colour kBurnerMetal = Rgb(170, 176, 190);

void DrawRopes(Picture& frame) {
  // Two ropes at each side, from the envelope's load ring to the basket's rim.
  DrawLine(frame, 15, kMouthY + 1, 11, kBasketTop - 1, kRope, kPenCopy);
  DrawLine(frame, 24, kMouthY + 1, 28, kBasketTop - 1, kRope, kPenCopy);
  DrawLine(frame, 17, kMouthY + 1, 15, kBasketTop - 1, Tone(kRope, 1), kPenCopy);
  DrawLine(frame, 22, kMouthY + 1, 24, kBasketTop - 1, Tone(kRope, 1), kPenCopy);
}

void DrawBurner(Picture& frame) {
  Picture part(kFrameWidth, kFrameHeight, kBlack);
  for (int y = kBurnerTop; y <= kBurnerBottom; ++y)
    for (int x = kBurnerLeft; x <= kBurnerRight; ++x) {
      const int tone = x == kBurnerLeft ? 4 : x == kBurnerRight ? 1 : y == kBurnerTop ? 3 : 2;
      part.SetPixel(x, y, Tone(kBurnerMetal, tone));
    }
  OutlineAll(part);
  Overlay(frame, 0, 0, part);
}

// One flicker of the burner's flame: a tongue from the nozzle up into the mouth, white-hot
// in the middle and blue at its root.
void DrawFlame(Picture& frame, int flicker) {
  const int base = kBurnerTop - 1;
  const int tip = flicker == 1 ? 21 : 24;
  const double width = flicker == 1 ? 3.6 : 4.4;
  const double phase = flicker == 1 ? 0.0 : 2.2;
  Picture part(kFrameWidth, kFrameHeight, kBlack);
  for (int y = tip; y <= base; ++y) {
    const double t = static_cast<double>(base - y) / (base - tip);  // 0 at the nozzle, 1 at the tip
    const double half =
        width * std::pow(std::sin(std::min(1.0, t * 0.92 + 0.08) * std::numbers::pi), 0.8) * (1 - 0.55 * t);
    const double sway = (flicker == 1 ? 0.9 : -0.8) * std::sin(t * 5 + phase) * t;
    for (int x = 10; x < 30; ++x) {
      const double d = std::abs(x + 0.5 - (kFlameX + sway)) / std::max(half, 0.6);
      if (d > 1) continue;
      Colour c;
      if (t < 0.12 && d < 0.8)
        c = Rgb(110, 160, 255);
      else if (d < 0.4 && t < 0.7)
        c = Rgb(255, 250, 214);
      else if (d < 0.7)
        c = Rgb(255, 214, 80);
      else
        c = t > 0.7 ? Rgb(236, 70, 30) : Rgb(252, 138, 34);
      part.SetPixel(x, y, c);
    }
  }
  OutlineAll(part, Rgb(150, 36, 22));
  Overlay(frame, 0, 0, part);
}

// The fire lights the inside of the skirt round the mouth.
void AddFlameGlow(Picture& envelope) {
  for (int y = 18; y <= kMouthY; ++y)
    for (int x = 8; x < 32; ++x) {
      const Colour c = envelope.GetPixel(x, y);
      if (c == kBlack) continue;
      const double d = std::hypot((x + 0.5 - kFlameX) * 0.9, (y + 0.5 - kMouthY - 1) * 1.2);
      if (d < 10) envelope.SetPixel(x, y, Mix(c, Rgb(255, 170, 60), 0.42 * (1 - d / 10)));
    }
}

// Barnaby in the basket, looking out over the rim.
void DrawPilot(Picture& frame) {
  // clang-format off
  static constexpr std::string_view kHead[] = {
      "...HHHH...",
      "..iHHHHh..",
      "..bbbbbb..",
      ".iHHHHHHh.",
      "..aSSSSS..",
      "..aeSSeS..",
      "..SSSSSs..",
      "..sRRRRs..",
  };
  // clang-format on
  Picture part(kFrameWidth, kFrameHeight, kBlack);
  DrawPixelRows(part, 15, 37, kHead, kBarnabyKeys);
  OutlineAll(part);
  Overlay(frame, 0, 0, part);
}

// His gloves on the rim, drawn over the basket.
void DrawGloves(Picture& frame) {
  Picture part(kFrameWidth, kFrameHeight, kBlack);
  // clang-format off
  static constexpr std::string_view kGlove[] = {
      "GG",
      "GG",
  };
  // clang-format on
  DrawPixelRows(part, 14, 45, kGlove, kBarnabyKeys);
  DrawPixelRows(part, 24, 45, kGlove, kBarnabyKeys);
  OutlineAll(part);
  Overlay(frame, 0, 0, part);
}

Colour BasketPixel(BasketKind kind, Colour trim, int x, int y) {
  const int w = kBasketRight - kBasketLeft;
  const int i = x - kBasketLeft, j = y - kBasketTop;
  // Light from the left: the left side a tone lighter, the right and the underside darker.
  const int side = i == 0 ? 1 : i >= w - 1 ? -1 : 0;
  const int under = y == kBasketBottom ? -1 : 0;
  // The rim wears the style's trim.
  if (j < kRimRows) return Tone(trim, std::clamp(3 - j + side, 0, 4));
  const int body = j - kRimRows;
  switch (kind) {
    case BasketKind::kWicker: {
      // Woven strands: bands of three rows, passing over and under the stakes in turn.
      const int band = body / 3, row = body % 3;
      const bool over = ((i / 2 + band) & 1) != 0;
      int tone = over ? 3 : 2;
      if (row == 2) tone = 1;
      if (!over && row == 0) tone = 2;
      return Tone(kWicker, std::clamp(tone + side + under, 0, 4));
    }
    case BasketKind::kIron:
    case BasketKind::kRam: {
      const Colour iron = kind == BasketKind::kIron ? Rgb(128, 134, 148) : Rgb(112, 104, 140);
      const bool seam = body == 4 || i == w / 2;
      const bool rivet = (body == 1 || body == 7) && (i % 4 == 2);
      return Tone(iron, std::clamp((rivet ? 4 : seam ? 1 : 2) + side + under, 0, 4));
    }
    case BasketKind::kCrate: {
      // Planks with a stencilled mark.
      const Colour wood = Rgb(118, 124, 66);
      const bool gap = body % 4 == 3;
      const bool stencil = (body == 4 || body == 5) && (i == 6 || i == 7 || i == 10 || i == 11);
      if (stencil) return Rgb(226, 220, 180);
      return Tone(wood, std::clamp((gap ? 1 : 2) + side + under, 0, 4));
    }
    case BasketKind::kDark: {
      const bool panel = i % 6 == 0 || body == 5;
      return Tone(Rgb(64, 68, 82), std::clamp((panel ? 2 : 1) + side + under, 0, 4));
    }
    case BasketKind::kCapsule: {
      const bool stripe = body == 3 || body == 4;
      return Tone(stripe ? Rgb(214, 36, 40) : Rgb(206, 210, 220), std::clamp(2 + side + under, 0, 4));
    }
  }
  return Tone(kWicker, 2);
}

void DrawBasket(Picture& frame, const BalloonStyle& style) {
  Picture part(kFrameWidth, kFrameHeight, kBlack);
  for (int y = kBasketTop; y <= kBasketBottom; ++y)
    for (int x = kBasketLeft; x <= kBasketRight; ++x)
      part.SetPixel(x, y, BasketPixel(style.basket, style.trim, x, y));
  // The rim is a rolled edge: a dark line under it.
  for (int x = kBasketLeft; x <= kBasketRight; ++x)
    part.SetPixel(x, kBasketTop + kRimRows,
                  Tone(style.basket == BasketKind::kWicker ? kWicker : style.trim, 0));
  OutlineAll(part);
  Overlay(frame, 0, 0, part);
}

Picture DrawBalloonFrame(const BalloonStyle& style, int flame) {
  Picture frame(kFrameWidth, kFrameHeight, kBlack);
  if (style.behind) style.behind(frame);
  Picture envelope(kFrameWidth, kFrameHeight, kBlack);
  PaintEnvelope(envelope, kEnvelope, style.paint);
  if (flame > 0) AddFlameGlow(envelope);
  OutlineAll(envelope);
  Overlay(frame, 0, 0, envelope);
  if (style.front) style.front(frame);
  DrawRopes(frame);
  DrawPilot(frame);
  DrawBurner(frame);
  if (flame > 0) DrawFlame(frame, flame);
  DrawBasket(frame, style);
  DrawGloves(frame);
  if (style.onBasket) style.onBasket(frame);
  ClosePinholes(frame);
  return frame;
}

}  // namespace

void DrawHeroBalloonSheets(const std::filesystem::path& adat) {
  for (int n = 1; n <= kBalloonStyleCount; ++n) {
    Picture sheet(kSheetWidth, kSheetHeight, kBlack);
    FillBox(sheet, 0, kMaskY, kSheetWidth - 1, kSheetHeight - 1, kWhite, kPenCopy);
    for (int flame = 0; flame < 3; ++flame)
      PlaceFrame(sheet, DrawBalloonFrame(kBalloonStyles[n - 1], flame), flame * kPitch, 0, flame * kPitch,
                 kMaskY);
    SaveArt(sheet, adat, "pxl/bln/" + std::to_string(n) + ".dat");
  }
}

}  // namespace nw::picgen
