/*
 * Paints are per-pixel colour functions that the fill routines sample only at the pixels they
 * cover, blending each result into the float layer with an alpha. The shape fills clip to the
 * layer, and where they test coverage they test pixel centres at (x + 0.5, y + 0.5). Pillar, Block
 * and Arch shade stonework with tones 0 to 4 of a ramp. RealmColours gathers a zone's palette, and
 * Quantize runs last to map the finished layer onto that palette, writing it into a Picture.
 */
#include "art_effects_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nw::picgen::fx {

Paint Solid(Colour c) {
  const Rgbf f = ToRgbf(c);
  return [f](int, int) { return f; };
}

Paint Mottled(Colour a, Colour b, double scale, uint32_t seed) {
  const Rgbf fa = ToRgbf(a), fb = ToRgbf(b);
  // Noise below 0.25 gives pure a and above 0.75 pure b, so the result is patches with soft edges
  // rather than an even blend.
  return
      [=](int x, int y) { return Lerp(fa, fb, SmoothStep(0.25, 0.75, FractalNoise(x, y, scale, seed, 3))); };
}

Paint Vertical(Colour top, Colour bottom, int y0, int y1) {
  const Rgbf ft = ToRgbf(top), fb = ToRgbf(bottom);
  // max(1, ...) keeps a zero-height range from dividing by zero, and the clamp holds the end
  // colours outside y0..y1; with y0 = 10 and y1 = 20, row 15 is halfway.
  return
      [=](int, int y) { return Lerp(ft, fb, std::clamp(double(y - y0) / std::max(1, y1 - y0), 0.0, 1.0)); };
}

