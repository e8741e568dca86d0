/*
 * Builds spirit sprites from boolean coverage masks: a Shape is sampled at pixel centres, combined
 * with Add and Cut, then Shade turns it into a lit layer of ramp tones. Layers are composited back
 * to front with Stack, which outlines a part before Overlay copies its non-kBlack pixels, so
 * kBlack in a layer acts as see-through. The shown painters call ClosePinholes on each finished
 * frame to seal tiny enclosed gaps. FillEllipse, Glow, AddCurve and Line draw details straight
 * into pictures or masks.
 */
#include "art_enemies_spirits_kit.h"

#include <algorithm>

namespace nw::picgen::spirits {

// Each pixel is decided by one call to inside at its centre, so a test written in continuous
// coordinates, such as a circle, gets exactly the pixels whose centres fall inside it.
Shape Shape::Of(int width, int height, const std::function<bool(double, double)>& inside) {
  Shape s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.Set(x, y, inside(x + 0.5, y + 0.5));
  return s;
}

// Loops over this mask's own size and reads other through its bounds-checked operator(), so masks
// of different sizes can be combined.
void Shape::Add(const Shape& other) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (other(x, y)) Set(x, y, true);
}

// Order matters: an Add after a Cut can refill the cut.
void Shape::Cut(const Shape& other) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (other(x, y)) Set(x, y, false);
}

void Shade(Picture& layer, const Shape& shape, const Ramp& ramp, const ShadeStyle& style,
           const std::function<double(int, int)>& offset, const Shape* form) {
  const int w = shape.Width(), h = shape.Height();
  // Heights come from form when it is given, but only pixels of shape are painted; an empty form
  // paints nothing at all.
  const Shape& dome = form ? *form : shape;
  // reach bounds the search box, so a pixel with no gap within depth + 1 counts as being at
  // distance reach and sits on the dome's flat top.
  const int reach = static_cast<int>(std::ceil(style.depth)) + 1;
  // Distance of every covered pixel to the nearest uncovered one, then a dome over it.
  std::vector<double> height(static_cast<size_t>(w) * h, 0.0);
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!dome(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
      double best = reach;
      for (int j = -reach; j <= reach; ++j)
        for (int i = -reach; i <= reach; ++i)
          if (!dome(x + i, y + j)) best = std::min(best, std::sqrt(static_cast<double>(i * i + j * j)));
      // With depth 6 (reach 7), an edge pixel beside a gap has best 1, so t = 0.5 / 6 ≈ 0.083 and
      // its height is 6 · sqrt(1 − 0.917²) ≈ 2.4; a pixel 6.5 or more from any gap gets t = 1 and
      // the full height 6, a quarter-circle profile.
      const double t = std::min(1.0, (best - 0.5) / style.depth);
      height[static_cast<size_t>(y) * w + x] = style.depth * std::sqrt(1.0 - (1.0 - t) * (1.0 - t));
    }
  if (right < 0) return;
  auto heightAt = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h ? height[static_cast<size_t>(y) * w + x] : 0.0;
  };
  const double lx = -0.55, ly = -0.65, lz = 0.95;
  const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  const double midX = (left + right) / 2.0, midY = (top + bottom) / 2.0;
  // Clamping each span to at least 1 keeps a one-pixel-wide or one-pixel-tall form from dividing
  // by zero.
  const double spanX = std::max(1, right - left), spanY = std::max(1, bottom - top);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!shape(x, y)) continue;
      // The normal is the negated central difference of height; heightAt gives 0 outside the
      // frame, and shape pixels outside form also have height 0, so edges tilt outward.
      const double nx = -(heightAt(x + 1, y) - heightAt(x - 1, y)) / 2;
      const double ny = -(heightAt(x, y + 1) - heightAt(x, y - 1)) / 2;
      const double nl = std::sqrt(nx * nx + ny * ny + 1.0);
      const double lambert = (nx * lx + ny * ly + lz) / (nl * ll);
      const double slope = -((x - midX) / spanX + (y - midY) / spanY) * style.gradient;
      // A flat pixel makes lambert equal lz / ll, so its tone starts at 2. At the top-left corner
      // of form's bounding box both fractions are about −0.5, so slope = 0.35 with the default
      // gradient, which adds 0.7 of a tone.
      double tone = 2.0 + 3.0 * (lambert - lz / ll) + 2.0 * slope + style.bias;
      if (offset) tone += offset(x, y);
      const int t = std::clamp(static_cast<int>(std::lround(tone)), style.minTone, style.maxTone);
      layer.SetPixel(x, y, ramp[t]);
    }
}

