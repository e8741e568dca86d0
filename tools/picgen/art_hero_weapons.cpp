// The hero's weapons: the umbrella (normal and Pink Lace, open while it falls, furled tip-up
// while it rises), the hand-bomb with its fuse flicker, the Rocket balloon's rocket with two
// exhaust flames under one mask, and the enemies' glowing shots.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "art_hero.h"
#include "art_hero_envelope.h"
#include "art_hero_kit.h"
#include "draw/primitives.h"

namespace nw::picgen {
namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------------------
// Umbrella: 20 x 20 pictures; the shaft runs down column 10 to a crook at the bottom, where
// the riding hero's hand grips it (his picture hangs 14 pixels below the umbrella's top).

constexpr int kUmbrellaSize = 20, kUmbrellaMaskOffset = 22;
constexpr int kShaftX = 10;

struct UmbrellaLook {
  Colour canopy, tip, trim;
  bool lace;
};
constexpr UmbrellaLook kNormalUmbrella{Rgb(212, 36, 52), Rgb(250, 204, 80), Rgb(250, 204, 80), false};
constexpr UmbrellaLook kPinkLaceUmbrella{Rgb(244, 124, 184), Rgb(255, 236, 244), Rgb(255, 240, 248), true};
constexpr Colour kWood = Rgb(150, 92, 52);

void DrawShaftAndCrook(Picture& p, int top) {
  for (int y = top; y <= 16; ++y) p.SetPixel(kShaftX, y, Tone(Rgb(120, 110, 120), 2));
  // The crook: down, round and up again to the right.
  // clang-format off
  static constexpr std::string_view kCrook[] = {
      "W...",
      "W..w",
      "W..w",
      ".WW.",
  };
  // clang-format on
  const PixelKey keys[] = {{'W', Tone(kWood, 3)}, {'w', Tone(kWood, 1)}};
  DrawPixelRows(p, kShaftX, 15, kCrook, keys);
}

// Open, seen from the side: a dome of four panels on five ribs with a scalloped edge.
Picture DrawOpenUmbrella(const UmbrellaLook& look) {
  Picture p(kUmbrellaSize, kUmbrellaSize, kBlack);
  constexpr int kTop = 3, kBottom = 9;
  constexpr double kHalf = 8.4;
  constexpr int kRibs[] = {2, 6, 10, 14, 18};
  for (int y = kTop; y <= kBottom + 1; ++y)
    for (int x = 0; x < kUmbrellaSize; ++x) {
      const double dy = (kBottom + 0.5 - (y + 0.5)) / (kBottom - kTop + 1.0);
      const double half = kHalf * std::sqrt(std::max(0.0, 1 - dy * dy));
      const double dx = x + 0.5 - (kShaftX + 0.5);
      if (y <= kBottom && std::abs(dx) > half) continue;
      int nearestRib = 99;
      for (int r : kRibs) nearestRib = std::min(nearestRib, std::abs(x - r));
      // The edge hangs lower at the ribs and curves up between them.
      if (y == kBottom && nearestRib > 1) continue;
      if (y == kBottom + 1) {
        if (look.lace && std::abs(dx) <= kHalf + 0.5 && nearestRib <= 1)
          p.SetPixel(x, y, Tone(look.trim, nearestRib == 0 ? 2 : 3));
        else if (!look.lace && nearestRib == 0)
          p.SetPixel(x, y, Tone(look.tip, 2));
        continue;
      }
      // Light from the top left: panels lighter to the left, darker to the right and below.
      int tone = x < 6 ? 3 : x < 11 ? 2 : x < 15 ? 2 : 1;
      if (y == kTop || (y == kTop + 1 && x < 10)) tone = std::min(4, tone + 1);
      if (y >= kBottom - 1 && tone > 1) --tone;
      p.SetPixel(x, y, Tone(look.canopy, tone));
    }
  // The two inner ribs, from the crown out to their tips (the outer two are the edge).
  DrawLine(p, kShaftX - 1, kTop + 1, 6, kBottom - 1, Tone(look.canopy, 1), kPenCopy);
  DrawLine(p, kShaftX + 1, kTop + 1, 14, kBottom - 1, Tone(look.canopy, 0), kPenCopy);
  if (look.lace) {
    // A lace band along the lower edge.
    for (int x = 0; x < kUmbrellaSize; ++x)
      if (p.GetPixel(x, kBottom - 1) != kBlack)
        p.SetPixel(x, kBottom - 1, Tone(look.trim, (x % 3 == 1) ? 1 : 2));
  }
  // The ferrule on top.
  p.SetPixel(kShaftX, 1, Tone(look.tip, 3));
  p.SetPixel(kShaftX, 2, Tone(look.tip, 2));
  DrawShaftAndCrook(p, kBottom);
  OutlineAll(p);
  return p;
}

// Furled and flying tip-first: a slim spindle with its folds and a strap.
Picture DrawClosedUmbrella(const UmbrellaLook& look) {
  Picture p(kUmbrellaSize, kUmbrellaSize, kBlack);
  static constexpr int kHalfWidths[] = {0, 1, 1, 1, 2, 2, 2, 2, 1, 1, 0};  // rows 3..13
  for (int i = 0; i < static_cast<int>(std::size(kHalfWidths)); ++i) {
    const int y = 3 + i, half = kHalfWidths[i];
    for (int dx = -half; dx <= half; ++dx) {
      // Folds: a dark crease down the right of the middle, light on the left.
      int tone = dx < 0 ? 3 : dx == 0 ? 2 : 1;
      if (dx == 1 && (y % 3) == 0) tone = 0;
      p.SetPixel(kShaftX + dx, y, Tone(look.canopy, tone));
    }
  }
  // The strap round it, and lace peeping out of the folds on the Pink Lace umbrella.
  for (int dx = -2; dx <= 2; ++dx) p.SetPixel(kShaftX + dx, 8, Tone(look.trim, dx < 0 ? 3 : dx == 0 ? 2 : 1));
  if (look.lace) {
    p.SetPixel(kShaftX - 1, 11, Tone(look.trim, 2));
    p.SetPixel(kShaftX + 1, 12, Tone(look.trim, 1));
    p.SetPixel(kShaftX - 2, 6, Tone(look.trim, 3));
  }
  p.SetPixel(kShaftX, 1, Tone(look.tip, 3));
  p.SetPixel(kShaftX, 2, Tone(look.tip, 2));
  DrawShaftAndCrook(p, 14);
  OutlineAll(p);
  return p;
}

void DrawUmbrellaSheet(const std::filesystem::path& adat) {
  Picture sheet(42, 88, kBlack);
  for (int row = 0; row < 2; ++row) {
    const UmbrellaLook& look = row == 0 ? kNormalUmbrella : kPinkLaceUmbrella;
    const int y = row * 44;
    FillBox(sheet, 0, y + kUmbrellaMaskOffset, 41, y + kUmbrellaMaskOffset + kUmbrellaSize - 1, kWhite,
            kPenCopy);
    PlaceFrame(sheet, DrawOpenUmbrella(look), 0, y, 0, y + kUmbrellaMaskOffset);
    PlaceFrame(sheet, DrawClosedUmbrella(look), 22, y, 22, y + kUmbrellaMaskOffset);
  }
  SaveArt(sheet, adat, "pxl/frm/umbrella.dat");
}

// ---------------------------------------------------------------------------------------
// Bomb: a round iron bomb, its fuse's spark flickering between two shapes.

constexpr Colour kIron = Rgb(72, 78, 104);

Picture DrawBomb(int frame) {
  Picture p(14, 14, kBlack);
  constexpr double cx = 6.5, cy = 8.0, r = 4.6;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
      const double d2 = dx * dx + dy * dy;
      if (d2 > 1) continue;
      const double nz = std::sqrt(1 - d2);
      p.SetPixel(x, y, Tone(kIron, LightTone(LightOn(dx, dy, nz))));
    }
  // The collar and the fuse, curling up to the right.
  const Colour brass = Rgb(196, 160, 90);
  p.SetPixel(8, 3, Tone(brass, 3));
  p.SetPixel(9, 3, Tone(brass, 1));
  p.SetPixel(8, 4, Tone(brass, 2));
  p.SetPixel(9, 4, Tone(brass, 1));
  const Colour fuse = Rgb(200, 180, 140);
  p.SetPixel(9, 2, fuse);
  p.SetPixel(10, 1, fuse);
  OutlineAll(p);
  // The spark sits over the outline: white-hot heart, yellow and orange sparks round it.
  const Colour hot = Rgb(255, 252, 220), yellow = Rgb(255, 214, 60), orange = Rgb(250, 120, 30);
  if (frame == 0) {
    p.SetPixel(11, 0, hot);
    p.SetPixel(11, 1, yellow);
    p.SetPixel(12, 0, yellow);
    p.SetPixel(12, 1, orange);
    p.SetPixel(13, 2, orange);
  } else {
    p.SetPixel(11, 1, hot);
    p.SetPixel(11, 0, orange);
    p.SetPixel(12, 1, yellow);
    p.SetPixel(11, 2, yellow);
    p.SetPixel(13, 0, yellow);
    p.SetPixel(13, 2, orange);
    p.SetPixel(10, 0, orange);
  }
  return p;
}