void FillRect(Layer& l, int x0, int y0, int x1, int y1, const Paint& paint, double alpha) {
  // Both corners are inclusive, and a rectangle with x1 < x0 or y1 < y0 draws nothing.
  for (int y = std::max(0, y0); y <= std::min(l.Height() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(l.Width() - 1, x1); ++x) l.Blend(x, y, paint(x, y), alpha);
}

void FillPolygon(Layer& l, std::span<const Point> points, const Paint& paint, double alpha) {
  // Starting at the extremes lets the first point set both bounds.
  double top = std::numeric_limits<double>::max(), bottom = -top;
  for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  const size_t n = points.size();
  for (int y = std::max(0, static_cast<int>(top)); y <= std::min(l.Height() - 1, static_cast<int>(bottom));
       ++y) {
    const double py = y + 0.5;
    std::vector<double> crossings;
    // j trails i, so each edge is visited once, including the closing edge from the last point
    // back to the first.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Point a = points[i], b = points[j];
      // An edge counts only when it straddles the row's centre line, so horizontal edges never
      // count and a vertex shared by two edges crosses once.
      if ((a.y > py) != (b.y > py)) crossings.push_back(a.x + (b.x - a.x) * (py - a.y) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up into inside spans, which is the even-odd rule.
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
      // Only pixels whose centres lie between the crossings are filled: crossings 2.3 and 5.6 give
      // x0 = ceil(1.8) = 2 and x1 = floor(5.1) = 5.
      const int x0 = std::max(0, static_cast<int>(std::ceil(crossings[k] - 0.5)));
      const int x1 = std::min(l.Width() - 1, static_cast<int>(std::floor(crossings[k + 1] - 0.5)));
      for (int x = x0; x <= x1; ++x) l.Blend(x, y, paint(x, y), alpha);
    }
  }
}

void FillEllipse(Layer& l, double cx, double cy, double rx, double ry, const Paint& paint, double alpha) {
  // The box is padded by a pixel because the int casts truncate.
  for (int y = std::max(0, static_cast<int>(cy - ry) - 1);
       y <= std::min(l.Height() - 1, static_cast<int>(cy + ry) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(cx - rx) - 1);
         x <= std::min(l.Width() - 1, static_cast<int>(cx + rx) + 1); ++x) {
      // The centre is scaled into a unit circle, so the inside test is the same for any radii.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) l.Blend(x, y, paint(x, y), alpha);
    }
}

void DrawSegment(Layer& l, Point a, Point b, double halfWidth, const Paint& paint, double alpha) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  const int x0 = static_cast<int>(std::min(a.x, b.x) - halfWidth) - 1,
            x1 = static_cast<int>(std::max(a.x, b.x) + halfWidth) + 1;
  const int y0 = static_cast<int>(std::min(a.y, b.y) - halfWidth) - 1,
            y1 = static_cast<int>(std::max(a.y, b.y) + halfWidth) + 1;
  for (int y = std::max(0, y0); y <= std::min(l.Height() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(l.Width() - 1, x1); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // t is the centre's projection onto the segment, clamped to the ends so the caps come out
      // round; a zero-length segment draws a disc around a.
      const double t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
      if (std::hypot(px - a.x - t * dx, py - a.y - t * dy) <= halfWidth) l.Blend(x, y, paint(x, y), alpha);
    }
}

void Pillar(Layer& l, int x0, int x1, int y0, int y1, const Ramp& ramp) {
  const int w = std::max(1, x1 - x0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double u = double(x - x0) / w;  // 0 left .. 1 right
      // Lit a third of the way in from the left, falling off to the right.
      const double tone = 4.2 - 6.5 * std::abs(u - 0.28) - (u > 0.28 ? 1.2 * (u - 0.28) : 0);
      // At u = 0.28 the tone is 4.2, which clamps to 4; at u = 0 it is 2.38, giving 2; at u = 1 it
      // is about -1.34, giving 0.
      l.Set(x, y, ToRgbf(ramp[static_cast<int>(std::lround(std::clamp(tone, 0.0, 4.0)))]));
    }
}

// Later strips paint over earlier ones at the corners, so the left edge takes the top-left corner
// and the bottom takes the bottom-left. The right edge starts at y0 + 1, which leaves the
// top-right corner to the top. Tone offsets are kept within 0..4.
void Block(Layer& l, int x0, int y0, int x1, int y1, const Ramp& ramp, int face) {
  FillRect(l, x0, y0, x1, y1, Solid(ramp[face]));
  FillRect(l, x0, y0, x1, y0, Solid(ramp[std::min(4, face + 2)]));
  FillRect(l, x0, y0, x0, y1, Solid(ramp[std::min(4, face + 1)]));
  FillRect(l, x0, y1, x1, y1, Solid(ramp[std::max(0, face - 2)]));
  FillRect(l, x1, y0 + 1, x1, y1, Solid(ramp[std::max(0, face - 1)]));
}

void Arch(Layer& l, double cx, double cy, double inner, double outer, double from, double to,
          const Ramp& ramp, double alpha) {
  const double low = std::min(from, to), high = std::max(from, to);
  // Only an end strictly between 0 and 180 degrees is broken.
  const bool broken = to > 0 && to < 180;
  // dy counts upward from cy, and rows below the centre are skipped, so only the upper half is
  // drawn.
  for (int y = static_cast<int>(cy - outer) - 1; y <= cy + 1; ++y)
    for (int x = static_cast<int>(cx - outer) - 1; x <= cx + outer + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = cy - (y + 0.5), r = std::hypot(dx, dy);
      if (r < inner || r > outer || dy < 0) continue;
      const double angle = std::atan2(dy, dx) * 180 / kPi;
      // A ragged break: the stones give way at different angles along the radius.
      const double ragged = broken ? 9 * (ValueNoise(r, 0, 2.5, 77) - 0.5) : 0;
      // The ragged offset moves whichever bound equals `to`, even when `to` is the low one.
      if (angle < low + (to == low ? ragged : 0) || angle > high + (to == high ? ragged : 0)) continue;
      // Stones are 18 degrees wide, which is ten across the half circle.
      const double stone = std::fmod(angle, 18.0);
      int tone = r < inner + 1.2 ? 0 : r > outer - 1.2 ? 4 : 2;
      // The joint spans 97.2 / r degrees, which is about 1.7 pixels of arc at any radius; at r =
      // 20 that is 4.86 degrees.
      if (stone < 1.8 * 18 / std::max(r, 1.0) * 3)
        tone = 1;  // the joint between two stones
      else if (tone == 2 && dx < 0)
        tone = 3;  // the left half faces the light
      l.Blend(x, y, ToRgbf(ramp[tone]), alpha);
    }
}

// Order: each base colour's ramp, then two blends of each base colour with the shadow, then a
// darkened shadow, then the extras.
std::vector<Colour> RealmColours(const ZonePalette& zone, std::span<const Colour> extra) {
  std::vector<Colour> colours;
  const Colour base[] = {zone.stone, zone.trim, zone.accent, zone.liquid, zone.shadow, zone.light};
  for (Colour c : base) {
    const Ramp r = MakeRamp(c);
    colours.insert(colours.end(), std::begin(r.tone), std::end(r.tone));
  }
  for (Colour c : base) {
    colours.push_back(Mix(zone.shadow, c, 0.5));
    colours.push_back(Mix(zone.shadow, c, 0.25));
  }
  colours.push_back(Scale(zone.shadow, 0.55));
  colours.insert(colours.end(), extra.begin(), extra.end());
  return colours;
}

void Quantize(const Layer& l, Picture& p, int x, int y, std::span<const Colour> palette, double dither) {
  std::vector<Rgbf> tones;
  for (Colour c : palette) tones.push_back(ToRgbf(c));
  for (int j = 0; j < l.Height(); ++j)
    for (int i = 0; i < l.Width(); ++i) {
      // The same nudge goes on all three channels, so it shifts brightness and not hue.
      const double nudge = (Bayer4(i, j) - 0.5) * dither;
      const Rgbf c = l.Get(i, j) + Rgbf{nudge, nudge, nudge};
      size_t best = 0;
      double bestDistance = std::numeric_limits<double>::max();
      for (size_t k = 0; k < tones.size(); ++k) {
        const double dr = c.r - tones[k].r, dg = c.g - tones[k].g, db = c.b - tones[k].b;
        // Weighted for the eye: green differences show most, blue least.
        const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // Strict < lets the earliest palette entry win ties.
        if (d < bestDistance) bestDistance = d, best = k;
      }
      p.SetPixel(x + i, y + j, palette[best]);
    }
}

}  // namespace nw::picgen::fx
