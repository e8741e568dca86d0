// Ballrogs: round brutes curled into a spiked, plated shell that rolls like a wheel around a
// snarling face which always stays upright, so they read the same bouncing either way.
#include <algorithm>
#include <cmath>

#include "art_enemies.h"
#include "art_enemies_beasts_kit.h"
#include "art_enemies_beasts_parts.h"

namespace nw::picgen {
namespace {

using namespace beasts;

struct BallrogLook {
  int kind;
  Colour shell, spike, hide, eye, maw;
  bool spots;  // pale spots on the plates in place of cracks
  bool calf;   // small and young: short spikes, big eyes, milk fangs
};

constexpr BallrogLook kBallrogs[] = {
    {kGreyBallrog, Rgb(122, 120, 134), Rgb(226, 214, 186), Rgb(92, 74, 84), Rgb(255, 150, 40),
     Rgb(150, 30, 40), false, false},
    {kPinkBallrog, Rgb(224, 112, 168), Rgb(255, 236, 214), Rgb(128, 50, 110), Rgb(190, 255, 80),
     Rgb(110, 20, 70), true, false},
    {kGreyBallrogCalf, Rgb(122, 120, 134), Rgb(226, 214, 186), Rgb(92, 74, 84), Rgb(255, 170, 60),
     Rgb(150, 30, 40), false, true},
};

constexpr int kSpikes = 6;
// Over the eight-frame loop the shell turns two spike spacings, so the last frame leads into the first.
constexpr double kRollPerFrame = 2 * (2 * kPi / kSpikes) / 8;

void PaintBallrog(Picture& canvas, const BallrogLook& look, int frame) {
  const double size = canvas.Width();
  const double k = size / 56.0;
  const double cx = size / 2, cy = size / 2 + 0.5 * k;
  const double radius = (look.calf ? 0.36 : 0.39) * size;
  const double roll = frame * kRollPerFrame;
  const double chomp = look.calf ? 0.3 : 0.5 - 0.5 * std::cos(2 * kPi * (frame + 2) / 8);

  enum { kShell, kSpike, kHide };
  Material shell{
      MakeRamp(look.shell), 0.35, 0.06, false, [&](double x, double y) {
        // Grain fixed to the shell so it turns with the roll, and repeating every spike
        // spacing so the last frame of the loop leads into the first.
        const double r = std::hypot(x - cx, y - cy);
        const double a = (std::atan2(y - cy, x - cx) - roll) * kSpikes;
        return (FractalNoise(7 * std::cos(a) + r * 0.5 + 50, 7 * std::sin(a) + 50, 4, 101u + look.kind, 3) -
                0.5) *
               0.35;
      }};
  const Material materials[] = {
      shell,
      {MakeRamp(look.spike), 0.6, 0.04, false, {}},
      {MakeRamp(look.hide), 0.2, 0.05, false,
       [&](double x, double y) { return (FractalNoise(x, y, 3 * k, 7u + look.kind, 2) - 0.5) * 0.2; }},
  };

  Sculpt s(canvas.Width(), canvas.Height());
  const int shellPart = s.NewPart();
  s.Sphere({cx, cy, 0}, radius, kShell, shellPart);
  // Spikes stand out of the rim; they turn with the shell.
  for (int i = 0; i < kSpikes; ++i) {
    const double a = roll + i * 2 * kPi / kSpikes;
    const double ca = std::cos(a), sa = std::sin(a);
    const double base = radius * 0.8, tip = std::min(size / 2 - 0.8, radius + (look.calf ? 3.5 : 6.5) * k);
    s.Tube({{cx + ca * base, cy + sa * base, 0}, {cx + ca * tip, cy + sa * tip, 0}},
           (look.calf ? 2.6 : 4.8) * k, 0.6, kSpike);
  }
  // The face sits in the middle of the wheel and never turns.
  const double faceR = radius * 0.64;
  s.Ellipsoid({cx, cy + 1.5 * k, radius * 0.95}, {faceR, faceR * 0.9, faceR * 0.35}, kHide);
  s.Render(canvas, materials);
  const double eyeDx = (look.calf ? 0.19 : 0.17) * size, eyeY = cy - 0.03 * size;

  // Plate seams between the spikes, or pale spots, turning with the shell.
  const Ramp shellRamp = MakeRamp(look.shell);
  for (int i = 0; i < kSpikes; ++i) {
    const double a = roll + (i + 0.5) * 2 * kPi / kSpikes;
    const double ca = std::cos(a), sa = std::sin(a);
    if (look.spots) {
      const double r = radius * 0.8;
      const int sx = static_cast<int>(std::floor(cx + ca * r)),
                sy = static_cast<int>(std::floor(cy + sa * r));
      if (std::hypot(sx - cx, sy - cy - 1.5 * k) > faceR + 1.5 * k) {
        FillDisc(canvas, cx + ca * r, cy + sa * r, 2.2 * k, shellRamp[4]);
        FillDisc(canvas, cx + ca * r + 0.6, cy + sa * r + 0.6, 1.2 * k, shellRamp[3]);
      }
    } else {
      for (double r = radius * 0.66; r < radius * 0.97; r += 0.35) {
        const int sx = static_cast<int>(std::floor(cx + ca * r)),
                  sy = static_cast<int>(std::floor(cy + sa * r));
        if (s.Depth(sx, sy) < radius * 0.9) canvas.SetPixel(sx, sy, shellRamp[0]);
      }
    }
  }

  // Eyes under the brows.
  const Ramp eyeRamp = MakeRamp(look.eye);
  const double eyeR = (look.calf ? 2.6 : 2.9) * k + (look.calf ? 0.6 : 0);
  for (int side : {-1, 1}) GlowEye(canvas, cx + side * eyeDx, eyeY, eyeR, eyeRamp, -side * 0.4);
  // Heavy brows slanting down to the middle: an angry brute.
  const Ramp browRamp = MakeRamp(look.shell);
  for (int side : {-1, 1}) {
    const double x0 = cx + side * (eyeDx + eyeR + 1.0 * k), x1 = cx + side * 1.0 * k;
    const double y0 = eyeY - eyeR - 2.6 * k, y1 = eyeY - (look.calf ? 2.2 : 1.2) * k;
    ThickLine(canvas, x0, y0, x1, y1, 1.5 * k, kOutline);
    ThickLine(canvas, x0, y0 - 0.9 * k, x1, y1 - 0.9 * k, 0.9 * k, browRamp[2]);
    ThickLine(canvas, x0, y0 - 1.6 * k, x1, y1 - 1.6 * k, 0.5, browRamp[4]);
  }

  // The maw: it chomps once per roll.
  const double mouthY = cy + 0.15 * size, mouthW = (look.calf ? 0.19 : 0.23) * size;
  const double open = (look.calf ? 2.6 : 2.0 + 2.6 * chomp) * k;
  const Ramp maw = MakeRamp(look.maw);
  FillEllipse(canvas, cx, mouthY, mouthW + 1, open + 1, kOutline);
  FillEllipse(canvas, cx, mouthY, mouthW, open, maw[1]);
  FillEllipse(canvas, cx, mouthY + open * 0.45, mouthW * 0.55, open * 0.45, maw[2]);
  const Ramp tooth = MakeRamp(look.spike);
  const int fangs = look.calf ? 2 : 4;
  for (int i = 0; i < fangs; ++i) {
    const double t = fangs == 1 ? 0 : (i / (fangs - 1.0) - 0.5) * 2;
    const double fx = cx + t * mouthW * 0.7;
    const double len = std::min(open * 2 - 0.5, (look.calf ? 2.2 : (std::abs(t) > 0.5 ? 4.6 : 3.2)) * k);
    Fang(canvas, fx - 1.3 * k, mouthY - open, fx, mouthY - open + len, 2.8 * k, tooth[3], tooth[1]);
  }
  if (!look.calf) {
    for (int side : {-1, 1}) {
      const double fx = cx + side * (mouthW + 0.5 * k);
      Fang(canvas, fx, mouthY + 2 * k, fx + side * 1.2 * k, mouthY - 5.5 * k, 3.2 * k, tooth[4], tooth[2]);
    }
  }
  FinishSprite(canvas);
}

// The calf is only 30 pixels: one clean ball with big eyes and milk fangs, drawn to the pixel.
void PaintCalf(Picture& canvas, const BallrogLook& look) {
  const double cx = 15, cy = 15.5, radius = 11.2;
  enum { kShell, kSpike };
  const Material materials[] = {
      {MakeRamp(look.shell), 0.35, 0.05, false,
       [](double x, double y) { return (FractalNoise(x, y, 4, 209u, 2) - 0.5) * 0.25; }},
      {MakeRamp(look.spike), 0.6, 0.0, false, {}},
  };
  Sculpt s(canvas.Width(), canvas.Height());
  s.Sphere({cx, cy, 0}, radius, kShell);
  for (int i = 0; i < kSpikes; ++i) {
    const double a = kPi / 6 + i * 2 * kPi / kSpikes;
    const double ca = std::cos(a), sa = std::sin(a);
    s.Tube({{cx + ca * radius * 0.8, cy + sa * radius * 0.8, 0}, {cx + ca * 14, cy + sa * 14, 0}}, 2.3, 0.5,
           kSpike);
  }
  s.Render(canvas, materials);
  const Ramp eye = MakeRamp(look.eye), shell = MakeRamp(look.shell), maw = MakeRamp(look.maw);
  const Ramp tooth = MakeRamp(look.spike);
  // A darker brow band and muzzle give the face a shape on the small ball.
  FillEllipse(canvas, cx, 19.5, 6.5, 3.6, shell[1]);
  for (int side : {-1, 1}) {
    const double ex = cx + side * 4.6, ey = 13.5;
    FillDisc(canvas, ex, ey, 3.3, kOutline);
    FillDisc(canvas, ex, ey, 2.5, eye[2]);
    FillDisc(canvas, ex - 0.4, ey - 0.4, 1.6, eye[3]);
    FillDisc(canvas, ex - side * 0.5 + 0.3, ey + 0.4, 1.0, kOutline);
    canvas.SetPixel(static_cast<int>(ex) - 1, static_cast<int>(ey) - 2, Rgb(255, 255, 240));
    // A small scowl over each eye.
    ThickLine(canvas, ex + side * 3, ey - 3.6, ex - side * 2, ey - 2.0, 0.5, kOutline);
    ThickLine(canvas, ex + side * 3, ey - 4.6, ex - side * 2, ey - 3.0, 0.5, shell[3]);
  }
  FillEllipse(canvas, cx, 20.5, 4.5, 2.2, kOutline);
  FillEllipse(canvas, cx, 20.7, 3.4, 1.3, maw[1]);
  canvas.SetPixel(14, 21, maw[2]), canvas.SetPixel(15, 21, maw[2]);
  for (int side : {-1, 1}) {
    const int fx = side < 0 ? 12 : 17;
    canvas.SetPixel(fx, 19, tooth[4]), canvas.SetPixel(fx, 20, tooth[3]), canvas.SetPixel(fx, 21, tooth[2]);
    canvas.SetPixel(fx + side, 19, tooth[2]);
  }
  FinishSprite(canvas);
}

}  // namespace

void DrawBallrogs(const std::filesystem::path& adat) {
  for (const BallrogLook& look : kBallrogs)
    SaveEnemySheet(adat, look.kind, [&](Picture& canvas, int frame, Rng&) {
      if (look.calf)
        PaintCalf(canvas, look);
      else
        PaintBallrog(canvas, look, frame);
    });
}

}  // namespace nw::picgen
