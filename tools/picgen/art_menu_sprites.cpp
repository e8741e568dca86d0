// The menus' small sprites: two cumulus clouds, the orbiting Cruciform, the six little
// balloons (one shared outline) and the window icon.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "art_kit.h"
#include "art_menu.h"
#include "art_menu_balloon.h"
#include "art_menu_kit.h"
#include "draw/primitives.h"

namespace nw::picgen::menu_art {
namespace {

// ---------------------------------------------------------------------------------------
// Clouds: 120 x 50 at x 0 and 121, masks at y 51. Each is a heap of round puffs on a flat
// base, every pixel shaded by the puff nearest the viewer there, lit from the top left.

constexpr int kCloudWidth = 120, kCloudHeight = 50, kCloudPitch = 121, kCloudMaskY = 51;

struct Puff {
  double x, y, r;
};

constexpr Puff kCloudPuffs[2][8] = {
    {{18, 34, 12},
     {36, 25, 16},
     {58, 20, 19},
     {80, 26, 15},
     {98, 33, 12},
     {48, 36, 11},
     {72, 37, 10},
     {0, 0, 0}},
    {{16, 36, 10},
     {32, 28, 13},
     {50, 32, 12},
     {68, 22, 16},
     {88, 30, 13},
     {104, 37, 9},
     {80, 38, 9},
     {40, 39, 8}},
};
constexpr double kCloudBase = 45;  // the flat underside

// Tones from shadow to sunlit white, with a lilac shade so they sit in the dusk sky too.
constexpr Colour kCloudTones[] = {Rgb(124, 124, 178), Rgb(164, 166, 208), Rgb(204, 208, 236),
                                  Rgb(236, 238, 250), Rgb(255, 255, 255)};
// A soft slate edge rather than the sprites' outline: clouds belong to the sky, they are
// nothing to react to.
constexpr Colour kCloudEdge = Rgb(86, 82, 138);

void DrawCloud(Picture& p, int left, const Puff (&puffs)[8]) {
  Coverage body(kCloudWidth, kCloudHeight);
  std::vector<double> lightAt(kCloudWidth * kCloudHeight, -1);
  for (int y = 0; y < kCloudHeight; ++y)
    for (int x = 0; x < kCloudWidth; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (py > kCloudBase) continue;
      // The puff that bulges furthest towards the viewer here decides the shading.
      double bestZ = -1, light = 0;
      for (const Puff& puff : puffs) {
        if (puff.r <= 0) continue;
        const double dx = px - puff.x, dy = py - puff.y, d2 = dx * dx + dy * dy;
        if (d2 > puff.r * puff.r) continue;
        const double z = std::sqrt(puff.r * puff.r - d2);
        if (z + puff.r * 0.2 <= bestZ) continue;
        bestZ = z + puff.r * 0.2;
        const double nx = dx / puff.r, ny = dy / puff.r, nz = z / puff.r;
        light = 0.65 * (-0.55 * nx - 0.65 * ny + 0.52 * nz);
      }
      if (bestZ < 0) continue;
      // Higher parts of the heap catch more light.
      light += 0.35 * (0.55 - (py - 8) / 34);
      // The base darkens: the cloud's belly is in its own shadow.
      light -= std::max(0.0, (py - (kCloudBase - 9)) / 9) * 0.5;
      body.Set(x, y);
      lightAt[y * kCloudWidth + x] = light;
    }
  // The soft edge round the heap, then the heap over it.
  const Coverage outline = body.Grown(1);
  Paint(p, outline, kCloudEdge, left, 0);
  for (int y = 0; y < kCloudHeight; ++y)
    for (int x = 0; x < kCloudWidth; ++x) {
      if (!body.Get(x, y)) continue;
      const double light = lightAt[y * kCloudWidth + x];
      const int tone = std::clamp(static_cast<int>(std::floor((light + 0.55) * 3.6)), 0, 4);
      p.SetPixel(left + x, y, kCloudTones[tone]);
    }
}

// ---------------------------------------------------------------------------------------
// Little pictures drawn as rows: 'o' is the outline, digits are tones of a ramp (1 dark to
// 5 light), other letters are named colours.

// clang-format off
// The Cruciform in miniature, as on the relic: gold with flared arms, a ruby at the
// crossing, sapphires at the arms' ends and a foot that tapers to a point.
constexpr std::string_view kMenuCross[] = {
    "          ",
    "   5B43   ",
    "    43    ",
    " 5  43  2 ",
    " 555RR332 ",
    " B44Rr32B ",
    " 44433222 ",
    " 3  32  1 ",
    "    42    ",
    "    42    ",
    "    42    ",
    "    32    ",
    "    32    ",
    "    32    ",
    "    32    ",
    "    32    ",
    "    32    ",
    "    3     ",
    "          ",
    "          ",
};

// A little hot-air balloon: a round envelope with a highlight, ropes and a wicker basket.
constexpr std::string_view kLittleBalloon[] = {
    "   oooo   ",
    "  o5443o  ",
    " o5W4433o ",
    "o54443332o",
    "o44433322o",
    "o44333322o",
    "o43333221o",
    "o33332221o",
    " o332221o ",
    " o322211o ",
    "  o3221o  ",
    "  o2211o  ",
    "   oooo   ",
    "   r  r   ",
    "   r  r   ",
    "  oooooo  ",
    "  okKkKo  ",
    "  oKkKko  ",
    "  oooooo  ",
    "          ",
};
// clang-format on

void DrawRamped(Picture& p, int x, int y, std::span<const std::string_view> rows, const Ramp& ramp,
                std::span<const Ink> extra) {
  std::vector<Ink> inks(extra.begin(), extra.end());
  for (int tone = 1; tone <= 5; ++tone) inks.push_back({static_cast<char>('0' + tone), ramp[tone - 1]});
  inks.push_back({'o', kOutline});
  DrawRows(p, x, y, rows, inks);
}

// The six colours of the ending's little balloons; cell 2 is also the menu cursor.
constexpr Colour kLittleBalloonColours[6] = {Rgb(222, 56, 62), Rgb(246, 150, 40), Rgb(240, 208, 60),
                                             Rgb(80, 186, 84), Rgb(64, 138, 230), Rgb(160, 84, 210)};

}  // namespace

Picture DrawClouds() {
  Picture p(2 * kCloudWidth + 1, kCloudMaskY + kCloudHeight, kBlack);
  for (int c = 0; c < 2; ++c) {
    DrawCloud(p, c * kCloudPitch, kCloudPuffs[c]);
    MaskFromImage(p, c * kCloudPitch, 0, kCloudWidth, kCloudHeight, c * kCloudPitch, kCloudMaskY);
  }
  // The column between the two cells and the row above the masks are never drawn.
  FillBox(p, kCloudWidth, kCloudMaskY, kCloudWidth, p.Height() - 1, kWhite, kPenCopy);
  return p;
}

Picture DrawMenuCross() {
  Picture p(10, 40, kBlack);
  const Ink gems[] = {{'R', MakeRamp(Rgb(215, 30, 75))[4]},
                      {'r', MakeRamp(Rgb(215, 30, 75))[2]},
                      {'B', MakeRamp(Rgb(70, 170, 240))[3]}};
  DrawRamped(p, 0, 0, kMenuCross, MakeRamp(Rgb(236, 176, 52)), gems);
  OutlineBlock(p, 0, 0, 10, 20);
  MaskFromImage(p, 0, 0, 10, 20, 0, 20);
  return p;
}

Picture DrawPlayBalloons() {
  constexpr int kCell = 10, kHeight = 20;
  Picture p(7 * kCell, kHeight, kBlack);
  const Ramp wicker = MakeRamp(Rgb(176, 116, 58));
  const Ink rig[] = {
      {'W', Rgb(255, 252, 240)}, {'r', Rgb(206, 182, 140)}, {'k', wicker[2]}, {'K', wicker[1]}};
  for (int n = 1; n <= 6; ++n)
    DrawRamped(p, n * kCell, 0, kLittleBalloon, MakeRamp(kLittleBalloonColours[n - 1]), rig);
  // Cell 0: the one mask that all six share.
  MaskFromImage(p, kCell, 0, kCell, kHeight, 0, 0);
  return p;
}

Picture DrawWindowIcon() {
  Picture p(32, 32, kBlack);
  DrawMiniBalloon(p, {16, 11, 10, kRainbowGores, 7});
  return p;
}

}  // namespace nw::picgen::menu_art
