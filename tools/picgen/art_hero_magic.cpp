// MagicBalloonPics: ten little balloons on strings, variant n in the colours and pattern
// of balloon style n (the balloon-choice screen shows its top half beside the style's name).
// They share one outline, so cell 0 holds one mask for all.
#include <cmath>
#include <string_view>
#include <utility>

#include "art_hero.h"
#include "art_hero_kit.h"
#include "art_hero_styles.h"
#include "draw/primitives.h"

namespace nw::picgen {
namespace {

constexpr int kCellWidth = 16, kCellHeight = 38;
constexpr int kStringTop = 18;  // under the knot; the envelope keeps to rows 0..19
constexpr EnvelopeShape kEnvelope{8.0, 8.0, 7.0, 16.5, 1.5, 2.4};
constexpr Colour kString = Rgb(226, 224, 236);

Picture DrawMagicBalloon(const BalloonStyle& style) {
  Picture cell(kCellWidth, kCellHeight, kBlack);
  Picture envelope(kCellWidth, kCellHeight, kBlack);
  PaintEnvelope(envelope, kEnvelope, style.paint);
  // The knot under the mouth, in the style's trim.
  // clang-format off
  static constexpr std::string_view kKnot[] = {
      ".K.",
      "KkK",
  };
  // clang-format on
  const PixelKey keys[] = {{'K', Tone(style.trim, 2)}, {'k', Tone(style.trim, 1)}};
  DrawPixelRows(envelope, 7, 16, kKnot, keys);
  // The sparkle of a magic balloon, on its shiny side.
  const Colour glint = Rgb(255, 255, 250), glow = Rgb(255, 246, 200);
  envelope.SetPixel(4, 4, glint);
  for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    envelope.SetPixel(4 + dx, 4 + dy, Mix(envelope.GetPixel(4 + dx, 4 + dy), glow, 0.75));
  OutlineAll(envelope);
  Overlay(cell, 0, 0, envelope);
  // The string waves down from the knot.
  for (int y = kStringTop; y < kCellHeight; ++y) {
    const int x = 8 + static_cast<int>(std::lround(1.2 * std::sin((y - kStringTop) * 0.42)));
    cell.SetPixel(x, y, y < kCellHeight - 6 ? kString : Tone(kString, 1));
  }
  return cell;
}

}  // namespace

void DrawMagicBalloonSheet(const std::filesystem::path& adat) {
  Picture sheet(kCellWidth * (kBalloonStyleCount + 1), kCellHeight, kBlack);
  FillBox(sheet, 0, 0, kCellWidth - 1, kCellHeight - 1, kWhite, kPenCopy);
  for (int n = 1; n <= kBalloonStyleCount; ++n) {
    const Picture cell = DrawMagicBalloon(kBalloonStyles[n - 1]);
    Overlay(sheet, n * kCellWidth, 0, cell);
    // The shared mask covers every variant.
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x)
        if (cell.GetPixel(x, y) != kBlack) sheet.SetPixel(x, y, kBlack);
  }
  SaveArt(sheet, adat, "pxl/frm/magicballoons.dat");
}

}  // namespace nw::picgen
