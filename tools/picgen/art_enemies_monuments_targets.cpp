// Practice targets of the training courses: clean painted training-pad kit, rings round a
// bull's-eye, on a tripod (still, kind 3) or a wheeled slide carriage (moving, kind 4).
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_monuments.h"
#include "art_enemies_monuments_kit.h"
#include "zone_palettes.h"

namespace nw::picgen {
namespace {

using namespace monuments;

const ZonePalette& Pad() { return kZonePalettes[0]; }

// The target face: a shallow painted dome with a steel rim, rings from outside in.
void DrawTargetFace(Picture& p, double cx, double cy, double radius) {
  const Ramp steel = MakeRamp(Pad().stone);
  const Ramp paper = MakeRamp(Mix(Pad().light, Rgb(255, 255, 255), 0.35));
  const Ramp green = MakeRamp(Scale(Pad().trim, 0.95));
  const Ramp bull = MakeRamp(Rgb(250, 150, 40));
  const Ramp gold = MakeRamp(Rgb(255, 220, 90));
  // Ring edges as fractions of the radius: rim, white, green, white, green, bull, centre.
  struct Ring {
    double outer;
    const Ramp* ramp;
    double bias;
  };
  const Ring rings[] = {{1.0, &steel, 0.2},   {0.86, &paper, 0.1}, {0.7, &green, -0.2}, {0.54, &paper, 0.1},
                        {0.38, &green, -0.2}, {0.24, &bull, 0.1},  {0.09, &gold, 0.6}};
  for (int y = static_cast<int>(cy - radius) - 1; y <= cy + radius + 1; ++y)
    for (int x = static_cast<int>(cx - radius) - 1; x <= cx + radius + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::hypot(dx, dy) / radius;
      if (r > 1) continue;
      int ring = 0;
      for (int k = 0; k < 7; ++k)
        if (r <= rings[k].outer) ring = k;
      const Ring& g = rings[ring];
      // The rim is a rounded steel band; the face inside is a shallow dome.
      Vec3 n{dx / radius * 0.45, dy / radius * 0.45, 1};
      if (ring == 0) {
        const double across = (r - 0.93) / 0.07;  // -1 inner edge .. 1 outer edge
        n = Vec3{dx / (r * radius) * across * 1.2, dy / (r * radius) * across * 1.2, 1};
      }
      double tone = LightTone(n) + g.bias;
      // A thin shadow line just inside each ring edge sells the painted step.
      const double inner = ring + 1 < 7 ? rings[ring + 1].outer : 0;
      if (ring > 0 && (g.outer - r) * radius < 1.0) tone -= 1.2;
      if (ring == 0 && (r - inner) * radius < 1.0) tone -= 1.5;
      p.SetPixel(x, y, ToneColour(*g.ramp, tone, x, y, false));
    }
  // Rivets on the rim and tick marks on the outer ring.
  for (int k = 0; k < 4; ++k) {
    const double a = (45 + 90 * k) * 3.14159265 / 180;
    const double rx = cx + std::cos(a) * radius * 0.93, ry = cy + std::sin(a) * radius * 0.93;
    p.SetPixel(static_cast<int>(rx), static_cast<int>(ry), steel[4]);
    p.SetPixel(static_cast<int>(rx) + 1, static_cast<int>(ry) + 1, steel[0]);
  }
  for (int k = 0; k < 4; ++k) {
    const double a = 90 * k * 3.14159265 / 180;
    for (double r = 0.72; r <= 0.84; r += 0.04)
      p.SetPixel(static_cast<int>(cx + std::cos(a) * radius * r),
                 static_cast<int>(cy + std::sin(a) * radius * r), green[1]);
  }
  // A glint on the upper left of the face.
  Spark(p, cx - radius * 0.45, cy - radius * 0.5, 1.6, Rgb(255, 255, 250), paper[4]);
}

void PaintStillTarget(Picture& p) {
  const Ramp steel = MakeRamp(Pad().stone);
  const Ramp dark = MakeRamp(Scale(Pad().stone, 0.7));
  const Finish metal{.shadeFloor = 0, .rim = 0};
  // Tripod: two splayed legs behind, the post in front.
  const TubePoint legL[] = {{30, 44, 2.2}, {13, 57, 2.0}};
  const TubePoint legR[] = {{30, 44, 2.2}, {47, 57, 2.0}};
  PaintTube(p, legL, dark, metal);
  PaintTube(p, legR, dark, metal);
  for (const double fx : {12.0, 48.0}) {
    Shape foot(p.Width(), p.Height());
    foot.Rect(fx - 5, 56, fx + 5, 58.9);
    PaintShape(p, foot, steel, 2, metal);
  }
  const TubePoint post[] = {{30, 40, 3.2}, {30, 57, 3.2}};
  PaintTube(p, post, steel, metal);
  Shape base(p.Width(), p.Height());
  base.Rect(24, 55, 36, 58.9);
  PaintShape(p, base, MakeRamp(Pad().trim), 2, metal);
  DrawTargetFace(p, 30, 26, 24.5);
  FinishSprite(p);
}

void PaintMovingTarget(Picture& p) {
  const Ramp steel = MakeRamp(Pad().stone);
  const Ramp green = MakeRamp(Pad().trim);
  const Ramp rubber = MakeRamp(Rgb(86, 92, 98));
  const Finish metal{.shadeFloor = 0, .rim = 0};
  const TubePoint post[] = {{30, 44, 3.2}, {30, 56, 3.2}};
  PaintTube(p, post, steel, metal);
  // Wheels under the carriage, then the carriage body.
  for (const double wx : {13.0, 24.0, 36.0, 47.0}) {
    PaintBall(p, wx, 64.5, 4.3, 4.3, rubber, {.shadeFloor = 0, .rim = 0});
    PaintBall(p, wx, 64.5, 2.0, 2.0, steel, {.bias = 0.8, .shadeFloor = 0, .dither = false, .rim = -1});
  }
  Shape body(p.Width(), p.Height());
  body.Rect(5, 52, 55, 62);
  body.Ellipse(5.5, 57, 3, 5).Ellipse(54.5, 57, 3, 5);
  PaintShape(p, body, green, 3, {.shadeFloor = 0.4, .rim = 0});
  // Steel trim along the top of the carriage and slide arrows on its sides.
  Shape trim(p.Width(), p.Height());
  trim.Rect(7, 52, 53, 54);
  PaintShape(p, trim, steel, 1.5, metal);
  const Colour arrow = Pad().accent, arrowDark = green[0];
  for (int k = 0; k < 4; ++k) {
    for (int j = -k; j <= k; ++j) {
      p.SetPixel(10 + k, 58 + j, arrow);
      p.SetPixel(49 - k, 58 + j, arrow);
      p.SetPixel(10 + k, 59 + j + 1, k == 3 || j == k ? arrowDark : arrow);
      p.SetPixel(49 - k, 59 + j + 1, k == 3 || j == k ? arrowDark : arrow);
    }
  }
  for (int x = 18; x <= 41; x += 4) {  // grip slots
    p.SetPixel(x, 57, green[0]);
    p.SetPixel(x, 58, green[0]);
    p.SetPixel(x + 1, 57, green[3]);
  }
  DrawTargetFace(p, 30, 24, 23.5);
  FinishSprite(p);
}

}  // namespace

void DrawPracticeTargets(const std::filesystem::path& adat) {
  SaveEnemySheet(adat, kPracticeTarget, [](Picture& p, int, Rng&) { PaintStillTarget(p); });
  SaveEnemySheet(adat, kMovingTarget, [](Picture& p, int, Rng&) { PaintMovingTarget(p); });
}

}  // namespace nw::picgen
