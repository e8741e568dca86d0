// The Snowman: three packed snowballs with a crown of icicles, coal eyes burning icy blue, a
// carrot nose and a tattered red scarf. Idle his twig arms hang; winding up he lifts them while
// snowballs freeze in his hands, and he flings them out level to throw.
#include <algorithm>
#include <array>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

constexpr Colour kSnow = Rgb(222, 232, 248);
constexpr Colour kIce = Rgb(120, 214, 250);
constexpr Colour kBark = Rgb(120, 80, 50);
constexpr Colour kScarf = Rgb(214, 40, 52);
constexpr Colour kCarrot = Rgb(250, 130, 30);
constexpr Colour kCoal = Rgb(52, 46, 62);

struct SnowmanPose {
  double handX, handY;  // left hand; the right one mirrors it
  double ball;          // radius of the snowball forming in each hand
  double lean;          // head and chest lean back (up) while winding up
  double fury;          // 0 calm .. 1 eyes blazing, mouth open
};

// 0 idle, 1-5 winding up (played back 5 to 0 after the throw), 6 the throw: hands level at
// the shot points, out to the sides.
constexpr SnowmanPose kPoses[7] = {
    {6.5, 41, 0.0, 0.0, 0.0}, {5, 36, 1.6, 0.3, 0.2}, {4.5, 29, 2.3, 0.6, 0.4}, {6, 21, 3.0, 0.9, 0.6},
    {9, 13, 3.6, 1.2, 0.8},   {11, 8, 4.0, 1.4, 0.9}, {7, 21, 4.0, -0.8, 1.0},
};

enum { kSnowMat, kIceMat, kScarfMat };

void Twig(Picture& canvas, double x0, double y0, double x1, double y1, const Ramp& bark) {
  ThickLine(canvas, x0, y0, x1, y1, 1.5, kOutline);
  ThickLine(canvas, x0, y0, x1, y1, 0.75, bark[2]);
  ThickLine(canvas, x0, y0 - 0.5, x1, y1 - 0.5, 0.35, bark[3]);
}

