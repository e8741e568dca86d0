// The title logo: "NETHERWAY" in pen-drawn capitals of molten gold, chiselled (lit from
// the top left), ringed in the outline colour and a violet glow so it reads over the day
// sky, the night sky and passing clouds alike. The Y's tail sweeps back under the word, and
// Barnaby's balloon is tied to its arm.
#include <algorithm>
#include <cmath>

#include "art_kit.h"
#include "art_menu.h"
#include "art_menu_balloon.h"
#include "art_menu_kit.h"
#include "art_menu_lettering.h"

namespace nw::picgen::menu_art {
namespace {

constexpr int kWidth = 540, kHeight = 180, kMaskY = 181;

constexpr LetterStyle kTitleStyle{96, 0.70, 4, true, {6.8, 2.0, -35}};
constexpr double kBaseline = 138;

// The metal of the letters from the cap line down to the baseline.
constexpr Colour kFaceBands[] = {
    Rgb(255, 246, 196), Rgb(255, 226, 128), Rgb(250, 190, 64),
    Rgb(236, 138, 40),  Rgb(206, 86, 34),   Rgb(160, 48, 36),
};
constexpr Metal kGold{kFaceBands, Rgb(255, 252, 232), Rgb(118, 34, 40), 1.5};
constexpr Colour kGlow = Rgb(96, 44, 132);
constexpr Colour kShadow = Rgb(34, 18, 48);
constexpr Colour kGlint = Rgb(255, 255, 240);

// A four-pointed sparkle on the metal.
void DrawGlint(Picture& p, int x, int y, int reach) {
  for (int d = -reach; d <= reach; ++d) {
    const Colour c = std::abs(d) == reach ? Rgb(255, 230, 150) : kGlint;
    p.SetPixel(x + d, y, c);
    p.SetPixel(x, y + d, c);
  }
}

}  // namespace

Picture DrawLogo() {
  ShapeCanvas canvas(kWidth, kHeight);
  // Centred in what the balloon on the right leaves free.
  constexpr double kBalloonRoom = 44;
  const double left = (kWidth - kBalloonRoom - WordWidth("NETHERWAy", kTitleStyle)) / 2;
  const auto placed = DrawWord(canvas, "NETHERWAy", kTitleStyle, left, kBaseline);
  const Coverage letters = canvas.Resolve();

  Picture p(kWidth, 2 * kHeight + 2, kBlack);
  const Coverage outline = letters.Grown(2), glow = letters.Grown(4);
  Coverage shadow = glow.Shifted(3, 4);
  shadow.Remove(glow);
  Paint(p, shadow, kShadow);
  Paint(p, glow, kGlow);
  Paint(p, outline, kOutline);
  const double top = kBaseline - kTitleStyle.capHeight;
  PaintMetal(p, letters, kGold, top, kTitleStyle.capHeight);

  // The balloon floats above the Y, its tether tied to the Y's right arm.
  const PlacedLetter& y = placed.back();
  const double scale = kTitleStyle.capHeight / 100;
  const double armX = y.x + 60 * scale * kTitleStyle.squeeze, armY = top + 20 * scale;
  const MiniBalloon balloon{armX + 32, 17, 15, kRainbowGores, 7};
  Coverage tether(kWidth, kHeight);
  const Point from{balloon.cx, balloon.cy + balloon.radius * 2.0}, to{armX, armY};
  for (int step = 0; step <= 200; ++step) {
    // A slack rope sags a little below the straight line.
    const double t = step / 200.0;
    const double sag = 5 * t * (1 - t);
    tether.Set(static_cast<int>(from.x + (to.x - from.x) * t),
               static_cast<int>(from.y + (to.y - from.y) * t + sag));
  }
  Paint(p, tether.Grown(1), kOutline);
  Paint(p, tether, Rgb(214, 188, 140));
  DrawMiniBalloon(p, balloon);

  DrawGlint(p, static_cast<int>(placed[0].x + 6), static_cast<int>(top + 6), 3);
  DrawGlint(p, static_cast<int>(placed[7].x + placed[7].width / 2 + 1), static_cast<int>(top + 4), 4);

  for (int row = kHeight; row < kMaskY; ++row)
    for (int x = 0; x < kWidth; ++x) p.SetPixel(x, row, kBlack);
  MaskFromImage(p, 0, 0, kWidth, kHeight, 0, kMaskY);
  return p;
}

}  // namespace nw::picgen::menu_art