void DrawBombSheet(const std::filesystem::path& adat) {
  Picture sheet(30, 30, kBlack);
  FillBox(sheet, 0, 16, 29, 29, kWhite, kPenCopy);
  for (int f = 0; f < 2; ++f) PlaceFrame(sheet, DrawBomb(f), 16 * f, 0, 16 * f, 16);
  SaveArt(sheet, adat, "pxl/frm/bomb.dat");
}

// ---------------------------------------------------------------------------------------
// Shots: a white-hot orb in a red glow, added onto the scene. Its glow swells and its four
// sparks turn through the cycle of four.

Picture DrawShot(int frame) {
  Picture p(14, 14, kBlack);
  constexpr double cx = 7.0, cy = 7.0;
  const double swell = 0.5 + 0.5 * std::cos(frame * kPi / 2);  // 1, .5, 0, .5
  const double core = 2.0 + 0.4 * swell, glow = 5.2 + 1.0 * swell;
  const double spin = frame * kPi / 8;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double d = std::hypot(dx, dy);
      const double a = std::atan2(dy, dx) - spin;
      // Four sparks: the glow reaches further along them.
      const double spark = std::pow(std::abs(std::cos(2 * a)), 12);
      const double reach = glow + 1.6 * spark;
      if (d > reach) continue;
      Colour c;
      if (d < core * 0.6)
        c = Rgb(255, 252, 230);
      else if (d < core)
        c = Rgb(255, 220, 120);
      else {
        const double t = (d - core) / (reach - core);  // 0 at the core .. 1 at the rim
        c = Mix(Mix(Rgb(255, 130, 50), Rgb(220, 30, 60), std::min(1.0, t * 1.4)), kBlack, std::pow(t, 1.3));
      }
      p.SetPixel(x, y, c);
    }
  return p;
}

