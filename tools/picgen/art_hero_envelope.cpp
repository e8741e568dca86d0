#include "art_hero_envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nw::picgen {
namespace {

constexpr double kPi = std::numbers::pi;
// Light from the top left and a little in front.
constexpr double kLightX = -0.55, kLightY = -0.62, kLightZ = 0.56;

}  // namespace

double LightOn(double nx, double ny, double nz) {
  const double len = std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);
  return (nx * kLightX + ny * kLightY + nz * kLightZ) / len;
}

int LightTone(double light) {
  if (light < -0.1) return 0;
  if (light < 0.3) return 1;
  if (light < 0.7) return 2;
  if (light < 0.93) return 3;
  return 4;
}

double EnvelopeShape::HalfWidth(double y) const {
  if (y < cy - radius || y > mouthY) return -1;
  if (y <= cy) {
    const double dy = cy - y;
    return std::sqrt(std::max(0.0, radius * radius - dy * dy));
  }
  const double t = (y - cy) / (mouthY - cy);
  return mouthHalf + (radius - mouthHalf) * (1 - std::pow(t, fullness));
}

void PaintEnvelope(Picture& layer, const EnvelopeShape& shape, EnvelopePaint paint) {
  const double top = shape.cy - shape.radius;
  const double len = std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);
  for (int y = 0; y < layer.Height(); ++y) {
    const double yc = y + 0.5;
    const double hw = shape.HalfWidth(yc);
    if (hw <= 0) continue;
    // The outline of the profile gives the normal's tilt up or down.
    const double h = 0.5;
    const double a = shape.HalfWidth(yc - h), b = shape.HalfWidth(yc + h);
    double slope = (a < 0 || b < 0) ? (a < 0 ? 4.0 : -4.0) : (b - a) / (2 * h);
    slope = std::clamp(slope, -4.0, 4.0);
    const double radial = 1 / std::sqrt(1 + slope * slope), ny = -slope * radial;
    for (int x = 0; x < layer.Width(); ++x) {
      const double xc = x + 0.5;
      if (std::abs(xc - shape.cx) > hw) continue;
      EnvelopeSample s;
      s.x = x;
      s.y = y;
      s.s = std::clamp((xc - shape.cx) / hw, -1.0, 1.0);
      s.u = std::asin(s.s);
      s.v = (yc - top) / (shape.mouthY - top);
      s.across = (xc - shape.cx) / shape.radius;
      s.down = (yc - shape.cy) / shape.radius;
      const double nx = s.s * radial, nz = std::sqrt(1 - s.s * s.s) * radial;
      s.light = LightOn(nx, ny, nz);
      // A mirror reflection of the light towards the viewer gives the glint.
      const double hx = kLightX / len, hy = kLightY / len, hz = kLightZ / len + 1;
      const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
      s.shine = std::pow(std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl), 40);
      s.tone = LightTone(s.light);
      s.radius = shape.radius;
      s.halfWidth = hw;
      layer.SetPixel(x, y, NotBlack(paint(s)));
    }
  }
}

Colour Shade(Colour base, const EnvelopeSample& s, int shift, double gloss) {
  const Colour c = MakeRamp(base)[s.tone + shift];
  return gloss > 0 && s.shine > 0.35 ? Mix(c, Rgb(255, 252, 240), std::min(1.0, s.shine * gloss) * 0.7) : c;
}

int GoreOf(const EnvelopeSample& s, int gores, double offset) {
  const double w = 2 * kPi / gores;
  return static_cast<int>(std::floor((s.u + kPi) / w + offset));
}

bool OnGoreSeam(const EnvelopeSample& s, int gores, double offset) {
  // A seam pixel is one whose neighbour to the side lies on another gore; judged from how
  // far u is from the boundary, in pixels.
  const double w = 2 * kPi / gores;
  const double f = (s.u + kPi) / w + offset;
  const double dist = std::abs(f - std::round(f)) * w;  // radians from the seam
  const double pixelsPerRadian = s.halfWidth * std::cos(s.u);
  return dist * std::max(pixelsPerRadian, 1.0) < 0.5;
}

}  // namespace nw::picgen