void PaintSnowman(Picture& canvas, int frame) {
  const SnowmanPose& pose = kPoses[frame];
  const std::array<Material, 3> materials = {
      Material{MakeRamp(kSnow), 0.3, 0.06, false,
               [](double x, double y) { return (FractalNoise(x, y, 3, 1001u, 2) - 0.5) * 0.18 + 0.1; }, 12},
      Material{MakeRamp(kIce), 0.9, 0.0, false, {}, 30},
      Material{MakeRamp(kScarf), 0.2, 0.04, false, {}},
  };
  const double headY = 14.5 - pose.lean, chestY = 31 - pose.lean * 0.4;
  Sculpt s(canvas.Width(), canvas.Height());
  const int body = s.NewPart();
  s.Sphere({26, 47, 0}, 13, kSnowMat, body);
  s.Sphere({26, chestY, 2}, 10.5, kSnowMat, s.NewPart());
  s.Sphere({26, headY, 4}, 9.5, kSnowMat, s.NewPart());
  // A scarf knotted at the neck, one tail fluttering.
  s.Ellipsoid({26, headY + 10, 7}, {9.5, 2.4, 6}, kScarfMat);
  const double flutter = frame == 6 ? 3 : std::sin(frame * 1.3) * 1.5;
  s.Tube({{31, headY + 11, 12}, {34, headY + 16, 12}, {36 + flutter, headY + 21, 11}}, 2.4, 1.8, kScarfMat);
  // A crown of icicles.
  for (int i = -2; i <= 2; ++i) {
    const double x = 26 + i * 3.8, base = headY - 7.5 + std::abs(i) * 1.2;
    const double tall = i == 0 ? 9 : std::abs(i) == 1 ? 7 : 5;
    s.Tube({{x, base, 6}, {x + i * 0.6, base - tall, 6}}, 2.0, 0.4, kIceMat);
  }
  s.Render(canvas, materials);

  const Ramp ice = MakeRamp(kIce), bark = MakeRamp(kBark), carrot = MakeRamp(kCarrot), snow = MakeRamp(kSnow);
  const Ramp scarf = MakeRamp(kScarf);
  // Fringe on the scarf tail.
  for (int i = 0; i < 3; ++i)
    canvas.SetPixel(static_cast<int>(35 + flutter + i), static_cast<int>(headY + 23.5), scarf[1 + i % 2]);
  // Coal buttons.
  for (int i = 0; i < 3; ++i) {
    const double y = chestY - 2 + i * 4.5 + (i == 2 ? 6 : 0);
    FillDisc(canvas, 26, y, 1.6, kCoal);
    canvas.SetPixel(25, static_cast<int>(y) - 1, Rgb(110, 104, 124));
  }
  // Eyes of coal burning icy blue, brighter as his fury builds.
  const Ramp glow = MakeRamp(Mix(kIce, Rgb(255, 255, 255), 0.25 * pose.fury));
  for (int side : {-1, 1}) {
    const double ex = 26 + side * 4.2, ey = headY - 3.2;
    FillDisc(canvas, ex, ey, 2.6, kCoal);
    FillDisc(canvas, ex, ey, 1.1 + 0.6 * pose.fury, glow[3]);
    canvas.SetPixel(static_cast<int>(ex), static_cast<int>(ey), glow[4]);
    ThickLine(canvas, ex + side * 3.2, ey - 4.2, ex - side * 1.8, ey - 2.4, 0.6, kCoal);
  }
  // A carrot nose, pointing at you.
  Fang(canvas, 26.2, headY - 1.4, 22.2, headY + 2.4, 3.2, carrot[3], carrot[1]);
  // A wide coal grin with icicle teeth, gaping when he throws.
  const double gape = 0.9 + 2.2 * std::max(0.0, pose.fury - 0.5);
  const double my = headY + 3.4;
  FillPolygon(canvas,
              {{19.5, my - 1.6},
               {26, my + 0.2},
               {32.5, my - 1.6},
               {31, my + gape},
               {26, my + 1.4 + gape},
               {21, my + gape}},
              kCoal);
  for (double x : {22.5, 25.0, 27.5, 30.0}) {
    const double top = my - 0.6 + 0.08 * (x - 26) * (x - 26);
    canvas.SetPixel(static_cast<int>(x), static_cast<int>(top), ice[4]);
    if (gape > 1.5) canvas.SetPixel(static_cast<int>(x), static_cast<int>(top + 1), ice[3]);
  }
  // Twig arms from the chest, fingers spread round a forming snowball.
  for (int side : {-1, 1}) {
    auto mx = [side](double x) { return side < 0 ? x : 52 - x; };
    const double sx = mx(17.5), sy = chestY - 1;
    const double hx = mx(pose.handX), hy = pose.handY;
    const double ex = (sx + hx) / 2 + side * 2.5, ey = (sy + hy) / 2 + 2;
    Twig(canvas, sx, sy, ex, ey, bark);
    Twig(canvas, ex, ey, hx, hy, bark);
    // A side shoot off the forearm.
    Twig(canvas, (ex + hx) / 2, (ey + hy) / 2, (ex + hx) / 2 + side * 2.5, (ey + hy) / 2 - 2.5, bark);
    if (pose.ball > 0) {
      FillDisc(canvas, hx, hy, pose.ball + 1, kOutline);
      FillDisc(canvas, hx, hy, pose.ball, ice[2]);
      FillDisc(canvas, hx - pose.ball * 0.3, hy - pose.ball * 0.3, pose.ball * 0.6, snow[4]);
    }
    for (int f = -1; f <= 1; ++f) {
      const double a = std::atan2(hy - ey, hx - ex) + f * 0.7;
      const double reach = pose.ball + 2.5;
      ThickLine(canvas, hx, hy, hx + std::cos(a) * reach, hy + std::sin(a) * reach, 0.5, bark[1]);
    }
    if (frame == 6) Sparkle(canvas, static_cast<int>(hx), static_cast<int>(hy), 5, ice[4], ice[3]);
  }
  FinishSprite(canvas);
}

}  // namespace

void DrawSnowman(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kSnowman, [](Picture& canvas, int frame, Rng&) { PaintSnowman(canvas, frame); });
}

}  // namespace nw::picgen