void DrawShotSheet(const std::filesystem::path& adat) {
  Picture sheet(62, 30, kBlack);
  for (int f = 0; f < 4; ++f) Overlay(sheet, 16 * f, 0, DrawShot(f));
  SaveArt(sheet, adat, "pxl/frm/shot.dat");
}

// ---------------------------------------------------------------------------------------
// Rocket: flies up nose first (the nose tip is the burst probe). Red nose and fins, a white
// body with a porthole, and an exhaust flame that flickers between two shapes.

constexpr int kRocketWidth = 18, kRocketHeight = 40, kRocketCentre = 10;

Picture DrawRocketBody() {
  Picture p(kRocketWidth, kRocketHeight, kBlack);
  const Colour red = Rgb(214, 36, 40), white = Rgb(236, 234, 228), metal = Rgb(120, 126, 140);
  // Half widths down the body, from the nose at row 1.
  static constexpr int kNose[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};  // rows 1..10
  auto bodyTone = [](int dx, int half) { return dx <= -half + 1 ? 3 : dx >= half - 1 ? 1 : 2; };
  for (int y = 1; y <= 26; ++y) {
    const int i = y - 1;
    const int half = i < static_cast<int>(std::size(kNose)) ? kNose[i] : 3;
    for (int dx = -half; dx <= half; ++dx) {
      const bool stripe = y == 15 || y == 16;
      const Colour c = y <= 7 || stripe ? red : white;
      p.SetPixel(kRocketCentre + dx, y, Tone(c, half == 0 ? 3 : bodyTone(dx, half)));
    }
  }
  // The porthole.
  for (const auto& [dx, dy] : {std::pair{-1, 11}, {0, 11}, {-1, 12}, {0, 12}, {1, 11}, {1, 12}})
    p.SetPixel(kRocketCentre + dx, dy, Rgb(60, 120, 210));
  p.SetPixel(kRocketCentre - 1, 11, Rgb(200, 235, 255));
  // Fins sweeping out at the tail.
  for (int y = 19; y <= 28; ++y) {
    const int reach = std::min(6, (y - 19) * 2 / 3 + 3);
    for (int dx = 4; dx <= reach; ++dx) {
      p.SetPixel(kRocketCentre - dx, y, Tone(red, 3));
      p.SetPixel(kRocketCentre + dx, y, Tone(red, 1));
    }
  }
  // The nozzle.
  for (int y = 27; y <= 29; ++y)
    for (int dx = -2 - (y - 27) / 2; dx <= 2 + (y - 27) / 2; ++dx)
      p.SetPixel(kRocketCentre + dx, y, Tone(metal, dx < 0 ? 3 : dx == 0 ? 2 : 1));
  OutlineAll(p);
  return p;
}

