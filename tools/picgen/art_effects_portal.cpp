// The exit portal and the flash of leaving through it.
#include <algorithm>
#include <array>
#include <cmath>

#include "art_effects.h"
#include "art_effects_paint.h"

namespace nw::picgen::fx {
namespace {

constexpr int kPortalSize = 60;

// ---------------------------------------------------------------------------------------
// The vortex is ANDed onto the scene, so it can only darken: a channel value with its low
// bits cleared (0xFF << k) darkens every scene colour evenly and never flips a bright
// pixel dark and a dark one bright, as other values would. k = 8 is black.

constexpr int kExitFrames = 8, kArms = 5;
constexpr double kVortexRadius = 28.5;

uint8_t DarkenBits(double k) { return static_cast<uint8_t>(0xFF << std::clamp(static_cast<int>(k), 0, 8)); }

// One set of spiral streaks: kArms of them, turning `laps` fifths of a circle over the
// eight frames (a whole number, so the eighth frame leads back into the first), wound so
// that turning draws them inwards.
double Streaks(double u, double theta, int frame, int laps, double winding, double sharpness) {
  const double turn = laps * frame * (2 * kPi / kArms) / kExitFrames;
  const double psi = kArms * (theta - turn) - 2 * kPi * winding * std::sqrt(u);
  return std::pow(0.5 + 0.5 * std::cos(psi), sharpness);
}

// How dark the vortex is at (dx, dy) from its centre in a frame: 1 is the black eye.
double VortexDarkness(double dx, double dy, int frame) {
  const double u = std::hypot(dx, dy) / kVortexRadius;
  if (u >= 1) return 0;  // white all round, so the shaken copy shows no edge
  const double theta = std::atan2(dy, dx);
  const double slow = Streaks(u, theta, frame, 1, 1.5, 3.0);
  const double fast = Streaks(u, theta + 0.6, frame, 2, 2.3, 6.0);
  const double eye = 1 - SmoothStep(0.16, 0.36, u);
  const double envelope = 1 - SmoothStep(0.72, 1.0, u);
  const double body = 0.34 + 0.3 * (1 - u) + 0.42 * slow + 0.22 * fast;
  const double rim = 0.35 * std::exp(-std::pow((u - 0.93) / 0.05, 2)) * slow;
  return std::clamp(std::max(eye, envelope * body + rim), 0.0, 1.0);
}

// Dark grit on the way in: specks ride each arm from the rim into the eye. Speck j of an
// arm sits (j + frame / 8) / kSpecks of the way along, so after eight frames every speck
// has taken the place of the next; they fade in at the rim and vanish in the eye.
constexpr int kSpecks = 2;
void DrawGrit(std::array<double, kPortalSize * kPortalSize>& dark, int frame) {
  for (int a = 0; a < kArms; ++a)
    for (int j = 0; j < kSpecks; ++j) {
      const double s = (j + static_cast<double>(frame) / kExitFrames) / kSpecks;
      const double u = 0.98 - 0.7 * s, theta = a * 2 * kPi / kArms + 0.8 + 2.4 * s;
      const double cx = 29.5 + u * kVortexRadius * std::cos(theta),
                   cy = 29.5 + u * kVortexRadius * std::sin(theta);
      const double strength = 0.95 * SmoothStep(0.0, 0.2, s) * (1 - SmoothStep(0.7, 1.0, s));
      const int size = s < 0.4 ? 2 : 1;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const int px = static_cast<int>(cx) + x, py = static_cast<int>(cy) + y;
          if (px < 1 || py < 1 || px >= kPortalSize - 1 || py >= kPortalSize - 1) continue;
          double& d = dark[py * kPortalSize + px];
          d = std::max(d, strength);
        }
    }
}

}  // namespace

Picture DrawExitSheet() {
  Picture p(kPortalSize * kExitFrames, kPortalSize, kWhite);
  for (int f = 0; f < kExitFrames; ++f) {
    std::array<double, kPortalSize * kPortalSize> dark{};
    for (int y = 0; y < kPortalSize; ++y)
      for (int x = 0; x < kPortalSize; ++x) dark[y * kPortalSize + x] = VortexDarkness(x - 29.5, y - 29.5, f);
    DrawGrit(dark, f);
    for (int y = 0; y < kPortalSize; ++y)
      for (int x = 0; x < kPortalSize; ++x) {
        const double d = dark[y * kPortalSize + x];
        if (d <= 0) continue;
        // Dither between neighbouring depths; blue keeps a little more light than red and
        // green, so the dark has a violet cast.
        const double k = d * 8.6 + Bayer4(x, y) - 0.5;
        p.SetPixel(f * kPortalSize + x, y,
                   Rgb(DarkenBits(k + 0.3), DarkenBits(k + 0.8), DarkenBits(k - 0.9)));
      }
  }
  return p;
}