void Overlay(Picture& dst, const Picture& src) {
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x)
      if (const Colour c = src.GetPixel(x, y); c != kBlack) dst.SetPixel(x, y, c);
}

void Outline(Picture& p) { OutlineBlock(p, 0, 0, p.Width(), p.Height()); }

// part is taken by value, so outlining it does not touch a layer the caller passes in; parts
// stacked later cover earlier ones.
void Stack(Picture& frame, Picture part) {
  Outline(part);
  Overlay(frame, part);
}

void ClosePinholes(Picture& p, int largest) {
  const int w = p.Width(), h = p.Height();
  std::vector<char> seen(static_cast<size_t>(w) * h, 0);
  std::vector<int> todo, hole;
  // Each unseen kBlack pixel starts a 4-connected flood fill that uses an explicit stack; seen
  // keeps any pixel from being visited twice.
  for (int start = 0; start < w * h; ++start) {
    if (seen[start] || p.GetPixel(start % w, start / w) != kBlack) continue;
    todo.assign(1, start);
    hole.clear();
    seen[start] = 1;
    bool border = false;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      hole.push_back(i);
      const int x = i % w, y = i / w;
      // A region that touches the frame's edge is open background, never a pinhole.
      border = border || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : next) {
        if (!p.Contains(n[0], n[1]) || seen[n[1] * w + n[0]] || p.GetPixel(n[0], n[1]) != kBlack) continue;
        seen[n[1] * w + n[0]] = 1;
        todo.push_back(n[1] * w + n[0]);
      }
    }
    // With the default largest of 4, an enclosed 2×2 gap is filled with kOutline, while a 5-pixel
    // gap stays see-through.
    if (!border && static_cast<int>(hole.size()) <= largest)
      for (int i : hole) p.SetPixel(i % w, i / w, kOutline);
  }
}

void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Colour c) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) p.SetPixel(x, y, c);
    }
}

void Glow(Picture& p, double cx, double cy, double r, Colour core, Colour mid, Colour rim) {
  // Drawn largest first, so each smaller fill covers the middle of the one before, leaving bands
  // 0.28r and 0.32r wide around a core of radius 0.4r.
  FillEllipse(p, cx, cy, r, r, rim);
  FillEllipse(p, cx, cy, r * 0.72, r * 0.72, mid);
  FillEllipse(p, cx, cy, r * 0.4, r * 0.4, core);
}

void AddCurve(Shape& s, double x0, double y0, double x1, double y1, double x2, double y2, double r0,
              double r1) {
  // The curve is stamped as 49 discs at even steps of t rather than of length, with the radius
  // running linearly from r0 to r1; Shape::Set drops pixels outside the mask.
  constexpr int kSteps = 48;
  for (int k = 0; k <= kSteps; ++k) {
    const double t = static_cast<double>(k) / kSteps;
    const double u = 1 - t;
    const double px = u * u * x0 + 2 * u * t * x1 + t * t * x2;
    const double py = u * u * y0 + 2 * u * t * y1 + t * t * y2;
    const double r = r0 + (r1 - r0) * t;
    for (int y = static_cast<int>(py - r - 1); y <= static_cast<int>(py + r + 1); ++y)
      for (int x = static_cast<int>(px - r - 1); x <= static_cast<int>(px + r + 1); ++x) {
        const double dx = x + 0.5 - px, dy = y + 0.5 - py;
        if (dx * dx + dy * dy <= r * r) s.Set(x, y, true);
      }
  }
}

void Line(Picture& p, double x0, double y0, double x1, double y1, Colour c) {
  // steps is the longer axis extent rounded up, plus one, and k runs through steps inclusive: from
  // (0,0) to (3,1) that gives x = 0, 0.75, 1.5, 2.25, 3, which floor to (0,0), (0,0), (1,0),
  // (2,0), (3,1).
  const int steps = static_cast<int>(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
  for (int k = 0; k <= steps; ++k) {
    const double t = static_cast<double>(k) / steps;
    p.SetPixel(static_cast<int>(std::floor(x0 + (x1 - x0) * t)),
               static_cast<int>(std::floor(y0 + (y1 - y0) * t)), c);
  }
}

}  // namespace nw::picgen::spirits