void DrawExhaust(Picture& p, int flicker) {
  const int length = flicker == 0 ? 9 : 7;
  const double width = flicker == 0 ? 2.6 : 3.4;
  const double sway = flicker == 0 ? 0.6 : -0.6;
  Picture flame(kRocketWidth, kRocketHeight, kBlack);
  for (int i = 0; i < length; ++i) {
    const int y = 31 + i;
    const double t = static_cast<double>(i) / length;
    const double half = width * (1 - t * t) + 0.3;
    const double cx = kRocketCentre + 0.5 + sway * std::sin(t * 4);
    for (int x = 0; x < kRocketWidth; ++x) {
      const double d = std::abs(x + 0.5 - cx) / half;
      if (d > 1) continue;
      const Colour c = d < 0.45 && t < 0.6   ? Rgb(255, 250, 214)
                       : d < 0.75 && t < 0.8 ? Rgb(255, 210, 70)
                                             : Rgb(250, 110, 30);
      flame.SetPixel(x, y, c);
    }
  }
  OutlineAll(flame, Rgb(150, 36, 22));
  Overlay(p, 0, 0, flame);
}

void DrawRocketSheet(const std::filesystem::path& adat) {
  Picture sheet(58, 40, kBlack);
  FillBox(sheet, 40, 0, 57, 39, kWhite, kPenCopy);
  const Picture body = DrawRocketBody();
  for (int f = 0; f < 2; ++f) {
    Picture frame = body;
    DrawExhaust(frame, f);
    Overlay(sheet, 20 * f, 0, frame);
    // One mask for both flames.
    for (int y = 0; y < kRocketHeight; ++y)
      for (int x = 0; x < kRocketWidth; ++x)
        if (frame.GetPixel(x, y) != kBlack) sheet.SetPixel(40 + x, y, kBlack);
  }
  SaveArt(sheet, adat, "pxl/frm/rocket.dat");
}

}  // namespace

void DrawWeaponSheets(const std::filesystem::path& adat) {
  DrawUmbrellaSheet(adat);
  DrawBombSheet(adat);
  DrawShotSheet(adat);
  DrawRocketSheet(adat);
}

}  // namespace nw::picgen