// ---------------------------------------------------------------------------------------
// The flash is added onto the scene. It peaks on its third frame, the last one with the
// hero under it, so he is hidden when he leaves; then a beam carries the light away up.

namespace {

constexpr int kFlashFrames = 7;
constexpr Colour kFlashRamp[] = {
    kBlack, Rgb(34, 8, 60), Rgb(80, 24, 150), Rgb(60, 110, 230), Rgb(100, 200, 255), Rgb(190, 240, 255),
    kWhite};

struct FlashFrame {
  double core, coreRadius;  // the ball of light
  double ringRadius, ring;  // a shock ring
  double rays, rayLength;   // spikes round the ball
  double beamHalfWidth, beam;
  int sparks;  // motes drifting up
};
constexpr FlashFrame kFlash[kFlashFrames] = {
    {0.9, 9, 6, 0.5, 0.5, 14, 0, 0, 0},     {1.1, 17, 12, 0.7, 0.8, 24, 1.5, 0.5, 2},
    {1.6, 27, 19, 0.8, 1.0, 30, 4, 0.9, 4}, {0.9, 16, 24, 0.6, 0.4, 22, 6, 1.1, 6},
    {0.5, 10, 27, 0.35, 0, 0, 4, 0.9, 7},   {0.25, 6, 29, 0.15, 0, 0, 2.5, 0.7, 6},
    {0.1, 4, 0, 0, 0, 0, 1, 0.45, 4},
};

}  // namespace

Picture DrawExitFlashSheet() {
  Picture p(kPortalSize * kFlashFrames, kPortalSize, kBlack);
  for (int f = 0; f < kFlashFrames; ++f) {
    const FlashFrame& k = kFlash[f];
    Layer light(kPortalSize, kPortalSize);
    constexpr double c = 30.0;
    AddGlow(light, c, c, k.coreRadius, {k.core, 0, 0});
    for (int y = 0; y < kPortalSize; ++y)
      for (int x = 0; x < kPortalSize; ++x) {
        const double dx = x + 0.5 - c, dy = y + 0.5 - c, r = std::hypot(dx, dy);
        double v = 0;
        if (k.ring > 0) v += k.ring * std::exp(-std::pow((r - k.ringRadius) / 1.6, 2));
        if (k.rays > 0 && r < k.rayLength) {
          // Eight spikes, the diagonal ones shorter, turning a little as the flash grows.
          const double a = std::atan2(dy, dx) + f * 0.12;
          const double spike =
              std::pow(std::abs(std::cos(4 * a)), 24) * (std::abs(std::sin(2 * a)) > 0.7 ? 0.6 : 1);
          v += k.rays * spike * (1 - r / k.rayLength);
        }
        if (k.beam > 0) {
          const double across = std::abs(dx) / std::max(k.beamHalfWidth, 0.5);
          v += k.beam * std::exp(-across * across) * (1 - SmoothStep(18, 30, std::abs(dy)));
        }
        light.Add(x, y, {v, 0, 0});
      }
    Rng rng(4400 + f);
    for (int s = 0; s < k.sparks; ++s) {
      const double sx = c + rng.Range(-14, 14), sy = c - 2 - (f - 1) * 4 - rng.Range(0, 12);
      const double size = rng.Range(1, 2);
      for (int d = -static_cast<int>(size); d <= size; ++d) {
        light.Add(static_cast<int>(sx) + d, static_cast<int>(sy), {d == 0 ? 1.0 : 0.55, 0, 0});
        if (d != 0) light.Add(static_cast<int>(sx), static_cast<int>(sy) + d, {0.55, 0, 0});
      }
    }
    for (int y = 0; y < kPortalSize; ++y)
      for (int x = 0; x < kPortalSize; ++x) {
        const double v = light.Get(x, y).r;
        const double edge = std::min({x, y, kPortalSize - 1 - x, kPortalSize - 1 - y});
        const double t = v * SmoothStep(0, 3, edge);
        if (t > 0.04) p.SetPixel(f * kPortalSize + x, y, RampStep(kFlashRamp, t, x, y));
      }
  }
  return p;
}

}  // namespace nw::picgen::fx
